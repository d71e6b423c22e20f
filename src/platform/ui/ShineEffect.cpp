/*
 * Adds one rounded rectangle to the draw list of the image it sits on, placed purely from the time
 * since OnEnable, so switching it off and on restarts the sweep.
 */
#include "platform/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace Platform {

void ShineEffect::OnEnable() {
    startTime_ = Time::time();
}

void ShineEffect::Emit(const UIEmitContext& image) const {
    const float cycle = sweepSeconds + restSeconds;
    if (sweepSeconds <= 0.0f || cycle <= 0.0f)
        return;
    const float t = std::fmod(std::max(0.0f, Time::time() - startTime_), cycle);
    if (t >= sweepSeconds)
        return;
    const Rect& r = image.localRect;
    const float band = r.width * bandWidth;
    // The band starts wholly left of the image and ends wholly right of it: with width 100 and
    // band 25, halfway gives -25 + 125 * 0.5 = 37.5 from the left edge.
    const float left = r.x - band + (r.width + band) * (t / sweepSeconds);
    const Rect lit = Intersection(Rect(left, r.y, band, r.height), r);
    if (lit.width <= 0.0f)
        return;
    UIEmitContext bandContext = image;
    bandContext.localRect = lit;
    UIDrawItem item = bandContext.Frame(UIDrawKind::RoundedRect);
    item.color = color;
    image.items.push_back(item);
}

}  // namespace Platform
