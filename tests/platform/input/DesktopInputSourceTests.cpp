// The desktop's keys, mouse and fingers as the game reads them: SDL's events in,
// one snapshot per frame out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/DesktopInputSource.h"

using Platform::DesktopInputSource;
using Platform::InputSnapshot;
using Platform::KeyCode;
using Platform::PointerPhase;
using Platform::TouchPhase;
using Platform::Vector2;

namespace {

// Only the scancode, the direction and the repeat flag are filled in. The tests therefore hang on
// the key's place on the keyboard, not on the symbol a layout gives it.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Coordinates are in window units with y counted down from the top, as SDL reports them. The
// `which` field names the device: 0 stands for an ordinary mouse here, while SDL_TOUCH_MOUSEID
// marks events SDL makes up from a touch.
SDL_Event Button(int x, int y, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives a finger's place as a fraction of the window from 0 to 1, again with y down, so these
// values need another conversion than the mouse's window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class DesktopInput : public ::testing::Test {
  protected:
    // The window is 640 x 360 units over 1280 x 720 pixels, so one unit is two pixels on each
    // axis. The expected positions below rest on this factor.
    DesktopInput() { source.SetWindowSize(640, 360, 1280, 720); }  // a high-density screen
    // Each call stands for the next frame: it hands over a fresh snapshot and moves the frame
    // number on. Calling it just to discard the result still uses up a frame.
    InputSnapshot Sample() {
        InputSnapshot s;
        source.Sample(frame++, s);
        return s;
    }
    // No sample is taken between the events, so a whole list falls between two frames, in list
    // order.
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            source.HandleEvent(e);
    }
    DesktopInputSource source;
    std::int64_t frame = 1;
};

// The held set is indexed by the numeric value of the KeyCode.
bool Held(const InputSnapshot& s, KeyCode k) {
    return s.held.test(static_cast<std::size_t>(k));
}

}  // namespace

TEST_F(DesktopInput, KeysMapByTheirPlaceOnTheKeyboard) {
    const struct {
        SDL_Scancode code;
        KeyCode key;
    } keys[] = {
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_D, KeyCode::D},
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_S, KeyCode::S},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_BACKSPACE, KeyCode::Escape},
        {SDL_SCANCODE_M, KeyCode::Menu},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDL_SCANCODE_F11, KeyCode::F11},
    };
    // Each row leaves the key at rest before the next begins. That matters because two scancodes,
    // Escape and Backspace, give the same KeyCode.
    for (const auto& k : keys) {
        EXPECT_TRUE(source.HandleEvent(Key(k.code, true)));
        const InputSnapshot down = Sample();
        EXPECT_TRUE(Held(down, k.key)) << static_cast<int>(k.code);
        ASSERT_EQ(down.keyEvents.size(), 1u);
        EXPECT_EQ(down.keyEvents[0].key, k.key);
        source.HandleEvent(Key(k.code, false));
        // This sample also takes the key-up event out. Left waiting, it would disturb the next
        // row, which expects exactly one event in its snapshot.
        EXPECT_FALSE(Held(Sample(), k.key));
    }
    EXPECT_FALSE(source.HandleEvent(Key(SDL_SCANCODE_Q, true))) << "not a key the game reads";
}

// A key changes state at most once per snapshot, and further changes wait their turn. Down, repeat
// and up before one frame thus become a down in the first snapshot, an up in the second and
// nothing in the third.
TEST_F(DesktopInput, AKeyTappedBetweenTwoFramesIsHeldInTheFirstAndLetGoInTheNext) {
    Feed({Key(SDL_SCANCODE_SPACE, true), Key(SDL_SCANCODE_SPACE, true, true),
          Key(SDL_SCANCODE_SPACE, false)});
    InputSnapshot s = Sample();
    EXPECT_TRUE(Held(s, KeyCode::Space)) << "a tap shorter than a frame still counts";
    ASSERT_EQ(s.keyEvents.size(), 1u) << "the repeat is no press";
    EXPECT_TRUE(s.keyEvents[0].down);
    s = Sample();
    EXPECT_FALSE(Held(s, KeyCode::Space));
    ASSERT_EQ(s.keyEvents.size(), 1u);
    EXPECT_FALSE(s.keyEvents[0].down);
    EXPECT_TRUE(Sample().keyEvents.empty());

    // Two taps before one frame: the second waits until a frame has seen the
    // key at rest, so each shows as held and then let go.
    Feed({Key(SDL_SCANCODE_LEFT, true), Key(SDL_SCANCODE_LEFT, false), Key(SDL_SCANCODE_LEFT, true),
          Key(SDL_SCANCODE_LEFT, false)});
    // Four changes were fed at once, so they take four frames to come out, one event each.
    for (const bool down : {true, false, true, false}) {
        s = Sample();
        EXPECT_EQ(Held(s, KeyCode::LeftArrow), down);
        ASSERT_EQ(s.keyEvents.size(), 1u);
        EXPECT_EQ(s.keyEvents[0].down, down);
    }
    EXPECT_TRUE(Sample().keyEvents.empty());

    // A key held across frames is held while down and let go at once.
    Feed({Key(SDL_SCANCODE_LEFT, true)});
    // Takes up the press event, so that the next snapshot can show a key that is held without a
    // new event.
    Sample();
    Feed({Key(SDL_SCANCODE_LEFT, true, true)});
    const InputSnapshot held = Sample();
    EXPECT_TRUE(Held(held, KeyCode::LeftArrow));
    EXPECT_TRUE(held.keyEvents.empty()) << "holding is not pressing again";
    // Let go and pressed again before a frame: one frame at rest, then held.
    Feed({Key(SDL_SCANCODE_LEFT, false), Key(SDL_SCANCODE_LEFT, true)});
    // The last snapshot showed the key held, so the release comes out first and the new press one
    // frame later.
    for (const bool down : {false, true}) {
        s = Sample();
        EXPECT_EQ(Held(s, KeyCode::LeftArrow), down);
        ASSERT_EQ(s.keyEvents.size(), 1u);
        EXPECT_EQ(s.keyEvents[0].down, down);
    }
    // With no changes waiting and no release fed, the key simply stays held.
    EXPECT_TRUE(Held(Sample(), KeyCode::LeftArrow));
}

TEST_F(DesktopInput, AMouseDragIsTouchZeroInPixelsFromTheBottomLeft) {
    Feed({Button(100, 300, true)});
    InputSnapshot s = Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, 0);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
    // x is 100 * 2 = 200. The flip counts from the last row, 359: (359 - 300) * 2 = 118.
    EXPECT_EQ(s.touches[0].position, Vector2(200, 118)) << "window units doubled, y flipped";
    EXPECT_TRUE(s.mouseHeld);
    ASSERT_EQ(s.pointerEvents.size(), 1u);
    EXPECT_EQ(s.pointerEvents[0].phase, PointerPhase::Down);

    // The two moves fold into one touch at the last place, (359 - 200) * 2 = 318, while the
    // pointer events keep both.
    Feed({Motion(100, 250), Motion(100, 200)});
    s = Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches[0].position, Vector2(200, 318));
    EXPECT_EQ(s.pointerEvents.size(), 2u) << "every move, in order";
    // Nothing was fed since, but the button is still down, so the touch goes on as stationary.
    // Using at() makes an empty list throw instead of being read out of bounds.
    EXPECT_EQ(Sample().touches.at(0).phase, TouchPhase::Stationary);

    Feed({Button(100, 200, false)});
    s = Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(s.mouseHeld);
    // An ended touch is reported for one frame and then leaves the list.
    EXPECT_TRUE(Sample().touches.empty());

    Feed({Motion(10, 10)});
    s = Sample();
    EXPECT_TRUE(s.touches.empty()) << "a move with no button is no drag";
    // The mouse position follows the motion even with no button down: y is (359 - 10) * 2 = 698.
    EXPECT_EQ(s.mousePosition, Vector2(20, 698));
}

// The release waits one frame, as it does for a tapped key, so game code that polls once per frame
// gets to see both the beginning and the end.
TEST_F(DesktopInput, AClickWithinOneFrameStillBeginsBeforeItEnds) {
    Feed({Button(50, 50, true), Button(50, 50, false)});
    InputSnapshot s = Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(s.mouseHeld) << "the press is seen for one frame";
    s = Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(s.mouseHeld);
}

TEST_F(DesktopInput, FingersGetTheLowestFreeIdsAndMadeUpMouseEventsAreIgnored) {
    // The made-up mouse press arrives between two real fingers. If it were taken, it would set
    // mouseHeld or add a third touch for a finger already counted.
    Feed({Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f), Button(160, 180, true, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f)});
    InputSnapshot s = Sample();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].fingerId, 0);
    // Fractions scale by the pixel size: x is 0.25 * 1280 = 320 and y is (1 - 0.5) * 720 = 360.
    EXPECT_EQ(s.touches[0].position, Vector2(320, 360));
    EXPECT_EQ(s.touches[1].fingerId, 1);
    EXPECT_FALSE(s.mouseHeld);

    Feed({Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f)});
    // The snapshot that reports the end still carries the finger. Its id 0 is free for the next
    // finger after that, while finger 42 keeps id 1.
    EXPECT_EQ(Sample().touches.at(0).phase, TouchPhase::Ended);
    Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    s = Sample();
    ASSERT_EQ(s.touches.size(), 2u);
    // The new finger has id 0 but stands second, behind the one still down. The place in the list
    // is therefore not the finger id, and code that follows a finger must compare fingerId.
    EXPECT_EQ(s.touches[1].fingerId, 0) << "the freed id is taken again";
}

TEST_F(DesktopInput, LosingFocusLetsGoOfEverything) {
    Feed({Key(SDL_SCANCODE_RIGHT, true), Button(10, 10, true)});
    // One frame sees both presses first, so the snapshot after ReleaseAll has just the releases to
    // report.
    Sample();
    // No key-up or button-up event is fed here. ReleaseAll alone must make the next snapshot show
    // the usual endings, a key-up event and an ended touch, so the game needs no special case for
    // lost focus.
    source.ReleaseAll();
    const InputSnapshot s = Sample();
    EXPECT_FALSE(Held(s, KeyCode::RightArrow));
    ASSERT_EQ(s.keyEvents.size(), 1u);
    EXPECT_FALSE(s.keyEvents[0].down);
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(s.mouseHeld);
}
