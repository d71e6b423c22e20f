/*
 * Builds rotations from angles, axes and directions, blends and compares them, and turns them back
 * into degrees or text. Euler work runs in double and narrows to float at the end. LookRotation
 * hands an orthonormal basis to FromBasis, or falls back to FromToRotation when there is no usable
 * side direction. The blends negate one input when needed to go the short way and normalize their
 * result; RotateTowards measures with Angle, then steps with SlerpUnclamped.
 */
#include "platform/math/Quaternion.h"

#include <cstdio>
#include <ostream>

namespace Platform {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Past this sine of the pitch, yaw and roll share one axis and only their sum is
// known; the noise of single-precision input would otherwise decide the split.
constexpr double kGimbalSine = 1.0 - 1e-6;

// Closer than this to +-1, two unit quaternions are the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// Into [0, 360), after rounding to float so that 359.9999999 cannot come out as 360.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (wrapped < 0.0)
        wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result + 0.0f;  // + 0 turns -0 into 0
}

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// The rotation whose columns are the given orthonormal basis (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // For a rotation the trace is 4w² - 1. Each branch divides by a value derived from a large
    // component, so no divisor comes near zero. Identity has trace 3, s = 0.25 and w = 1; a half
    // turn about up has trace -1 and takes the u.y branch with s = 4, giving y = 1.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(u.z - f.y) * s, (f.x - r.z) * s, (r.y - u.x) * s, 0.25f / s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + r.x - u.y - f.z);
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + u.y - r.x - f.z);
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + f.z - r.x - u.y);
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    // Takes out the rounding error left in the basis.
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // A quaternion stores the sine and cosine of half the turn: Euler(0, 90, 0) gives (0, 0.7071,
    // 0, 0.7071).
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // The product yaw * pitch * roll, written out.
    return {static_cast<float>(sx * cy * cz + cx * sy * sz),
            static_cast<float>(cx * sy * cz - sx * cy * sz),
            static_cast<float>(cx * cy * sz - sx * sy * cz),
            static_cast<float>(cx * cy * cz + sx * sy * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    // The formulas below hold only for unit length; a quaternion too short to normalize reads as
    // identity, so all three angles are 0.
    const Quaternion n = normalized();
    const double qx = n.x, qy = n.y, qz = n.z, qw = n.w;
    const double sinPitch = 2.0 * (qw * qx - qy * qz);
    double pitch, yaw, roll;
    // This also catches a sine that rounding pushed past 1, which would make asin return NaN.
    if (std::fabs(sinPitch) >= kGimbalSine) {
        pitch = std::copysign(90.0, sinPitch);
        // With roll fixed at 0, yaw takes over the whole shared turn: Euler(90, 30, 10) comes back
        // as (90, 20, 0), and Euler(-90, 30, 10) as (270, 40, 0).
        yaw = std::atan2(2.0 * (qw * qy - qx * qz), 1.0 - 2.0 * (qy * qy + qz * qz)) * kRad2Deg;
        roll = 0.0;
    } else {
        pitch = std::asin(sinPitch) * kRad2Deg;
        yaw = std::atan2(2.0 * (qw * qy + qx * qz), 1.0 - 2.0 * (qx * qx + qy * qy)) * kRad2Deg;
        roll = std::atan2(2.0 * (qw * qz + qx * qy), 1.0 - 2.0 * (qx * qx + qz * qz)) * kRad2Deg;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    // An exact test is enough, since Vector3::normalized returns exactly zero for a vector that is
    // too short.
    if (unit.sqrMagnitude() == 0.0f)
        return identity;
    const double half = degrees * kDeg2Rad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f)
        return identity;
    // The order of the operands matters: up x forward is right, and swapping them would mirror the
    // basis.
    const Vector3 side = Vector3::Cross(up, f);
    const float sideLength = side.magnitude();
    // A short cross product means up is zero or nearly along f, so it cannot fix the roll.
    if (sideLength < 1e-6f)
        return FromToRotation(Vector3::forward, f);
    const Vector3 r = side / sideLength;
    // Up is derived again from f and r, so the given up need not be perpendicular to forward.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f)
        return identity;
    const float dot = Vector3::Dot(a, b);
    // Here both the cross product and 1 + dot are close to zero, leaving the general formula
    // nothing reliable to normalize.
    if (dot < -kSameRotationDot) {
        // Opposite directions: any axis across `from` gives a half turn.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // When `from` lies along right, that cross product vanishes, so up serves instead.
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up, a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is the half-angle
    // quaternion times a factor that normalizing removes. Forward to right gives (0, 1, 0, 1),
    // then (0, 0.7071, 0, 0.7071): 90 degrees about up.
    return Quaternion{c.x, c.y, c.z, 1.0f + dot}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Take the short way round: b and -b are the same rotation.
    if (dot < 0.0f) {
        b = Scaled(b, -1.0f);
        dot = -dot;
    }
    if (dot > 0.9995f) {
        // Nearly equal: the sine ratio loses precision, and a straight blend is as good.
        return Sum(a, Scaled(Sum(b, Scaled(a, -1.0f)), t)).normalized();
    }
    const float theta = std::acos(Mathf::Min(dot, 1.0f));
    const float sinTheta = std::sin(theta);
    // The weights keep the turning speed even. At t = 0 they are 1 and 0; at t = 0.5 with theta at
    // 60 degrees both are about 0.577. A t outside 0..1 carries on along the same arc.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Sum(Scaled(a, wa), Scaled(b, wb)).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Cheaper than Slerp as it needs no trigonometry, but equal steps of t do not turn by equal
// angles.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f)
        b = Scaled(b, -1.0f);
    return Sum(a, Scaled(Sum(b, Scaled(a, -1.0f)), t)).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target.
    if (angle == 0.0f)
        return to;
    // The cap at 1 prevents overshoot: 90 degrees apart with a limit of 30 gives t = 1/3. A
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // acos yields half the turn, hence the doubling. Differences below about 0.16 degrees read as
    // 0, which lets RotateTowards finish.
    return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength < 1e-12f)
        return identity;
    // Dividing the conjugate by the squared length inverts quaternions that are not unit length
    // too.
    const float s = 1.0f / sqrLength;
    return {-q.x * s, -q.y * s, -q.z * s, q.w * s};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f)
        return identity;
    return Scaled(*this, 1.0f / length);
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    char text[128];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(q.x),
                  static_cast<double>(q.y), static_cast<double>(q.z), static_cast<double>(q.w));
    return out << text;
}

}  // namespace Platform
