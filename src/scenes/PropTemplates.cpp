#include "scenes/PropTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelLibrary.h"
#include "scenes/ModelParts.h"
#include "scenes/ObstacleTemplates.h"
#include "track/ObjectName.h"
#include "track/PoolDictionary.h"
#include "track/Poolable.h"
#include "track/RandomRotation.h"
#include "track/Rotate.h"
#include "track/TrackContent.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::PrimitiveShape;
using Platform::Vector3;

void MakeDecoration(Platform::GameObject& root, ObjectName name) {
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::Decoration;
    poolable->thisObjectName = name;
}

Platform::MeshRenderer* AddModel(Platform::GameObject& root, std::string_view model,
                                 const Platform::MaterialPtr& material) {
    auto* renderer = root.AddComponent<Platform::MeshRenderer>();
    renderer->model = std::string(model);
    renderer->SetMaterial(material);
    return renderer;
}

// Scenery beside the track, or over it out of the runner's reach.
void BuildDecoration(Platform::GameObject& root, ObjectName name) {
    AddModel(root, Platform::NameOf(name), Platform::Material::Shared("Prop"));
    MakeDecoration(root, name);
}

// A prop standing in a lane: its collider is its model's box, and it wears the
// obstacles' shared material so that the camera can fade it.
void BuildLaneProp(Platform::GameObject& root, ObjectName name,
                   const std::shared_ptr<const Platform::Model>& model) {
    root.SetTag("Obstacle");
    AddModel(root, Platform::NameOf(name), ModelParts::ObstacleMaterial());
    auto* collider = root.AddComponent<Platform::BoxCollider>();
    collider->SetCenter(model->bounds.center);
    collider->SetSize(model->bounds.extents * 2.0f);
    MakePooledObstacle(root, name);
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

void RegisterPropTemplates(const TrackContent& content, Platform::TemplateRegistry& registry) {
    registry.Register({"WallClock_2", false, &BuildWallClock});
    registry.Register({"Sign", false, &BuildSign});
    if (content.poolDictionary) {
        for (const auto& type : content.poolDictionary->objectDictionary) {
            if (type.objectType != ObjectType::Obstacle &&
                type.objectType != ObjectType::Decoration)
                continue;
            for (const auto& entry : type.names) {
                const ObjectName name = entry.objectName;
                const std::string_view text = Platform::NameOf(name);
                // Only names with a model of their own; the rest have builders here
                // or elsewhere, or no template (which the validator reports).
                if (registry.Contains(text) || entry.objectAndQuantity.gameObject != text)
                    continue;
                const auto model = Platform::ModelLibrary::Find(text);
                if (!model)
                    continue;
                if (type.objectType == ObjectType::Decoration) {
                    registry.Register(
                        {std::string(text), false,
                         [name](Platform::GameObject& root) { BuildDecoration(root, name); }});
                } else {
                    registry.Register(
                        {std::string(text), false, [name, model](Platform::GameObject& root) {
                             BuildLaneProp(root, name, model);
                         }});
                }
            }
        }
    }
}

}  // namespace Vellicor::Scenes
