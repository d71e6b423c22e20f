#pragma once

#include "platform/math/Vector2.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in pixels from the bottom left corner (y grows upward).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Platform
