#pragma once

#include <string_view>

#include "platform/input/InputSource.h"

namespace Platform {

class World;

/*
 * The input the game reads in a frame. Sampled once at the start of every frame
 * (before any component steps), so went-down and went-up flags hold for exactly
 * that frame, whoever asks.
 * Axes: "Horizontal" is -1 with Left or A held, 1 with Right or D, 0 with both or
 * neither; "Vertical" likewise with Down/S and Up/W. Button "Tap": Space.
 */
class Input {
  public:
    // Samples `source` at the start of each of the world's frames; a null source
    // reports nothing.
    static void Attach(World& world, InputSource* source);
    static void Detach(World& world);
    static void SetSource(InputSource* source) { source_ = source; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static float GetAxisRaw(std::string_view axis);
    // Virtual buttons by name: "Tap".
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);

    static int touchCount() { return static_cast<int>(current_.touches.size()); }
    static Touch GetTouch(int index);
    static Vector2 mousePosition() { return current_.mousePosition; }
    static bool GetMouseButton(int button) { return button == 0 && current_.mouseHeld; }
    static bool GetMouseButtonDown(int button) {
        return button == 0 && current_.mouseHeld && !previous_.mouseHeld;
    }
    static bool GetMouseButtonUp(int button) {
        return button == 0 && !current_.mouseHeld && previous_.mouseHeld;
    }

    // This frame's events, in order (see InputSnapshot).
    static const std::vector<KeyEvent>& keyEvents() { return current_.keyEvents; }
    static const std::vector<PointerEvent>& pointerEvents() { return current_.pointerEvents; }
    static const std::vector<NavigationAction>& navigationActions() { return current_.navigation; }
    static float scrollDelta() { return current_.scrollDelta; }

    // Takes this frame's input from the source (the world does this each frame).
    static void Sample(std::int64_t frame);
    // Forgets all input, held keys included.
    static void Reset();

  private:
    static bool Held(const InputSnapshot& s, KeyCode key) {
        return s.held.test(static_cast<std::size_t>(key));
    }
    static bool HasEvent(KeyCode key, bool down);
    static inline InputSource* source_ = nullptr;
    static inline InputSnapshot current_{};
    static inline InputSnapshot previous_{};
};

}  // namespace Platform
