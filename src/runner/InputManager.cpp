/*
 * Polls touch, axes and buttons every frame and raises static events for whoever has subscribed. A
 * touch gesture lives across frames in the start position, duration and distance fields: it opens
 * when a touch begins, is tested for a swipe while it lasts, and ends as a swipe, a tap or
 * nothing. Axis input goes through four latches instead. Being static, the events outlast the
 * component unless cleared, so Awake empties the swipe and tap events, and listeners must
 * subscribe to those after it has run.
 */
#include "runner/InputManager.h"

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "services/RaterController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

using Platform::Input;
using Platform::KeyCode;
using Platform::TouchPhase;

void InputManager::Awake() {
    ResetEvents();
}

void InputManager::OnDestroy() {
    ResetEvents();
    BackEvent.RemoveAll();
}

void InputManager::Update() {
    TouchInput();

    // Each direction has its own latch. A stick thrown straight from left to right, with no zero
    // reading between, still fires the right swipe, but a second left then stays silent until the
    // axis has read zero.
    if (Input::GetAxisRaw("Horizontal") < 0 && !leftAxisKeyPressed) {
        leftAxisKeyPressed = true;
        OnSwipeLeft();
    }
    if (Input::GetAxisRaw("Horizontal") > 0 && !rightAxisKeyPressed) {
        rightAxisKeyPressed = true;
        OnSwipeRight();
    }
    if (Input::GetAxisRaw("Vertical") < 0 && !downAxisKeyPressed) {
        downAxisKeyPressed = true;
        OnSwipeDown();
    }
    if (Input::GetAxisRaw("Vertical") > 0 && !upAxisKeyPressed) {
        upAxisKeyPressed = true;
        OnSwipeUp();
    }
    // A held key fires once; only a return to rest re-arms it.
    if (Input::GetAxisRaw("Horizontal") == 0 && (leftAxisKeyPressed || rightAxisKeyPressed)) {
        leftAxisKeyPressed = false;
        rightAxisKeyPressed = false;
    }
    if (Input::GetAxisRaw("Vertical") == 0 && (upAxisKeyPressed || downAxisKeyPressed)) {
        upAxisKeyPressed = false;
        downAxisKeyPressed = false;
    }

    // One press of the button counts as a double tap for the runner.
    if (Input::GetButtonDown("Tap")) {
        OnTap();
        OnTap();
    }
    if (Input::GetKeyDown(KeyCode::Escape))
        OnBackButton();
}

void InputManager::ReadSwipe() {
    // On a screen 1000 pixels wide, a drag of 30 right and 10 up gives (0.03, 0.01), which is
    // longer than the default 0.02, and x outweighs y, so it is a right swipe. An exact diagonal
    // counts as horizontal.
    if (touchDistance.magnitude() > validSwipeFactor && touchDuration < validSlideDuration) {
        if (Platform::Mathf::Abs(touchDistance.x) >= Platform::Mathf::Abs(touchDistance.y)) {
            if (touchDistance.x > 0) {
                OnSwipeRight();
            } else {
                OnSwipeLeft();
            }
        } else if (touchDistance.y > 0) {
            OnSwipeUp();
        } else {
            OnSwipeDown();
        }
        // Closes the gesture while the finger may still be down, so one drag gives one swipe.
        // touchDistance keeps its value, which is above the default tap limit, so lifting the
        // finger adds no tap.
        hasTouched = false;
    }
}

void InputManager::TouchInput() {
    if (Input::touchCount() != 1)
        return;
    const Platform::Touch touch = Input::GetTouch(0);
    if (hasTouched) {
        touchDuration += Platform::Time::deltaTime();
        // Both axes are divided by the width, so x and y stay comparable in ReadSwipe whatever the
        // screen's shape.
        touchDistance =
            (touch.position - initialTouchPosition) / static_cast<float>(Platform::Screen::width());
        ReadSwipe();
    }
    if (touch.phase == TouchPhase::Began) {
        initialTouchPosition = touch.position;
        touchDuration = 0.0f;
        touchDistance = Platform::Vector2::zero;
        hasTouched = true;
    } else if (touch.phase == TouchPhase::Ended) {
        hasTouched = false;
        // With the defaults, a drag of 0.015 is neither a tap nor a swipe, and neither is a touch
        // held for a second or more.
        if (touchDuration < validTapDuration && touchDistance.magnitude() < validTapFactor)
            OnTap();
    }
}

void InputManager::CheckInput() {
    TouchInput();
}

void InputManager::MouseInput() {
    if (hasTouched) {
        touchDuration += Platform::Time::deltaTime();
        touchDistance = (Input::mousePosition() - initialTouchPosition) /
                        static_cast<float>(Platform::Screen::height());
        ReadSwipe();
    }
    if (Input::GetMouseButtonDown(0)) {
        initialTouchPosition = Input::mousePosition();
        touchDuration = 0.0f;
        touchDistance = Platform::Vector2::zero;
        hasTouched = true;
    } else if (Input::GetMouseButtonUp(0)) {
        hasTouched = false;
        if (touchDuration < validTapDuration && touchDistance.magnitude() < validTapFactor)
            OnTap();
    }
}

void InputManager::SubscribeSingleMethodToBackButton(std::function<void(bool)> handler) {
    BackEvent.RemoveAll();
    BackEvent.Add(std::move(handler));
}

void InputManager::UnsubscribeAllFromBackButton() {
    BackEvent.RemoveAll();
}

// The back event is left out, so a handler set before Awake survives it; OnDestroy clears that one
// itself.
void InputManager::ResetEvents() {
    // Kept with room for their listeners, which come and go with every run.
    for (Platform::Event<>* e :
         {&SwipeLeftEvent, &SwipeRightEvent, &SwipeUpEvent, &SwipeDownEvent, &TapEvent}) {
        e->RemoveAll();
        e->Reserve(4);
    }
}

void InputManager::OnSwipeLeft() {
    if (!SwipeLeftEvent.empty())
        SwipeLeftEvent.Invoke();
}
void InputManager::OnSwipeRight() {
    if (!SwipeRightEvent.empty())
        SwipeRightEvent.Invoke();
}
void InputManager::OnSwipeUp() {
    if (!SwipeUpEvent.empty())
        SwipeUpEvent.Invoke();
}
void InputManager::OnSwipeDown() {
    if (!SwipeDownEvent.empty())
        SwipeDownEvent.Invoke();
}
void InputManager::OnTap() {
    if (!TapEvent.empty())
        TapEvent.Invoke();
}

// While either popup shows, the press is dropped but the handler stays subscribed for the next
// one.
void InputManager::OnBackButton() {
    if (UIManager::GiftPopupShowing() || RaterController::RateShowing())
        return;
    if (!BackEvent.empty())
        BackEvent.Invoke(false);
    // A screen's handler serves one press; the screen subscribes again when shown.
    BackEvent.RemoveAll();
}

namespace {
void LogSubscribers(const char* heading, int count) {
    Platform::Log::Info(heading);
    for (int i = 0; i < count; ++i) {
        Platform::Log::Info("handler ", i + 1, " is subscribed from its receiver");
    }
}
}  // namespace

void InputManager::SubscribeTestEvents() {
    SwipeLeftEvent.Add(&TestSwipeLeft);
    SwipeRightEvent.Add(&TestSwipeRight);
    SwipeDownEvent.Add(&TestSwipeDown);
    SwipeUpEvent.Add(&TestSwipeUp);
    TapEvent.Add(&TestTap);
}

// The count includes this handler itself, so a lone test subscription logs one line under the
// heading.
void InputManager::TestSwipeLeft() {
    LogSubscribers("Swipe Left Event Called. Subscribed Methods Are: ", SwipeLeftEvent.Count());
}
void InputManager::TestSwipeRight() {
    LogSubscribers("Swipe Right Event Called. Subscribed Methods Are: ", SwipeRightEvent.Count());
}
void InputManager::TestSwipeUp() {
    LogSubscribers("Swipe Up Event Called. Subscribed Methods Are: ", SwipeUpEvent.Count());
}
void InputManager::TestSwipeDown() {
    LogSubscribers("Swipe Down Event Called. Subscribed Methods Are: ", SwipeDownEvent.Count());
}
void InputManager::TestTap() {
    LogSubscribers("Tap Event Called. Subscribed Methods Are: ", TapEvent.Count());
}

}  // namespace Vellicor
