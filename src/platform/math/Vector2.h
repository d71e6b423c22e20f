#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Mathf.h"

namespace Platform {

struct Vector3;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Implicit, drops z; defined in Vector3.h once Vector3 is complete.
    constexpr Vector2(const Vector3& v);

    static const Vector2 zero, one, up, down, left, right;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Shorter than 1e-5 counts as no direction and gives zero.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    static float Angle(Vector2 from, Vector2 to);  // degrees, 0..180

    // Out-of-range indexes read the last component instead of memory beyond the vector.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// Equal when closer than 1e-5, so rounding noise does not break comparisons.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

// "(x, y)" with two decimals, the form the logs use.
std::ostream& operator<<(std::ostream& out, Vector2 v);

inline Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    return mag < 1e-5f ? zero : *this / mag;
}

inline float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace Platform

// Completes the converting constructor for code that includes only this header.
#include "platform/math/Vector3.h"
