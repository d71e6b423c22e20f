#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {
class GameObject;
class MeshRenderer;
}  // namespace Platform

namespace Vellicor::Scenes {

// Placeholder models out of primitive shapes: one renderer per part, placed by
// its centre and size in the object's own space.
class ModelParts {
  public:
    // The shared opaque material of obstacles, which the camera's see-through
    // rule swaps for its twin and the pool swaps back.
    static Platform::MaterialPtr ObstacleMaterial();

    static Platform::MeshRenderer* Add(Platform::GameObject& object, Platform::PrimitiveShape shape,
                                       Platform::Vector3 center, Platform::Vector3 size,
                                       Platform::Color color,
                                       const Platform::MaterialPtr& material);
    // A part that needs a rotation of its own gets a child object.
    static Platform::MeshRenderer* AddTurned(Platform::GameObject& object, const char* name,
                                             Platform::PrimitiveShape shape,
                                             Platform::Vector3 position,
                                             Platform::Vector3 eulerDegrees, Platform::Vector3 size,
                                             Platform::Color color,
                                             const Platform::MaterialPtr& material);
};

}  // namespace Vellicor::Scenes
