#include "scenes/PropTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "scenes/ModelParts.h"
#include "track/ObjectName.h"
#include "track/Poolable.h"
#include "track/RandomRotation.h"
#include "track/Rotate.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::PrimitiveShape;
using Platform::Vector3;

struct Plant {
    ObjectName name;
    float height;  // of the foliage's top
    Color leaves;
};

constexpr Plant kPlants[] = {
    {ObjectName::IndoorPlant_1, 1.4f, {0.20f, 0.55f, 0.25f}},
    {ObjectName::IndoorPlant_2, 1.8f, {0.25f, 0.60f, 0.20f}},
    {ObjectName::IndoorPlant_3, 1.1f, {0.15f, 0.45f, 0.30f}},
};

void MakeDecoration(Platform::GameObject& root, ObjectName name) {
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::Decoration;
    poolable->thisObjectName = name;
}

void BuildPlant(Platform::GameObject& root, const Plant& plant) {
    const auto material = Platform::Material::Shared("Prop");
    ModelParts::Add(root, PrimitiveShape::Cylinder, Vector3(0.0f, 0.25f, 0.0f),
                    Vector3(0.5f, 0.5f, 0.5f), Color(0.75f, 0.72f, 0.68f), material);
    const float foliage = plant.height - 0.5f;
    ModelParts::Add(root, PrimitiveShape::Sphere, Vector3(0.0f, 0.5f + foliage * 0.5f, 0.0f),
                    Vector3(0.8f, foliage, 0.8f), plant.leaves, material);
    MakeDecoration(root, plant.name);
}

// A clock on a stand, facing the runner, whose hand wanders round at a pace
// of its own each time it is placed.
void BuildWallClock(Platform::GameObject& root) {
    const auto material = Platform::Material::Shared("Prop");
    ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, 1.0f, 0.0f), Vector3(0.1f, 2.0f, 0.1f),
                    Color(0.35f, 0.35f, 0.38f), material);
    Platform::GameObject* face = root.CreateChild("Face");
    face->transform()->SetLocalPosition(Vector3(0.0f, 2.4f, 0.0f));
    ModelParts::AddTurned(*face, "Dial", PrimitiveShape::Cylinder, Vector3::zero,
                          Vector3(90.0f, 0.0f, 0.0f), Vector3(0.9f, 0.08f, 0.9f), Color::white,
                          material);
    Platform::GameObject* hand = face->CreateChild("Hand");
    hand->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.06f));
    ModelParts::Add(*hand, PrimitiveShape::Box, Vector3(0.0f, 0.18f, 0.0f),
                    Vector3(0.05f, 0.36f, 0.02f), Color::black, material);
    hand->AddComponent<RandomRotation>();
    MakeDecoration(root, ObjectName::WallClock_2);
}

// A direction sign on a pole whose board turns round and round.
void BuildSign(Platform::GameObject& root) {
    const auto material = Platform::Material::Shared("Prop");
    ModelParts::Add(root, PrimitiveShape::Cylinder, Vector3(0.0f, 1.1f, 0.0f),
                    Vector3(0.1f, 2.2f, 0.1f), Color(0.55f, 0.55f, 0.58f), material);
    Platform::GameObject* board = root.CreateChild("Board");
    board->transform()->SetLocalPosition(Vector3(0.0f, 2.5f, 0.0f));
    ModelParts::Add(*board, PrimitiveShape::Box, Vector3::zero, Vector3(1.2f, 0.6f, 0.05f),
                    Color(0.15f, 0.45f, 0.85f), material);
    board->AddComponent<Rotate>();
    MakeDecoration(root, ObjectName::Sign);
}

}  // namespace

void RegisterPropTemplates(Platform::TemplateRegistry& registry) {
    for (const Plant& plant : kPlants) {
        registry.Register({std::string(Platform::NameOf(plant.name)), false,
                           [&plant](Platform::GameObject& root) { BuildPlant(root, plant); }});
    }
    registry.Register({"WallClock_2", false, &BuildWallClock});
    registry.Register({"Sign", false, &BuildSign});
}

}  // namespace Vellicor::Scenes
