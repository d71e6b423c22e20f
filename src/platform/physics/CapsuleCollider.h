#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

/*
 * A capsule standing along the object's own y axis: `height` from the bottom of
 * one cap to the top of the other (never less than the diameter), `radius`
 * round it. The game resizes it while it stands (the runner's slide), so the
 * physics scene re-reads these fields for every query.
 */
class CapsuleCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;

    WorldShape worldShape() const override;

  protected:
    ShapeFields shapeFields() const override { return {center, Vector3::zero, radius, height}; }
};

}  // namespace Platform
