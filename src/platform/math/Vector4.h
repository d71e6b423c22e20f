#pragma once

#include <iosfwd>

#include "platform/math/Vector3.h"

namespace Platform {

// Four floats: a point or a direction in homogeneous form (w = 1 for a point,
// 0 for a direction), a matrix column, or a shader value.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    static const Vector4 zero, one;

    // Drops w.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Out-of-range indexes read the last component instead of memory beyond the vector.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
// Equal when closer than 1e-5, like the other vectors.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

// "(x, y, z, w)" with two decimals, the form the logs use.
std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace Platform
