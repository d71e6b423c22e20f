/*
 * Builds and combines the renderer's 4x4 matrices: poses, their inverses, projections, products
 * and general inverses. Each operation returns a new value and leaves its operands alone, so there
 * is no shared state and no call order to keep. The element order is the same throughout: four
 * floats per column, with translation in 12 to 14 and the bottom row in 3, 7, 11 and 15. Changing
 * it in one function would break the others.
 */
#include "platform/render/RenderMatrix.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Platform {

RenderMatrix RenderMatrix::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is where a local axis lands: scaled first, then rotated. A zero scale leaves a
    // zero column, and the matrix then has no inverse.
    const Vector3 x = rotation * Vector3(scale.x, 0.0f, 0.0f);
    const Vector3 y = rotation * Vector3(0.0f, scale.y, 0.0f);
    const Vector3 z = rotation * Vector3(0.0f, 0.0f, scale.z);
    RenderMatrix r;
    r.m[0] = x.x, r.m[1] = x.y, r.m[2] = x.z, r.m[3] = 0.0f;
    r.m[4] = y.x, r.m[5] = y.y, r.m[6] = y.z, r.m[7] = 0.0f;
    r.m[8] = z.x, r.m[9] = z.y, r.m[10] = z.z, r.m[11] = 0.0f;
    r.m[12] = position.x, r.m[13] = position.y, r.m[14] = position.z, r.m[15] = 1.0f;
    return r;
}

RenderMatrix RenderMatrix::InverseRigid(Vector3 position, Quaternion rotation) {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    // Undoing "rotate, then move" means moving back first, so the negated position must itself be
    // turned by the inverse. With no rotation and position (0, 0, 5), the point (0, 0, 7) comes
    // out at z = 2.
    return TRS(inverse * -position, inverse, Vector3::one);
}

RenderMatrix RenderMatrix::Perspective(float verticalFovDegrees, float aspect, float nearPlane,
                                       float farPlane) {
    // The cotangent of half the angle: 90 degrees gives 1, and a narrower view gives more, which
    // magnifies. The aspect must not be zero, nor the two planes equal, as both are divided by
    // below.
    const float f = 1.0f / std::tan(verticalFovDegrees * Mathf::Deg2Rad * 0.5f);
    RenderMatrix r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    // With planes at 1 and 3 this is 2 and m[14] is -3: z = 1 gives -1 over w = 1, depth -1, and z
    // = 3 gives 3 over w = 3, depth 1.
    r.m[10] = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.m[11] = 1.0f;  // w = z: the view looks along +z
    r.m[14] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // The matrix starts as identity, so the 1 left here would make w = z + 1.
    r.m[15] = 0.0f;
    return r;
}

// The right operand acts first: (a * b) takes a point through b, then a.
RenderMatrix RenderMatrix::operator*(const RenderMatrix& o) const {
    RenderMatrix r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[c * 4 + row] = m[row] * o.m[c * 4] + m[4 + row] * o.m[c * 4 + 1] +
                               m[8 + row] * o.m[c * 4 + 2] + m[12 + row] * o.m[c * 4 + 3];
        }
    }
    return r;
}

Vector3 RenderMatrix::MultiplyPoint(Vector3 p) const {
    // The bottom row is ignored and nothing is divided by w, so a projection's result here is not
    // a screen position.
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 RenderMatrix::MultiplyVector(Vector3 v) const {
    // Leaves out the translation, as suits directions and offsets; scale still changes the length.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Cofactor expansion; the renderer inverts one matrix a frame (the sky's).
RenderMatrix RenderMatrix::Inverse() const {
    const float* a = m;
    // Holds the transposed cofactors, which become the inverse once divided by the determinant.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses the first row of those cofactors against the matrix's first column, which gives the
    // determinant without expanding it again.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, so tiny scales count as singular too: a uniform scale of 1e-7 has a
    // determinant near 1e-21 and yields identity.
    if (std::fabs(det) < 1e-20f)
        return Identity();
    RenderMatrix r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

}  // namespace Platform
