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

  protected:
    ShapeFields shapeFields() const override { return {center_, Vector3::zero, radius_, 0.0f}; }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace Platform
