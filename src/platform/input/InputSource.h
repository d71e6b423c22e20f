#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Platform {

// A key going down or up, in the order the device reported it. A press and
// release between two samples gives both events, so no press is lost.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// A mouse button or a finger, in window pixels from the bottom left corner
// (y grows upward, like touches). Id 0 is the mouse or the first finger.
struct PointerEvent {
    int id = 0;
    Vector2 position;
    PointerPhase phase = PointerPhase::Down;
};

// What the interface's focus navigation reads: the arrows move the selection,
// Tab moves it on to the next control in reading order, Return, Enter and the
// remote's centre submit, Escape cancels.
enum class NavigationAction : std::uint8_t {
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Next,
    Submit,
    Cancel
};

// What the input devices report for one frame.
struct InputSnapshot {
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    bool mouseHeld = false;
    std::vector<KeyEvent> keyEvents;
    std::vector<PointerEvent> pointerEvents;
    std::vector<NavigationAction> navigation;
    float scrollDelta = 0.0f;  // wheel notches, positive away from the user
};

// Where input comes from: the desktop, a script, or nothing. Asked once at the
// start of every frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Sample(std::int64_t frame, InputSnapshot& snapshot) = 0;
};

}  // namespace Platform
