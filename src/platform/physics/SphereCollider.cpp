/*
 * Puts the local sphere into the world, sizing it by scale magnitudes: radius 0.5 under scale (1,
 * -3, 2) becomes 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace Platform {

WorldShape SphereCollider::worldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const float scale = Mathf::Max(std::fabs(s.x), Mathf::Max(std::fabs(s.y), std::fabs(s.z)));
    return WorldShape::Sphere(t->TransformPoint(center_), std::fabs(radius_) * scale);
}

}  // namespace Platform
