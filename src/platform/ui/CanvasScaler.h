#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

// How a root canvas's units map to window pixels. With ScaleWithScreenSize the
// canvas is as big as `referenceResolution` would be, scaled by the window's
// width (match 0), its height (match 1) or a blend of the two in log space.
class CanvasScaler final : public UIBehaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // Pixels per canvas unit; a degenerate window or reference gives 1.
    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace Platform
