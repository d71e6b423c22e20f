#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A sphere in the object's own frame; the largest axis of the scale sizes it.
class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) {
        center_ = value;
        MarkShapeChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        MarkShapeChanged();
    }

    WorldShape worldShape() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace Platform
