// The world's input: key events within one frame, navigation actions, pointer
// and scroll scripting, and input that belongs to its world.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInputSource.h"

using Platform::Input;
using Platform::KeyCode;
using Platform::NavigationAction;
using Platform::PointerEvent;
using Platform::PointerPhase;
using Platform::ScriptedInputSource;
using Platform::Vector2;
using Platform::World;

namespace {

// What the game sees of one key in the current frame.
struct KeyState {
    // The three flags are independent: a key tapped within one frame is down and up but no longer
    // held, {false, true, true}. The defaulted comparison covers all three, so one EXPECT_EQ
    // checks the whole state.
    bool held, down, up;
    bool operator==(const KeyState&) const = default;
};

// Input's functions are static and answer for the world that is current at the time of the call,
// so step or select the right world first.
KeyState Seen(KeyCode key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

}  // namespace

// The script names frames in advance, and the n-th Step of a new world plays frame n, starting at
// 1. Frame 2 is left empty on purpose, to show the flags clearing.
TEST(Input, APressAndReleaseWithinOneFrameAreBothSeen) {
    World world;
    ScriptedInputSource script;
    Input::Attach(world, &script);
    script.Press(1, KeyCode::Space);
    script.Release(1, KeyCode::Space);
    script.Press(3, KeyCode::Escape);
    script.Press(3, KeyCode::Escape);  // already down: nothing more
    script.Release(4, KeyCode::Escape);

    world.Step();
    // Held tells the state at the end of the frame, while down and up tell what happened during
    // it.
    EXPECT_EQ(Seen(KeyCode::Space), (KeyState{false, true, true}));
    // Space is the one key pressed so far, so it is what drives the "Tap" button.
    EXPECT_TRUE(Input::GetButtonDown("Tap"));
    ASSERT_EQ(Input::keyEvents().size(), 2u);
    EXPECT_TRUE(Input::keyEvents()[0].down);
    EXPECT_FALSE(Input::keyEvents()[1].down);

    world.Step();
    // The down and up flags last for one frame, even though nothing new arrived to replace them.
    EXPECT_EQ(Seen(KeyCode::Space), (KeyState{false, false, false}));
    EXPECT_TRUE(Input::keyEvents().empty());

    world.Step();
    EXPECT_EQ(Seen(KeyCode::Escape), (KeyState{true, true, false}));
    // The second scripted press of Escape added no event, so there is one and not two.
    EXPECT_EQ(Input::keyEvents().size(), 1u);
    world.Step();
    EXPECT_EQ(Seen(KeyCode::Escape), (KeyState{false, false, true}));
}

TEST(Input, KeyDownEventsGiveNavigationActionsAfterTheSourcesOwn) {
    struct Case {
        KeyCode key;
        std::vector<NavigationAction> expected;
    };
    const std::vector<Case> cases = {
        {KeyCode::LeftArrow, {NavigationAction::MoveLeft}},
        {KeyCode::RightArrow, {NavigationAction::MoveRight}},
        {KeyCode::UpArrow, {NavigationAction::MoveUp}},
        {KeyCode::DownArrow, {NavigationAction::MoveDown}},
        {KeyCode::Return, {NavigationAction::Submit}},
        {KeyCode::KeypadEnter, {NavigationAction::Submit}},
        {KeyCode::RemoteCenter, {NavigationAction::Submit}},
        {KeyCode::Escape, {NavigationAction::Cancel}},
        {KeyCode::A, {}},  // the run's lane keys do not move the selection
        {KeyCode::Space, {}},
        {KeyCode::Tab, {NavigationAction::Next}},
    };
    for (const Case& c : cases) {
        // A new world per row starts again at frame 1, the frame the tap is scripted for, and
        // carries nothing over from the row before.
        World world;
        ScriptedInputSource script;
        Input::Attach(world, &script);
        script.Tap(1, c.key);
        world.Step();
        EXPECT_EQ(Input::navigationActions(), c.expected) << static_cast<int>(c.key);
        world.Step();  // the release moves nothing
        EXPECT_TRUE(Input::navigationActions().empty()) << static_cast<int>(c.key);
    }

    // A source's own entries (a gamepad, say) come first.
    struct Pad : Platform::InputSource {
        // This source ignores the frame number and fills the snapshot directly: one navigation
        // entry of its own and one key press. Input then derives Submit from the Return press and
        // appends it behind the MoveUp already there.
        void Sample(std::int64_t, Platform::InputSnapshot& s) override {
            s.navigation.push_back(NavigationAction::MoveUp);
            s.keyEvents.push_back({KeyCode::Return, true});
        }
    } pad;
    World world;
    Input::Attach(world, &pad);
    world.Step();
    EXPECT_EQ(Input::navigationActions(),
              (std::vector<NavigationAction>{NavigationAction::MoveUp, NavigationAction::Submit}));
}

TEST(Input, PointerEventsAndScrollHoldForTheirFrameOnly) {
    World world;
    ScriptedInputSource script;
    Input::Attach(world, &script);
    // A click is a Down and an Up in the same frame, at the same place, with pointer id 0.
    script.Click(1, Vector2(100, 50));
    script.AddPointer(2, PointerEvent{1, Vector2(10, 20), PointerPhase::Move});
    // Scrolls scripted for the same frame add up: 1.0 + 0.5 = 1.5.
    script.Scroll(2, 1.0f);
    script.Scroll(2, 0.5f);

    world.Step();
    // This is a reference to the frame's events, so the checks on it must come before the next
    // Step.
    const std::vector<PointerEvent>& click = Input::pointerEvents();
    ASSERT_EQ(click.size(), 2u);
    EXPECT_EQ(click[0].phase, PointerPhase::Down);
    EXPECT_EQ(click[1].phase, PointerPhase::Up);
    EXPECT_EQ(click[1].position, Vector2(100, 50));
    EXPECT_EQ(click[1].id, 0);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "pointer events leave the mouse state alone";

    world.Step();
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].id, 1);
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 1.5f);

    // Nothing is scripted for frame 3, so the events must be gone and the scroll back at zero
    // instead of keeping its last value.
    world.Step();
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_EQ(Input::scrollDelta(), 0.0f);
}

// Two worlds run side by side with different keys. Both step before either is asked, so an answer
// kept in state common to both worlds would show the wrong key.
TEST(Input, EachWorldHasItsOwnInput) {
    ScriptedInputSource first, second;
    first.Press(1, KeyCode::Escape);
    second.Press(1, KeyCode::Menu);
    // Held by pointer so that it can be destroyed in the middle of the test, while the other world
    // lives on.
    auto a = std::make_unique<World>();
    Input::Attach(*a, &first);
    World b;
    Input::Attach(b, &second);
    a->Step();
    b.Step();

    a->MakeCurrent();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Menu));
    b.MakeCurrent();
    EXPECT_TRUE(Input::GetKey(KeyCode::Menu));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // A world without input reports nothing, also where a freed one stood.
    a->MakeCurrent();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    a.reset();
    // The new world may get the very address the freed one had. Input looked up by a stale address
    // would then still report Escape, so the key is asked for before the first Step as well as the
    // events after it.
    auto bare = std::make_unique<World>();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    bare->Step();
    EXPECT_TRUE(Input::keyEvents().empty());

    // Detached, the world samples nothing from the next frame.
    b.MakeCurrent();
    // No release of Menu was ever scripted, so the key can read as up afterwards only because the
    // detached source no longer counts.
    Input::Detach(b);
    b.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Menu));
}
