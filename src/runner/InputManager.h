#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

namespace Vellicor {

/*
 * Turns touches and keys into the game's six class-wide events: a one-finger
 * swipe or a direction key becomes one of the four swipes, a short touch or the
 * button "Tap" a tap, the Escape (Android back) key the back event. It knows
 * nothing of the runner; whoever subscribes decides what an event does.
 */
class InputManager : public Platform::Component {
  public:
    static inline Platform::Event<bool> BackEvent;
    static inline Platform::Event<> SwipeLeftEvent;
    static inline Platform::Event<> SwipeRightEvent;
    static inline Platform::Event<> SwipeUpEvent;
    static inline Platform::Event<> SwipeDownEvent;
    static inline Platform::Event<> TapEvent;

    float validTapFactor = 0.01f;    // in screen widths
    float validSwipeFactor = 0.02f;  // in screen widths
    Platform::Vector2 initialTouchPosition;
    Platform::Vector2 touchDistance;
    float touchDuration = 0.0f;
    bool hasTouched = false;
    float validSlideDuration = 1.0f;
    float validTapDuration = 1.0f;
    bool leftAxisKeyPressed = false;
    bool rightAxisKeyPressed = false;
    bool upAxisKeyPressed = false;
    bool downAxisKeyPressed = false;

    void Awake() override;
    void Update() override;
    // The class-wide events go with the manager that raises them: a restart
    // of the application builds a new one, and no handler of an object gone
    // with the old scene may be left to call.
    void OnDestroy() override;

    // The back event keeps one subscriber at a time.
    static void SubscribeSingleMethodToBackButton(std::function<void(bool)> handler);
    template <class T>
    static void SubscribeSingleMethodToBackButton(T* receiver, void (T::*handler)(bool)) {
        BackEvent.RemoveAll();
        BackEvent.Add(receiver, handler);
    }
    static void UnsubscribeAllFromBackButton();
    static void ResetEvents();

    static void OnSwipeLeft();
    static void OnSwipeRight();
    static void OnSwipeUp();
    static void OnSwipeDown();
    static void OnTap();
    static void OnBackButton();

    void TouchInput();
    void CheckInput();
    // A mouse form of the gesture reader that nothing uses.
    void MouseInput();

    // Developer aids that nothing uses: log each event's subscribers when raised.
    static void SubscribeTestEvents();

  private:
    void ReadSwipe();
    static void TestSwipeLeft();
    static void TestSwipeRight();
    static void TestSwipeUp();
    static void TestSwipeDown();
    static void TestTap();
};

}  // namespace Vellicor
