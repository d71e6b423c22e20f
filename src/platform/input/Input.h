#pragma once

#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"

namespace Platform {

class InputModule;
class World;

/*
 * The input the game reads, on the current world: a facade over that world's
 * InputModule, so game code asks `Input::GetKeyDown(...)` wherever it is. A
 * world without input reports nothing.
 * Axes: "Horizontal" is -1 with Left or A held, 1 with Right or D, 0 with both or
 * neither; "Vertical" likewise with Down/S and Up/W. Button "Tap": Space.
 */
class Input {
  public:
    // Gives the world its input module (made on first use) and has it sample
    // `source` at the start of each frame; a null source reports nothing.
    static void Attach(World& world, InputSource* source);
    // Stops sampling a source; the world reports nothing from the next frame.
    static void Detach(World& world);
    // The world's input module, made and handed to the world on first use.
    static InputModule& Of(World& world);
    // The source of the current world's input.
    static void SetSource(InputSource* source);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static float GetAxisRaw(std::string_view axis);
    // Virtual buttons by name: "Tap".
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);

    static int touchCount() { return static_cast<int>(Now().touches.size()); }
    static Touch GetTouch(int index);
    static Vector2 mousePosition() { return Now().mousePosition; }
    static bool GetMouseButton(int button) { return button == 0 && Now().mouseHeld; }
    static bool GetMouseButtonDown(int button) {
        return button == 0 && Now().mouseHeld && !Before().mouseHeld;
    }
    static bool GetMouseButtonUp(int button) {
        return button == 0 && !Now().mouseHeld && Before().mouseHeld;
    }

    // This frame's events, in order (see InputSnapshot).
    static const std::vector<KeyEvent>& keyEvents() { return Now().keyEvents; }
    static const std::vector<PointerEvent>& pointerEvents() { return Now().pointerEvents; }
    static const std::vector<NavigationAction>& navigationActions() { return Now().navigation; }
    static float scrollDelta() { return Now().scrollDelta; }

    // Samples the current world's input now (its world does this each frame).
    static void Sample(std::int64_t frame);
    // Forgets the current world's input, held keys included.
    static void Reset();

  private:
    friend class InputModule;
    // The current world's module, or null; kept between calls, since the game
    // asks many times a frame.
    static InputModule* Current();
    static const InputSnapshot& Now();
    static const InputSnapshot& Before();
    static void ModuleGone(const InputModule* module);

    static inline const World* cachedWorld_ = nullptr;
    static inline InputModule* cachedModule_ = nullptr;
};

}  // namespace Platform
