#pragma once

#include "platform/core/Component.h"

namespace Platform {
class RectTransform;
}

namespace Vellicor {

/*
 * On a scroll view: raises the view's bottom edge on tall, narrow screens,
 * once, as it is made, by the screen's aspect ratio (width / height). A
 * landscape screen adds nothing.
 */
class AdjustScroll : public Platform::Component {
  public:
    Platform::RectTransform* rectTransform = nullptr;
    // For SetMinimizedValue only.
    float width = 0.0f;
    float height = 0.0f;
    int dividerCounter = 2;
    float minimizedWidth = 0.0f;
    float minimizedHeight = 0.0f;
    float min = 0.0f;
    float max = 0.0f;

    // What the bottom edge rises by at an aspect ratio.
    static float RaiseFor(float aspect);

    void Awake() override;
    void SetRectTransform();
    // Reduces width and height by their common divisors and logs the ratio.
    void SetMinimizedValue();
};

}  // namespace Vellicor
