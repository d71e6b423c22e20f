/*
 * Builds the two parking gates as pooled obstacles: a post with a collider, and a striped arm on a
 * pivot that is handed to GarageGateOpen. One builder serves both gates, with a flag for the side
 * the arm reaches to. The chain is root, mount, pivot, arm boxes, which keeps the mount's half
 * turn apart from the pivot's own rotation.
 */
#include "scenes/ParkingGateTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"
#include "scenes/ObstacleTemplates.h"
#include "track/GarageGateOpen.h"
#include "track/ObjectName.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

constexpr float kPostHeight = 1.2f;
constexpr float kPivotHeight = 1.1f;
constexpr float kArmLength = 2.7f;
constexpr int kArmStripes = 6;

// The arm lies along the pivot's +x, so a turn of the pivot about its z lifts it.
void BuildArm(GameObject& pivot) {
    const auto material = ModelParts::ObstacleMaterial();
    // Six stripes of 2.7 / 6 = 0.45 fill the arm. The half step puts their centres at 0.225, 0.675
    // and so on to 2.475, so the arm starts exactly at the pivot and ends at 2.7.
    const float stripe = kArmLength / kArmStripes;
    for (int i = 0; i < kArmStripes; ++i) {
        const Color color = i % 2 == 0 ? Color(0.85f, 0.15f, 0.15f) : Color::white;
        ModelParts::Add(pivot, PrimitiveShape::Box,
                        Vector3(stripe * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f),
                        Vector3(stripe, 0.12f, 0.12f), color, material);
    }
}

// The right gate's arm reaches the other way: its pivot stands on a mount
// turned half round, so its +x points left and its lift is still upwards.
void BuildParkingGate(GameObject& root, ObjectName name, bool reachesLeft) {
    root.SetTag("Obstacle");
    const auto material = ModelParts::ObstacleMaterial();
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, kPostHeight * 0.5f, 0.0f),
                    Vector3(0.3f, kPostHeight, 0.3f), Color(0.95f, 0.80f, 0.15f), material);
    // This box repeats the post's visible box, from the ground to 1.2, and leaves the arm out;
    // change the two together.
    auto* post = root.AddComponent<Platform::BoxCollider>();
    post->SetCenter(Vector3(0.0f, kPostHeight * 0.5f, 0.0f));
    post->SetSize(Vector3(0.3f, kPostHeight, 0.3f));

    GameObject* mount = root.CreateChild("Mount");
    if (reachesLeft)
        mount->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    GameObject* pivot = mount->CreateChild("Pivot");
    // The pivot lies on the mount's vertical axis, so the half turn changes the arm's direction
    // without moving the hinge. At 1.1, the 0.12 thick arm spans 1.04 to 1.16, just under the
    // post's top.
    pivot->transform()->SetLocalPosition(Vector3(0.0f, kPivotHeight, 0.0f));
    BuildArm(*pivot);
    root.AddComponent<GarageGateOpen>()->barricadePivot = pivot;
    MakePooledObstacle(root, name);
}

}  // namespace

void RegisterParkingGateTemplates(Platform::TemplateRegistry& registry) {
    struct Gate {
        ObjectName name;
        bool reachesLeft;
    };
    for (const Gate gate : {Gate{ObjectName::LeftParkingGateObstacle, false},
                            Gate{ObjectName::RightParkingGateObstacle, true}}) {
        // The gate is captured by value, so the builder does not depend on the loop variable.
        registry.Register(
            {std::string(Platform::NameOf(gate.name)), false,
             [gate](GameObject& root) { BuildParkingGate(root, gate.name, gate.reachesLeft); }});
    }
}

}  // namespace Vellicor::Scenes
