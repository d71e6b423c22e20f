#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Vector3.h"

namespace Platform {

// A rotation as a unit quaternion. Euler angles are in degrees and apply roll
// (z) first, then pitch (x), then yaw (y):
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Degrees, each in [0, 360). Round-trips with Euler while the pitch is within (-90, 90);
    // at straight up or down the roll folds into the yaw.
    Vector3 eulerAngles() const;

    // A zero axis gives identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns forward onto the given direction with up as close to the given up as it can be.
    // A zero forward gives identity; an up along forward gives the shortest turn instead.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    // The shortest turn from one direction to the other; identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalized
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    static float Angle(Quaternion a, Quaternion b);  // degrees, 0..180
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Inverse(Quaternion q);
    // A quaternion too short to carry a direction gives identity.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    // Rotates a point; assumes a unit quaternion.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }
    // q and -q are the same rotation.
    constexpr bool operator==(Quaternion o) const {
        const float dot = Dot(*this, o);
        return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
    }
    constexpr bool operator!=(Quaternion o) const { return !(*this == o); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// "(x, y, z, w)" with five decimals, the form the logs use.
std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace Platform
