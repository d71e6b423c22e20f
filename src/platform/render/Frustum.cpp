/*
 * Takes the six planes of a view out of its world-to-clip matrix and tests axis-aligned boxes
 * against them.
 */
#include "platform/render/Frustum.h"

#include <array>
#include <cmath>

namespace Platform {

Frustum Frustum::FromViewProjection(const Matrix4x4& vp) {
    // Each plane is the clip matrix's last row plus or minus one of the others.
    auto row = [&](int r) { return std::array<float, 4>{vp(r, 0), vp(r, 1), vp(r, 2), vp(r, 3)}; };
    const auto w = row(3);
    Frustum f;
    int i = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = row(axis);
        // A point is in view when -w <= x <= w, so w + x >= 0 and w - x >= 0 are the two planes of
        // an axis.
        for (float sign : {1.0f, -1.0f}) {
            Plane& p = f.planes[i++];
            const Vector3 n{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            const float length = n.magnitude();
            const float d = w[3] + sign * a[3];
            // Normal and distance are divided by the same length, which leaves the plane where it
            // is and makes the distance a true one. A zero normal is kept undivided.
            p.normal = length > 0.0f ? n / length : n;
            p.distance = length > 0.0f ? d / length : d;
        }
    }
    return f;
}

bool Frustum::Intersects(Vector3 c, Vector3 e) const {
    for (const Plane& p : planes) {
        // The box's half-size along the normal. Extents (1, 2, 1) against a normal (0, 1, 0) reach
        // 2, so a centre 1.5 behind the plane still counts as inside and one 2.5 behind does not.
        const float reach =
            e.x * std::fabs(p.normal.x) + e.y * std::fabs(p.normal.y) + e.z * std::fabs(p.normal.z);
        if (Vector3::Dot(p.normal, c) + p.distance < -reach)
            return false;
    }
    return true;
}

}  // namespace Platform
