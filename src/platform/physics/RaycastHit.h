#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

class Collider;
class Transform;

// Where a ray met a collider: the point on its surface, the surface's outward
// normal there, and the distance from the ray's origin.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the hit collider's own transform
};

}  // namespace Platform
