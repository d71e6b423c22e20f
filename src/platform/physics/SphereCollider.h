#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A sphere in the object's own frame; the largest axis of the scale sizes it.
class SphereCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;

    WorldShape worldShape() const override;

  protected:
    ShapeFields shapeFields() const override { return {center, Vector3::zero, radius, 0.0f}; }
};

}  // namespace Platform
