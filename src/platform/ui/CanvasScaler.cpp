/*
 * Works out window pixels per canvas unit, from a fixed factor or from the window's size against a
 * reference.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace Platform {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logs balances opposite ratios: width 2x and height 0.5x at match 0.5 give scale 1,
    // not the 1.25 of a plain average.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace Platform
