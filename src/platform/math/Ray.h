#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

// A half line. The constructor normalizes the direction, so distances along the
// ray are in world units; a zero direction stays zero.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
