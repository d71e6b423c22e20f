#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"

namespace Platform {

// The six planes of a view: a box is outside when it lies wholly behind any one.
struct Frustum {
    struct Plane {
        Vector3 normal;  // points into the view
        float distance = 0.0f;
    };
    Plane planes[6];

    // From a world-to-clip matrix in GL's clip space.
    static Frustum FromViewProjection(const Matrix4x4& viewProjection);
    // Conservative: a box near a corner may count as inside.
    bool Intersects(Vector3 center, Vector3 extents) const;
    bool Intersects(const Bounds& b) const { return Intersects(b.center, b.extents); }
};

}  // namespace Platform
