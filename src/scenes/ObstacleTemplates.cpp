#include "scenes/ObstacleTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"
#include "track/ObjectName.h"
#include "track/Obstacle.h"
#include "track/Poolable.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::PrimitiveShape;
using Platform::Vector3;

enum class BlockerKind { Block, Jump, JumpSlide, Slide };

struct Dressing {
    int firstName;  // the ObjectName of its block blocker; the other kinds follow
    Color color;
};

// Blockers keep one silhouette per kind and wear their floor's colours; the
// warning edge is the same everywhere.
constexpr Dressing kDressings[] = {
    {static_cast<int>(ObjectName::Brimwold_path_blocker_block), {0.45f, 0.55f, 0.70f}},
    {static_cast<int>(ObjectName::Garage_path_blocker_block), {0.38f, 0.38f, 0.42f}},
    {static_cast<int>(ObjectName::Warehouse_path_blocker_block), {0.60f, 0.45f, 0.30f}},
    {static_cast<int>(ObjectName::Cafeteria_path_blocker_block), {0.85f, 0.45f, 0.30f}},
};
constexpr Color kWarning{1.0f, 0.82f, 0.10f};

// One lane wide; the runner stands 1.8 high and slides at 0.56, so a bar
// whose lower edge is at 1.0 lets a slide pass under it.
constexpr float kWidth = 2.2f;
constexpr float kPostWidth = 0.15f;
constexpr float kGapBelowBar = 1.0f;

struct Shape {
    Vector3 colliderCenter;
    Vector3 colliderSize;
};

void AddPosts(Platform::GameObject& root, float height, Color color,
              const Platform::MaterialPtr& material) {
    for (const float x : {-0.5f * kWidth, 0.5f * kWidth}) {
        ModelParts::Add(root, PrimitiveShape::Box, Vector3(x, height * 0.5f, 0.0f),
                        Vector3(kPostWidth, height, kPostWidth), color, material);
    }
}

// The model on the root and the collider's box.
Shape BuildModel(Platform::GameObject& root, BlockerKind kind, Color color) {
    const Platform::MaterialPtr material = ModelParts::ObstacleMaterial();
    switch (kind) {
        case BlockerKind::Jump:
            ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, 0.4f, 0.0f),
                            Vector3(kWidth, 0.8f, 0.4f), color, material);
            ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, 0.88f, 0.0f),
                            Vector3(kWidth + 0.1f, 0.16f, 0.45f), kWarning, material);
            return {Vector3(0.0f, 0.48f, 0.0f), Vector3(kWidth, 0.96f, 0.5f)};
        case BlockerKind::JumpSlide: {
            const float top = kGapBelowBar + 0.6f;
            AddPosts(root, top, color, material);
            ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, kGapBelowBar + 0.3f, 0.0f),
                            Vector3(kWidth, 0.6f, 0.3f), kWarning, material);
            return {Vector3(0.0f, kGapBelowBar + 0.3f, 0.0f), Vector3(kWidth, 0.6f, 0.5f)};
        }
        case BlockerKind::Slide: {
            const float top = 3.6f;
            const float barHeight = top - kGapBelowBar;
            AddPosts(root, top, color, material);
            ModelParts::Add(root, PrimitiveShape::Box,
                            Vector3(0.0f, kGapBelowBar + 0.5f * barHeight, 0.0f),
                            Vector3(kWidth, barHeight, 0.3f), color, material);
            ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, kGapBelowBar + 0.06f, 0.0f),
                            Vector3(kWidth + 0.1f, 0.12f, 0.35f), kWarning, material);
            return {Vector3(0.0f, kGapBelowBar + 0.5f * barHeight, 0.0f),
                    Vector3(kWidth, barHeight, 0.5f)};
        }
        case BlockerKind::Block:
        default:
            ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, 1.75f, 0.0f),
                            Vector3(kWidth, 3.5f, 0.6f), color, material);
            ModelParts::Add(root, PrimitiveShape::Box, Vector3(0.0f, 3.45f, 0.0f),
                            Vector3(kWidth + 0.1f, 0.15f, 0.65f), kWarning, material);
            return {Vector3(0.0f, 1.75f, 0.0f), Vector3(kWidth, 3.5f, 0.6f)};
    }
}

void BuildBlocker(Platform::GameObject& root, ObjectName name, BlockerKind kind, Color color) {
    root.SetTag("Obstacle");
    const Shape shape = BuildModel(root, kind, color);
    auto* collider = root.AddComponent<Platform::BoxCollider>();
    collider->SetCenter(shape.colliderCenter);
    collider->SetSize(shape.colliderSize);
    MakePooledObstacle(root, name);
}

}  // namespace

void MakePooledObstacle(Platform::GameObject& root, ObjectName name) {
    auto* marker = root.AddComponent<Obstacle>();
    marker->parentObject = &root;
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::Obstacle;
    poolable->thisObjectName = name;
    poolable->responder = marker;
}

void RegisterObstacleTemplates(Platform::TemplateRegistry& registry) {
    constexpr BlockerKind kKinds[] = {BlockerKind::Block, BlockerKind::Jump, BlockerKind::JumpSlide,
                                      BlockerKind::Slide};
    for (const Dressing& dressing : kDressings) {
        for (int k = 0; k < 4; ++k) {
            const auto name = static_cast<ObjectName>(dressing.firstName + k);
            const BlockerKind kind = kKinds[k];
            const Color color = dressing.color;
            registry.Register({std::string(Platform::NameOf(name)), false,
                               [name, kind, color](Platform::GameObject& root) {
                                   BuildBlocker(root, name, kind, color);
                               }});
        }
    }
}

}  // namespace Vellicor::Scenes
