/*
 * Defines the 3D vector, its constants and its arithmetic, and completes the conversions to and
 * from Vector2. The two headers include each other: Vector2.h only forward-declares Vector3 and
 * includes this header at its end, so Vector2 is complete here whichever header comes first. Small
 * operations are constexpr and defined in place or below the class, while the longer ones are only
 * declared.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace Platform {

// x right, y up, z forward (left-handed).
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // z keeps its default of 0.
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // implicit, z = 0

    // Only declared here, because the type is still incomplete inside its own body.
    static const Vector3 zero, one, up, down, left, right, forward, back;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Enough for comparing lengths, and it saves the square root.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Shorter than 1e-5 counts as no direction and gives zero.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right x up gives forward. Swapping the operands negates the result, and parallel inputs give
    // zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Multiplies axis by axis; operator* takes only a scalar, so this needs a name of its own.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Angle(Vector3 from, Vector3 to);  // degrees, 0..180
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static constexpr Vector3 Min(Vector3 a, Vector3 b);
    static constexpr Vector3 Max(Vector3 a, Vector3 b);

    // Out-of-range indexes read the last component instead of memory beyond the vector.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Index 1 reads y, while both 2 and -1 read z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // There is no check for zero: dividing by it gives infinities or NaN.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

// Inline constexpr gives the whole program one object per constant, ready before any dynamic
// initialization runs.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

// Reading v.x needs the full Vector3, so the body has to come after the class.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Equal when closer than 1e-5, so rounding noise does not break comparisons.
constexpr bool operator==(Vector3 a, Vector3 b) {
    // The tolerance is not transitive: x values 0, 0.8e-5 and 1.6e-5 match their neighbours, but
    // the first and last differ.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) {
    // Built on == so both share one tolerance.
    return !(a == b);
}

// "(x, y, z)" with two decimals, the form the logs use.
std::ostream& operator<<(std::ostream& out, Vector3 v);

inline Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). The short case returns an exact zero,
    // which callers can test for without a tolerance.
    return mag < 1e-5f ? zero : *this / mag;
}

inline float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    // Clamping t keeps the result between a and b.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

constexpr Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    // From 2 to 6, t = 0.25 gives 3 and t = 1.5 gives 8. At t = 1 rounding may leave the result
    // slightly off b.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

constexpr Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    // Works per axis, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0).
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

constexpr Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    // The same two vectors give (3, 5, 0) here; Min and Max together yield the corners of their
    // bounding box.
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

}  // namespace Platform
