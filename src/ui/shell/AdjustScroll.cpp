/*
 * Raises a scroll view's bottom edge by a step that grows as the screen gets narrower, and
 * separately reduces a width and height to a smaller ratio.
 */
#include "ui/shell/AdjustScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace Vellicor {

float AdjustScroll::RaiseFor(float aspect) {
    // Tested from the narrowest up, so the first match wins: 1080 x 2400 is 0.45, misses 0.43 and
    // gets 600; 1080 x 1920 is 0.5625 and gets 450.
    if (aspect <= 0.43f)
        return 800.0f;
    if (aspect <= 0.47f)
        return 600.0f;
    if (aspect <= 0.57f)
        return 450.0f;
    if (aspect <= 0.6f)
        return 400.0f;
    if (aspect <= 0.67f)
        return 200.0f;
    return 0.0f;
}

void AdjustScroll::Awake() {
    rectTransform = GetComponent<Platform::RectTransform>();
    SetRectTransform();
}

void AdjustScroll::SetRectTransform() {
    if (rectTransform == nullptr || Platform::Screen::height() <= 0)
        return;
    // The main camera draws the whole screen: its aspect is the screen's.
    const float aspect = static_cast<float>(Platform::Screen::width()) /
                         static_cast<float>(Platform::Screen::height());
    const Platform::Vector2 min = rectTransform->offsetMin();
    // Adds to the offset already there, so a second call would raise the edge again.
    rectTransform->SetOffsetMin(Platform::Vector2(min.x, min.y + RaiseFor(aspect)));
}

void AdjustScroll::SetMinimizedValue() {
    minimizedWidth = width;
    minimizedHeight = height;
    // A divisor is retried until it no longer fits both: 1920 x 1080 is halved three times to 240
    // x 135, divided by 3 to 80 x 45 and by 5 to 16 x 9, where 9 is not above 2 * 5 and the loop
    // ends.
    while (minimizedWidth > 2.0f * static_cast<float>(dividerCounter) &&
           minimizedHeight > 2.0f * static_cast<float>(dividerCounter)) {
        const auto d = static_cast<float>(dividerCounter);
        if (std::fmod(minimizedWidth, d) == 0.0f && std::fmod(minimizedHeight, d) == 0.0f) {
            minimizedWidth /= d;
            minimizedHeight /= d;
            Platform::Log::Info("mini width: ", minimizedWidth);
            Platform::Log::Info("mini height: ", minimizedHeight);
        } else {
            ++dividerCounter;
        }
    }
    Platform::Log::Info("Width Ratio: ", minimizedWidth, " Height Ration: ", minimizedHeight);
    min = std::min(minimizedWidth, minimizedHeight);
    max = std::max(minimizedWidth, minimizedHeight);
}

}  // namespace Vellicor
