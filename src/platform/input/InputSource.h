#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Platform {

// What the input devices report for one frame.
struct InputSnapshot {
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    bool mouseHeld = false;
};

// Where input comes from: the desktop, a script, or nothing. Asked once at the
// start of every frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Sample(std::int64_t frame, InputSnapshot& snapshot) = 0;
};

}  // namespace Platform
