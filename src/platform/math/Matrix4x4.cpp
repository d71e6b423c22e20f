/*
 * Builds, multiplies, applies and inverts column-major 4x4 matrices. Translate, Rotate and Scale
 * all go through TRS, and LookAt inverts a rotation by transposing it. Products and inverses come
 * in two forms: a general one, and an affine one that skips the bottom row and so gives wrong
 * results for projections. Both inverses report failure by returning zero, so callers that may
 * hold a singular matrix have to check for it.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/math/Mathf.h"

namespace Platform {

Vector4 Matrix4x4::GetColumn(int i) const {
    // Columns are contiguous, so column i starts at i * 4; a row is read with a stride of 4
    // instead. The index must be 0..3, as nothing checks it.
    const float* c = m + i * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int i) const {
    return {m[i], m[4 + i], m[8 + i], m[12 + i]};
}

void Matrix4x4::SetColumn(int i, Vector4 v) {
    float* c = m + i * 4;
    c[0] = v.x;
    c[1] = v.y;
    c[2] = v.z;
    c[3] = v.w;
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    m[i] = v.x;
    m[4 + i] = v.y;
    m[8 + i] = v.z;
    m[12 + i] = v.w;
}

// The rotation's columns are the turned axes, each stretched by its scale.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    // The doubled products assume a unit quaternion. For a quarter turn about z, q.z and q.w are
    // both about 0.7071, so zz and wz are 1 and the first column becomes (0, 1, 0): x turns onto
    // y.
    const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m[0] = (1.0f - (yy + zz)) * scale.x;
    r.m[1] = (xy + wz) * scale.x;
    r.m[2] = (xz - wy) * scale.x;
    r.m[4] = (xy - wz) * scale.y;
    r.m[5] = (1.0f - (xx + zz)) * scale.y;
    r.m[6] = (yz + wx) * scale.y;
    r.m[8] = (xz + wy) * scale.z;
    r.m[9] = (yz - wx) * scale.z;
    r.m[10] = (1.0f - (xx + yy)) * scale.z;
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

// Needs a nonzero aspect and two different plane distances, since both are divided by. At 90
// degrees f is 1, so the view's top edge lies at y = z.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives
    // 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies view depth into w, so the later divide shrinks what is farther away. The corner
    // element stays 0 from the default initializer.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = identity;
    // Each axis is scaled to a width of 2 and then shifted: left 0 and right 800 send x = 0 to -1
    // and x = 800 to 1. Opposite planes must differ.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// The camera's pose inverted: its axes become the rows.
Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    const Matrix4x4 turn = Rotate(Quaternion::LookRotation(target - eye, up));
    // The transpose of a pure rotation is its inverse, which is why no scale may enter here.
    Matrix4x4 r = turn.transpose();
    // The eye must land on the origin, so the translation is the turned eye negated. For an eye at
    // (0, 0, -10) looking along +z, it is (0, 0, 10), which puts the world origin 10 in front of
    // the camera.
    const Vector3 moved = r.MultiplyVector(eye);
    r.m[12] = -moved.x;
    r.m[13] = -moved.y;
    r.m[14] = -moved.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const float* oc = o.m + c * 4;
        for (int row = 0; row < 4; ++row) {
            // Column c of the product is this matrix applied to column c of `o`. Writing into a
            // separate result keeps both operands intact while they are read.
            r.m[c * 4 + row] =
                m[row] * oc[0] + m[4 + row] * oc[1] + m[8 + row] * oc[2] + m[12 + row] * oc[3];
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const float* bc = b.m + c * 4;
        for (int row = 0; row < 3; ++row) {
            // The fourth term is left out because the bottom row of an affine `b` is 0 in the
            // first three columns.
            r.m[c * 4 + row] = a.m[row] * bc[0] + a.m[4 + row] * bc[1] + a.m[8 + row] * bc[2];
        }
    }
    // In the last column that bottom element is 1, so the translation of `a` is added once, on top
    // of the turned translation of `b`.
    r.m[12] += a.m[12];
    r.m[13] += a.m[13];
    r.m[14] += a.m[14];
    r.m[15] = 1.0f;
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 h = *this * Vector4(p, 1.0f);
    // A w of 0 is a point at infinity; it is returned undivided, as a direction, instead of
    // dividing by zero.
    return h.w != 0.0f ? h.xyz() / h.w : h.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Translation is ignored, so offsets stay offsets. Surface normals under uneven scale need the
// inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c)
            r(c, row) = (*this)(row, c);
    }
    return r;
}

namespace {

// The cofactors of the general inverse, as an adjugate in column order.
void Adjugate(const float* a, float* inv) {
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
}

}  // namespace

float Matrix4x4::determinant() const {
    float inv[16];
    Adjugate(m, inv);
    // Expands along the first column of the matrix, whose cofactors sit in the adjugate's first
    // row: elements 0, 4, 8 and 12.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    Adjugate(m, r.m);
    // The same expansion as determinant(), repeated here to reuse the adjugate already computed.
    const float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
    // Only an exact zero, an overflow or NaN is refused; a nearly singular matrix is still
    // inverted, with large elements.
    if (det == 0.0f || !std::isfinite(det))
        return zero;
    const float scale = 1.0f / det;
    for (float& v : r.m)
        v *= scale;
    return r;
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // The 3x3 inverse from cross products of the columns.
    const Vector3 c0(m[0], m[1], m[2]), c1(m[4], m[5], m[6]), c2(m[8], m[9], m[10]);
    // Each cross product is perpendicular to two of the columns, so it serves as a row of the
    // inverse once divided by the determinant. For scales 2, 4 and 5, r0 is (20, 0, 0) and the
    // determinant 40, giving 0.5, the inverse of 2.
    const Vector3 r0 = Vector3::Cross(c1, c2), r1 = Vector3::Cross(c2, c0),
                  r2 = Vector3::Cross(c0, c1);
    const float det = Vector3::Dot(c0, r0);
    if (det == 0.0f || !std::isfinite(det))
        return zero;
    const float s = 1.0f / det;
    Matrix4x4 r;
    r.SetRow(0, Vector4(r0 * s, 0.0f));
    r.SetRow(1, Vector4(r1 * s, 0.0f));
    r.SetRow(2, Vector4(r2 * s, 0.0f));
    // The rows must be set first, since this runs the old translation through the inverted 3x3
    // part; negated, it undoes the original move.
    const Vector3 t = r.MultiplyVector(GetPosition());
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    r.m[15] = 1.0f;
    return r;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        char text[128];
        // Formatting into a buffer leaves the stream's own number settings out of it, and snprintf
        // cuts an overlong row instead of overrunning. The line break comes before each row but
        // the first, so the output ends without one.
        std::snprintf(text, sizeof text, "%s(%.5f, %.5f, %.5f, %.5f)", row == 0 ? "" : "\n",
                      static_cast<double>(m(row, 0)), static_cast<double>(m(row, 1)),
                      static_cast<double>(m(row, 2)), static_cast<double>(m(row, 3)));
        out << text;
    }
    return out;
}

}  // namespace Platform
