/*
 * Builds the world box from the transform's current state, passing half of the scaled size as its
 * extents.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace Platform {

WorldShape BoxCollider::worldShape() const {
    const Transform* t = transform();
    return WorldShape::Box(t->TransformPoint(center_), t->rotation(),
                           Vector3::Scale(t->lossyScale(), size_) * 0.5f);
}

}  // namespace Platform
