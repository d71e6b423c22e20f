// Touches and keys into the input manager's swipe and tap events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/app/Screen.h"
#include "platform/core/World.h"
#include "platform/input/DesktopInputSource.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "runner/InputManager.h"

using Platform::KeyCode;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;
using Vellicor::InputManager;

namespace {

// Each raised event as "<name>@<frame>".
class InputScene {
  public:
    // Input from `source`, or from the scripted source `input` when none is given.
    explicit InputScene(Platform::InputSource* source = nullptr) {
        Platform::Screen::SetResolution(1080, 1920);
        Platform::Input::Attach(world, source != nullptr ? source : &input);
        manager = world.CreateGameObject("Input Manager")->AddComponent<InputManager>();
        Listen(InputManager::SwipeLeftEvent, "left");
        Listen(InputManager::SwipeRightEvent, "right");
        Listen(InputManager::SwipeUpEvent, "up");
        Listen(InputManager::SwipeDownEvent, "down");
        Listen(InputManager::TapEvent, "tap");
    }
    ~InputScene() {
        InputManager::ResetEvents();
        Platform::Input::Detach(world);
    }
    void Listen(Platform::Event<>& e, std::string name) {
        e.Add([this, name] { events.push_back(name + "@" + std::to_string(world.frameCount())); });
    }
    void Finger(std::int64_t frame, float x, float y, TouchPhase phase, int id = 0) {
        input.AddTouch(frame, Touch{id, Vector2(x, y), phase});
    }
    void RunTo(std::int64_t frame) {
        while (world.frameCount() < frame)
            world.Step();
    }

    Platform::World world;
    Platform::ScriptedInputSource input;
    InputManager* manager = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

struct Gesture {
    const char* name;
    std::vector<std::pair<float, float>> path;  // one position per frame from frame 1
    int holdFramesBeforeLift;                   // frames the finger rests at the end
    Events expected;
};

class Gestures : public ::testing::TestWithParam<Gesture> {};

TEST_P(Gestures, OneFingerGivesTheEventsOfItsPath) {
    const Gesture& g = GetParam();
    InputScene s;
    std::int64_t frame = 1;
    const float x0 = 500.0f, y0 = 900.0f;
    for (std::size_t i = 0; i < g.path.size(); ++i, ++frame) {
        const TouchPhase phase = i == 0 ? TouchPhase::Began : TouchPhase::Moved;
        s.Finger(frame, x0 + g.path[i].first, y0 + g.path[i].second, phase);
    }
    for (int i = 0; i < g.holdFramesBeforeLift; ++i, ++frame) {
        s.Finger(frame, x0 + g.path.back().first, y0 + g.path.back().second,
                 TouchPhase::Stationary);
    }
    s.Finger(frame, x0 + g.path.back().first, y0 + g.path.back().second, TouchPhase::Ended);
    s.RunTo(frame + 2);
    EXPECT_EQ(s.events, g.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gestures,
    ::testing::Values(
        // 0.02 screen widths is 21.6 px: the swipe fires in the first frame past it,
        // while the finger is still down, and the lift adds nothing.
        Gesture{
            "SwipeRightWhileDown", {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, 5, {"right@4"}},
        Gesture{"SwipeLeft", {{0, 0}, {-15, 2}, {-30, 4}}, 0, {"left@3"}},
        Gesture{"SwipeUpInWidths", {{0, 0}, {0, 12}, {0, 24}}, 0, {"up@3"}},
        Gesture{"SwipeDown", {{0, 0}, {3, -33}}, 0, {"down@2"}},
        Gesture{"DiagonalEqualIsHorizontal", {{0, 0}, {-20, 20}}, 0, {"left@2"}},
        Gesture{"DiagonalLargerVertical", {{0, 0}, {15, 20}}, 0, {"up@2"}},
        Gesture{"ShortTouchIsATap", {{0, 0}}, 10, {"tap@12"}},
        Gesture{"SmallWobbleIsATap", {{0, 0}, {5, 0}}, 0, {"tap@3"}},
        // 0.015 widths: too far for a tap, too short for a swipe.
        Gesture{"InBetweenGivesNothing", {{0, 0}, {16, 0}}, 10, {}},
        // Held 1.2 s without travelling: no tap.
        Gesture{"HeldTooLongForATap", {{0, 0}}, 72, {}}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST(Gestures, SlowSwipeAfterTheTimeLimitGivesNothing) {
    InputScene s;
    s.Finger(1, 500, 900, TouchPhase::Began);
    for (int f = 2; f <= 70; ++f)
        s.Finger(f, 500, 900, TouchPhase::Stationary);
    s.Finger(71, 560, 900, TouchPhase::Moved);  // far past the threshold, but after 1 s
    s.Finger(72, 560, 900, TouchPhase::Ended);
    s.RunTo(74);
    EXPECT_TRUE(s.events.empty());
}

TEST(Gestures, TwoFingersChangeNothingUntilOneRemains) {
    InputScene s;
    s.Finger(1, 500, 900, TouchPhase::Began);
    for (int f = 2; f <= 4; ++f) {  // a second finger: nothing is read
        s.Finger(f, 560, 900, TouchPhase::Moved);
        s.Finger(f, 100, 100, TouchPhase::Stationary, 1);
    }
    s.Finger(5, 502, 900, TouchPhase::Moved);  // one finger again, near the start
    s.Finger(6, 502, 900, TouchPhase::Ended);
    s.RunTo(8);
    EXPECT_EQ(s.events, (Events{"tap@6"})) << "the open gesture survived the second finger";
}

TEST(AxisKeys, AHeldKeyFiresOnceAndAgainOnlyAfterTheAxisRests) {
    InputScene s;
    s.input.Press(2, KeyCode::LeftArrow);
    s.input.Release(12, KeyCode::LeftArrow);
    s.input.Press(14, KeyCode::A);  // the same axis from another key
    s.input.Release(16, KeyCode::A);
    s.input.Press(18, KeyCode::UpArrow);
    s.input.Press(19, KeyCode::S);  // up and down together: the axis rests, re-arming
    s.input.Release(20, KeyCode::UpArrow);
    s.RunTo(22);
    EXPECT_EQ(s.events, (Events{"left@2", "left@14", "up@18", "down@20"}));
}

TEST(AxisKeys, FromLeftToRightWithoutRestFiresRightOnceThenNothing) {
    InputScene s;
    s.input.Press(2, KeyCode::LeftArrow);
    s.input.Release(5, KeyCode::LeftArrow);
    s.input.Press(5, KeyCode::RightArrow);
    s.input.Release(8, KeyCode::RightArrow);
    s.input.Press(8, KeyCode::LeftArrow);  // back to left, still without a rest
    s.input.Release(11, KeyCode::LeftArrow);
    s.input.Press(13, KeyCode::LeftArrow);
    s.RunTo(15);
    EXPECT_EQ(s.events, (Events{"left@2", "right@5", "left@13"}));
}

// Keys tapped on the keyboard between two frames, down and up before the frame
// samples them: each tap moves the runner once, as a held key does.
TEST(AxisKeys, AKeyTappedBetweenTwoFramesFiresItsSwipe) {
    Platform::DesktopInputSource keyboard;
    InputScene s(&keyboard);
    auto tap = [&](SDL_Scancode code) {
        for (const bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = code;
            keyboard.HandleEvent(e);
        }
    };
    s.RunTo(1);
    tap(SDL_SCANCODE_LEFT);
    s.RunTo(3);
    tap(SDL_SCANCODE_UP);
    tap(SDL_SCANCODE_D);  // two keys in one frame: both
    s.RunTo(5);
    tap(SDL_SCANCODE_LEFT);
    tap(SDL_SCANCODE_LEFT);  // twice before a frame: twice, a frame apart
    s.RunTo(6);
    tap(SDL_SCANCODE_SPACE);
    s.RunTo(10);
    EXPECT_EQ(s.events,
              (Events{"left@2", "right@4", "up@4", "left@6", "tap@7", "tap@7", "left@8"}));
}

TEST(TapButton, OnePressRaisesTheTapEventTwice) {
    InputScene s;
    s.input.Tap(3, KeyCode::Space, 5);
    s.RunTo(10);
    EXPECT_EQ(s.events, (Events{"tap@3", "tap@3"}));
}

TEST(InputEvents, RaisingWithoutSubscribersDoesNothingCreationEmptiesTheSwipesAndTheEndAll) {
    InputManager::ResetEvents();
    EXPECT_NO_THROW(InputManager::OnSwipeLeft());
    int backs = 0;
    InputManager::SubscribeSingleMethodToBackButton([&](bool) { ++backs; });
    InputManager::TapEvent.Add([] {});
    {
        Platform::World world;
        world.CreateGameObject("Input Manager")->AddComponent<InputManager>();
        EXPECT_EQ(InputManager::TapEvent.Count(), 0);
        EXPECT_EQ(InputManager::BackEvent.Count(), 1) << "the back event keeps its subscriber";
        InputManager::OnBackButton();
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(InputManager::BackEvent.Count(), 0) << "one press per subscription";
        InputManager::OnBackButton();  // nothing subscribed: nothing raised
        EXPECT_EQ(backs, 1);

        // The manager's end takes every handler along: a restart of the game
        // leaves none of an object gone with the old scene.
        InputManager::SubscribeSingleMethodToBackButton([&](bool) { ++backs; });
        InputManager::TapEvent.Add([] {});
    }
    EXPECT_EQ(InputManager::BackEvent.Count(), 0);
    EXPECT_EQ(InputManager::TapEvent.Count(), 0);
}
