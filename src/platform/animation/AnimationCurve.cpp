/*
 * Evaluates a keyed curve by binary search for the keys around a time and a straight blend between
 * them.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace Platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    // The span found has from.time <= time < after->time, so its width is never zero.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin())
        return keys.front().value;
    if (after == keys.end())
        return keys.back().value;
    const Keyframe& from = *(after - 1);
    return Mathf::Lerp(from.value, after->value, Mathf::InverseLerp(from.time, after->time, time));
}

}  // namespace Platform
