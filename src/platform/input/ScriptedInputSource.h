#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/InputSource.h"

namespace Platform {

// A timeline of inputs by frame number, for tests and demos. Keys stay held from
// the frame they are pressed until the frame they are released, and each change
// is also reported as a key event, so a press and a release given for one frame
// are both seen. Touches, pointer events and scrolling are reported in the
// frames they are given for.
class ScriptedInputSource : public InputSource {
  public:
    void Press(std::int64_t frame, KeyCode key);
    void Release(std::int64_t frame, KeyCode key);
    // Pressed in `frame`, released `frames` frames later.
    void Tap(std::int64_t frame, KeyCode key, std::int64_t frames = 1);
    void AddTouch(std::int64_t frame, Touch touch);
    // One finger from `from` to `to`, moving in equal steps: Began in `frame`,
    // Moved in the next `frames` frames, Ended in the one after.
    void Swipe(std::int64_t frame, Vector2 from, Vector2 to, int frames, int fingerId = 0);
    void AddPointer(std::int64_t frame, PointerEvent event);
    // A pointer going down and up at one place within `frame`.
    void Click(std::int64_t frame, Vector2 position, int pointerId = 0);
    // Wheel notches in `frame`, positive away from the user.
    void Scroll(std::int64_t frame, float delta);
    void Clear();

    void Sample(std::int64_t frame, InputSnapshot& snapshot) override;

  private:
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    std::map<std::int64_t, std::vector<KeyChange>> keyChanges_;
    std::map<std::int64_t, std::vector<Touch>> touches_;
    std::map<std::int64_t, std::vector<PointerEvent>> pointers_;
    std::map<std::int64_t, float> scrolls_;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held_;
};

}  // namespace Platform
