#include "scenes/PropTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "scenes/ModelParts.h"
#include "track/ObjectName.h"
#include "track/Poolable.h"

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

void BuildPlant(Platform::GameObject& root, const Plant& plant) {
    const auto material = Platform::Material::Shared("Prop");
    ModelParts::Add(root, PrimitiveShape::Cylinder, Vector3(0.0f, 0.25f, 0.0f),
                    Vector3(0.5f, 0.5f, 0.5f), Color(0.75f, 0.72f, 0.68f), material);
    const float foliage = plant.height - 0.5f;
    ModelParts::Add(root, PrimitiveShape::Sphere, Vector3(0.0f, 0.5f + foliage * 0.5f, 0.0f),
                    Vector3(0.8f, foliage, 0.8f), plant.leaves, material);
    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = ObjectType::Decoration;
    poolable->thisObjectName = plant.name;
}

}  // namespace

void RegisterPropTemplates(Platform::TemplateRegistry& registry) {
    for (const Plant& plant : kPlants) {
        registry.Register({std::string(Platform::NameOf(plant.name)), false,
                           [&plant](Platform::GameObject& root) { BuildPlant(root, plant); }});
    }
}

}  // namespace Vellicor::Scenes
