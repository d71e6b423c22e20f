/*
 * Steps and measures 2D vectors, settling zero lengths before dividing, and prints them.
 */
#include "platform/math/Vector2.h"

#include <cstdio>
#include <ostream>

namespace Platform {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Comparing squares decides arrival without a root. A negative maxDelta skips the arrival test
    // and moves away from the target.
    if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y));
    return out << text;
}

}  // namespace Platform
