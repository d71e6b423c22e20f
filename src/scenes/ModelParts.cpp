/*
 * Adds primitive shapes to an object as mesh renderers. Add puts the renderer on the object
 * itself, while AddTurned makes a child to carry the rotation and then goes through Add.
 */
#include "scenes/ModelParts.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace Vellicor::Scenes {

Platform::MaterialPtr ModelParts::ObstacleMaterial() {
    return Platform::Material::Shared("_Material");
}

// Adds a new renderer at each call, so several parts can share one object, told apart by their
// centres.
Platform::MeshRenderer* ModelParts::Add(Platform::GameObject& object,
                                        Platform::PrimitiveShape shape, Platform::Vector3 center,
                                        Platform::Vector3 size, Platform::Color color,
                                        const Platform::MaterialPtr& material) {
    auto* renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer->shape = shape;
    renderer->center = center;
    renderer->size = size;
    renderer->color = color;
    renderer->SetMaterial(material);
    return renderer;
}

// The child's transform carries the position, so the shape's centre stays zero and the part turns
// about its own middle. Passing the position as the centre too would offset it twice.
Platform::MeshRenderer* ModelParts::AddTurned(Platform::GameObject& object, const char* name,
                                              Platform::PrimitiveShape shape,
                                              Platform::Vector3 position,
                                              Platform::Vector3 eulerDegrees,
                                              Platform::Vector3 size, Platform::Color color,
                                              const Platform::MaterialPtr& material) {
    Platform::GameObject* part = object.CreateChild(name);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalEulerAngles(eulerDegrees);
    return Add(*part, shape, Platform::Vector3::zero, size, color, material);
}

}  // namespace Vellicor::Scenes
