/*
 * Moves, limits, measures, projects and prints 3D vectors; lengths are compared squared where
 * possible, and tiny divisors are handled before dividing.
 */
#include "platform/math/Vector3.h"

#include <cstdio>
#include <ostream>

namespace Platform {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Zero distance must return here, or the division below would give NaN. A negative delta steps
    // away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Keeps rounding from taking acos out of its domain.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    // A negative limit would flip the vector; treat it as no length at all.
    maxLength = Mathf::Max(maxLength, 0.0f);
    if (v.sqrMagnitude() <= maxLength * maxLength)
        return v;
    // (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0).
    return v.normalized() * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-15f)
        return zero;
    // onNormal need not be unit length: (3, 4, 0) onto (2, 0, 0) scales it by 6 / 4, giving (3, 0,
    // 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // Removes the part along the normal; a near-zero normal leaves v unchanged.
    return v - Project(v, planeNormal);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return out << text;
}

}  // namespace Platform
