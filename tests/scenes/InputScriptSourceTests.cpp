// An input script played into the game scene: a press waits until its button
// is shown and nothing lies over it; swipes reach the input manager.
#include <gtest/gtest.h>

#include <string>

#include "flow/FlowScene.h"
#include "platform/app/InputScriptSource.h"
#include "ui/screens/LevelStatusUIController.h"

using Platform::InputScript;
using Platform::InputScriptSource;
using Testing::FlowScene;
using S = Vellicor::GameStateName;

namespace {

InputScript Script(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

std::string At(std::int64_t frame, const std::string& action) {
    return std::to_string(frame) + " " + action + "\n";
}

}  // namespace

TEST(InputScriptSource, APressWaitsForItsButtonToShow) {
    FlowScene f;
    f.Enter(S::GameEnded);
    const std::int64_t next = f.world.frameCount() + 1;
    InputScriptSource source(f.world, Script(At(next, "press Home Button")));
    Platform::Input::Attach(f.world, &source);
    const Platform::Button* home = Vellicor::LevelStatusUIController::instance->gameOverHomeButton;
    int frames = 0;
    while (!home->IsInteractable() && frames < 120) {
        f.world.Step();
        ++frames;
        EXPECT_EQ(source.pressesDone(), 0);
    }
    f.world.Step();  // pressed in the first frame it shows
    EXPECT_EQ(source.pressesDone(), 1);
    f.world.Step();
    EXPECT_EQ(f.current(), S::GamePreparation);
}

// The play button, with the level status panel over it on the canvas drawn
// later: a press there would reach the panel, so none is made, and the presses
// after it wait.
TEST(InputScriptSource, APressUnderAPanelIsNeverMadeAndTheNextOnesWait) {
    FlowScene g;
    g.Enter(S::GameEnded);
    const std::int64_t now = g.world.frameCount() + 1;
    InputScriptSource covered(
        g.world, Script(At(now, "press Start Run Button") + At(now, "press Home Button")));
    Platform::Input::Attach(g.world, &covered);
    g.world.Step(100);
    EXPECT_EQ(g.current(), S::GameEnded) << "Home waits behind the press listed first";
    ASSERT_EQ(covered.PendingPresses().size(), 2u);
    EXPECT_EQ(covered.PendingPresses()[0]->button, "Start Run Button");
}

TEST(InputScriptSource, SwipesReachTheInputManagerInEveryDirection) {
    FlowScene f;
    using Vellicor::InputManager;
    int left = 0, right = 0, up = 0, down = 0;
    const Platform::EventKey keys[] = {InputManager::SwipeLeftEvent.Add([&] { ++left; }),
                                       InputManager::SwipeRightEvent.Add([&] { ++right; }),
                                       InputManager::SwipeUpEvent.Add([&] { ++up; }),
                                       InputManager::SwipeDownEvent.Add([&] { ++down; })};
    const std::int64_t at = f.world.frameCount() + 1;
    InputScriptSource source(f.world, Script(At(at, "swipe left") + At(at + 10, "swipe right") +
                                             At(at + 20, "swipe up") + At(at + 30, "swipe down")));
    Platform::Input::Attach(f.world, &source);
    f.world.Step(45);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
    InputManager::SwipeLeftEvent.Remove(keys[0]);
    InputManager::SwipeRightEvent.Remove(keys[1]);
    InputManager::SwipeUpEvent.Remove(keys[2]);
    InputManager::SwipeDownEvent.Remove(keys[3]);
}
