#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Vellicor {

/*
 * An early swipe reader that no scene uses (InputManager reads the player's
 * input). It raises no events and knows no thresholds, time limits, axes or
 * keys: when a touch ends it keeps the unit direction from where the touch
 * began, and nothing reads it.
 */
class PlayerInputManager : public Platform::Component {
  public:
    float sensitivity = 0.0f;  // not used
    Platform::Vector2 firstPressPos;
    Platform::Vector2 secondPressPos;
    Platform::Vector2 currentSwipe;

    void Start() override;
    void Update() override;

    // The same as the per-frame step; nothing calls it.
    void PlayerInput();
    void TouchSwipe();
    // The same with the mouse's first button; nothing calls it.
    void MouseSwipe();
    // Does nothing; nothing calls it.
    void ProcessInput(Platform::Vector2 swipe);

  private:
    void Press(Platform::Vector2 at);
    void Release(Platform::Vector2 at);
};

}  // namespace Vellicor
