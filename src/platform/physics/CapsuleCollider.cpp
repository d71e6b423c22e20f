/*
 * Builds the capsule's world shape from its transform and local size.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace Platform {

WorldShape CapsuleCollider::worldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const float r = std::fabs(radius_) * Mathf::Max(std::fabs(s.x), std::fabs(s.z));
    // The clamp keeps the half segment below from going negative: radius 0.5 with height 0.4 gives
    // h = 1 and a segment of 0.
    const float h = Mathf::Max(std::fabs(height_ * s.y), 2.0f * r);
    return WorldShape::Capsule(t->TransformPoint(center_), t->rotation() * Vector3::up, r,
                               0.5f * h - r);
}

}  // namespace Platform
