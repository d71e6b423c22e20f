#pragma once

#include <iosfwd>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Platform {

/*
 * A 4x4 matrix of floats, stored column by column (element (row, column) at
 * m[column * 4 + row]), so `data()` uploads as an OpenGL uniform as it is.
 * Matrices act on column vectors: (a * b) * p applies b first.
 *
 * The camera helpers follow the engine's axes (x right, y up, z forward):
 * LookAt gives the view matrix into a camera space with those same axes, the
 * camera looking along +z; Perspective and Ortho map that space to OpenGL's
 * clip space, depth -1 at the near plane and +1 at the far one.
 */
struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 identity, zero;

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    const float* data() const { return m; }

    Vector4 GetColumn(int i) const;
    Vector4 GetRow(int i) const;
    void SetColumn(int i, Vector4 v);
    void SetRow(int i, Vector4 v);
    // The translation of an affine matrix.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Vertical field of view in degrees, width over height, both plane distances.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // World to the view of a camera at `eye` looking at `target`, up as close to
    // `up` as it can be (see Quaternion::LookRotation for the degenerate cases).
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // The same product for two affine matrices, a quarter cheaper.
    static Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b);
    Vector4 operator*(Vector4 v) const;
    // With the perspective divide, for projections.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine matrices only: no divide, the bottom row taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction or offset: the upper 3x3 only.
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    float determinant() const;
    // The general inverse; a singular matrix gives zero.
    Matrix4x4 inverse() const;
    // The inverse of an affine matrix (bottom row 0, 0, 0, 1), cheaper than the
    // general one; a singular 3x3 part gives zero.
    Matrix4x4 InverseAffine() const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

// Four rows of "(a, b, c, d)" with five decimals.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace Platform
