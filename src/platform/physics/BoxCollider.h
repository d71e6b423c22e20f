#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A box in the object's own frame. Queries treat it as the oriented box the
// transform makes of it, so a tilted box (a stair) gives a ray its slope's normal.
class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) {
        center_ = value;
        MarkShapeChanged();
    }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value) {
        size_ = value;
        MarkShapeChanged();
    }

    WorldShape worldShape() const override;

  private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace Platform
