/*
 * Turns the first touch into a direction: the press point is kept when the touch begins, and when
 * it ends the line from there to the release point is cut to length one. Update polls the touch
 * once per frame, and the result stays in the component's own fields.
 */
#include "runner/PlayerInputManager.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Vector3.h"

namespace Vellicor {

using Platform::Input;
using Platform::Vector2;
using Platform::Vector3;

// A check of the vector arithmetic, left in from the reader's first days.
void PlayerInputManager::Start() {
    const Vector3 one = Vector3::one;
    const Vector3 back = -2.0f * one + one;
    Platform::Log::Error(Vector3::Distance(one, 2.0f * one));
    Platform::Log::Error(back.magnitude());
    Platform::Log::Error(back.sqrMagnitude());
}

void PlayerInputManager::Update() {
    TouchSwipe();
}

void PlayerInputManager::PlayerInput() {
    TouchSwipe();
}

void PlayerInputManager::TouchSwipe() {
    // With no finger down there is no touch 0 to read.
    if (Input::touchCount() < 1)
        return;
    const Platform::Touch touch = Input::GetTouch(0);
    if (touch.phase == Platform::TouchPhase::Began) {
        Press(touch.position);
    } else if (touch.phase == Platform::TouchPhase::Ended) {
        Release(touch.position);
    }
}

void PlayerInputManager::MouseSwipe() {
    if (Input::GetMouseButtonDown(0)) {
        Press(Input::mousePosition());
    } else if (Input::GetMouseButtonUp(0)) {
        Release(Input::mousePosition());
    }
}

void PlayerInputManager::ProcessInput(Vector2 /*swipe*/) {}

void PlayerInputManager::Press(Vector2 at) {
    firstPressPos = at;
}

void PlayerInputManager::Release(Vector2 at) {
    secondPressPos = at;
    // Only the direction survives: a press at (100, 200) released at (400, 600) gives (0.6, 0.8),
    // whatever the distance.
    currentSwipe = (secondPressPos - firstPressPos).normalized();
}

}  // namespace Vellicor
