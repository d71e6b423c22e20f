#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A box in the object's own frame. Queries treat it as the oriented box the
// transform makes of it, so a tilted box (a stair) gives a ray its slope's normal.
class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    WorldShape worldShape() const override;

  protected:
    ShapeFields shapeFields() const override { return {center, size, 0.0f, 0.0f}; }
};

}  // namespace Platform
