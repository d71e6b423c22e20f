#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

/*
 * A capsule standing along the object's own y axis: `height` from the bottom of
 * one cap to the top of the other (never less than the diameter), `radius`
 * round it. The game resizes it while it stands (the runner's slide).
 */
class CapsuleCollider : public Collider {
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
    float height() const { return height_; }
    void SetHeight(float value) {
        height_ = value;
        MarkShapeChanged();
    }

    WorldShape worldShape() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace Platform
