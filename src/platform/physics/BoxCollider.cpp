#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace Platform {

WorldShape BoxCollider::worldShape() const {
    const Transform* t = transform();
    return WorldShape::Box(t->TransformPoint(center), t->rotation(),
                           Vector3::Scale(t->lossyScale(), size) * 0.5f);
}

}  // namespace Platform
