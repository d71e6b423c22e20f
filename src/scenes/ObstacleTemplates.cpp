/*
 * Registers sixteen pooled blocker templates, four kinds for each of four environments, and holds
 * the pooling setup that other obstacle builders share. Registration works out each enum name and
 * pairs it with a kind; the stored builder then gives a root its tag, model and a box collider
 * chosen by that kind. The template and its model take their names from the same enum value, so
 * the two stay in step.
 */
#include "scenes/ObstacleTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/ModelParts.h"
#include "track/ObjectName.h"
#include "track/Obstacle.h"
#include "track/Poolable.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Vector3;

enum class BlockerKind { Block, Jump, JumpSlide, Slide };

// The first of each environment's four blockers; the other kinds follow.
constexpr ObjectName kFirstBlockers[] = {
    ObjectName::Brimwold_path_blocker_block,
    ObjectName::Garage_path_blocker_block,
    ObjectName::Warehouse_path_blocker_block,
    ObjectName::Cafeteria_path_blocker_block,
};

// One lane wide; the runner stands 1.8 high and slides at 0.56, so a bar
// whose lower edge is at 1.0 lets a slide pass under it. The models
// (Models/<name>.json) keep one silhouette per kind in each environment's
// colours with the shared warning edge; the colliders are these boxes.
constexpr float kWidth = 2.2f;
constexpr float kGapBelowBar = 1.0f;

struct Shape {
    Vector3 colliderCenter;
    Vector3 colliderSize;
};

// Each box is centred on x and z, and its centre height is its lower edge plus half its height.
// Jump runs from 0 to 0.96, JumpSlide from 1.0 to 1.6 and Block from 0 to 3.5.
Shape ShapeOf(BlockerKind kind) {
    switch (kind) {
        case BlockerKind::Jump:
            return {Vector3(0.0f, 0.48f, 0.0f), Vector3(kWidth, 0.96f, 0.5f)};
        case BlockerKind::JumpSlide:
            return {Vector3(0.0f, kGapBelowBar + 0.3f, 0.0f), Vector3(kWidth, 0.6f, 0.5f)};
        case BlockerKind::Slide: {
            // 3.6 is the bar's top edge, not its height: 3.6 - 1.0 gives a height of 2.6, centred
            // at 1.0 + 1.3 = 2.3.
            const float barHeight = 3.6f - kGapBelowBar;
            return {Vector3(0.0f, kGapBelowBar + 0.5f * barHeight, 0.0f),
                    Vector3(kWidth, barHeight, 0.5f)};
        }
        case BlockerKind::Block:
        default:
            return {Vector3(0.0f, 1.75f, 0.0f), Vector3(kWidth, 3.5f, 0.6f)};
    }
}

void BuildBlocker(Platform::GameObject& root, ObjectName name, BlockerKind kind) {
    root.SetTag("Obstacle");
    auto* renderer = root.AddComponent<Platform::MeshRenderer>();
    renderer->model = std::string(Platform::NameOf(name));
    renderer->SetMaterial(ModelParts::ObstacleMaterial());
    const Shape shape = ShapeOf(kind);
    auto* collider = root.AddComponent<Platform::BoxCollider>();
    collider->SetCenter(shape.colliderCenter);
    collider->SetSize(shape.colliderSize);
    MakePooledObstacle(root, name);
}

}  // namespace

// The "Obstacle" tag and the collider are left to the caller; this adds just the marker and the
// pool record.
void MakePooledObstacle(Platform::GameObject& root, ObjectName name) {
    auto* marker = root.AddComponent<Obstacle>();
    marker->parentObject = &root;
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::Obstacle;
    poolable->thisObjectName = name;
    poolable->responder = marker;
}

void RegisterObstacleTemplates(Platform::TemplateRegistry& registry) {
    // The order must match that of each environment's names in ObjectName, because k is both the
    // offset from the first name and the index of the kind: k = 2 gives the third name and
    // JumpSlide.
    constexpr BlockerKind kKinds[] = {BlockerKind::Block, BlockerKind::Jump, BlockerKind::JumpSlide,
                                      BlockerKind::Slide};
    for (const ObjectName first : kFirstBlockers) {
        for (int k = 0; k < 4; ++k) {
            const auto name = static_cast<ObjectName>(static_cast<int>(first) + k);
            const BlockerKind kind = kKinds[k];
            registry.Register(
                {std::string(Platform::NameOf(name)), false,
                 [name, kind](Platform::GameObject& root) { BuildBlocker(root, name, kind); }});
        }
    }
}

}  // namespace Vellicor::Scenes
