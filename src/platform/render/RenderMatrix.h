#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

/*
 * A 4x4 matrix for the renderer, column-major (m[column * 4 + row]) as GL
 * reads it. Points are columns: world = M * local. The renderer keeps this
 * small one of its own; game code never sees it.
 */
struct RenderMatrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    static RenderMatrix Identity() { return {}; }
    static RenderMatrix TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The inverse of a pose without scale: world to the pose's own space.
    static RenderMatrix InverseRigid(Vector3 position, Quaternion rotation);
    // Left-handed perspective (z forward) into GL's clip space (depth -1..1).
    static RenderMatrix Perspective(float verticalFovDegrees, float aspect, float nearPlane,
                                    float farPlane);
    // The general inverse; identity when the matrix cannot be inverted.
    RenderMatrix Inverse() const;

    RenderMatrix operator*(const RenderMatrix& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // affine part only
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2]}; }
};

}  // namespace Platform
