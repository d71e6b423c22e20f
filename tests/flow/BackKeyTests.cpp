// The back key, read by both the state machine and the input manager.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/core/EnumNames.h"
#include "services/RaterController.h"

using Testing::FlowScene;
using Vellicor::GameSessionState;
using Vellicor::InputManager;

// Sends a back press, a loss of focus or an application pause into the game scene and checks who
// reacts and in which frame. A press is only queued by PressBack and takes effect in the following
// Step. There it can raise exitPaused, call the subscribed screen handler or open the exit panel,
// depending on the session state, the rate prompt and the gift popup. exitPaused is a request, and
// the state machine acts on it when it next runs. Each table row holds the inputs first, then what
// must be true after one frame.
struct BackCase {
    const char* name;
    GameSessionState session;
    bool ratePrompt;
    bool subscriber;
    bool giftPopup;
    // Outcomes:
    bool pauseRequested;
    bool exitPanelShown;
    bool handlerRan;
    bool subscriberStays;
};

// Rows reach the test through GetParam(). The instantiated suite gets the prefix Table/, so the
// plain TEST(BackKey, ...) cases below count as a separate suite.
class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, FollowsTheSessionThePromptTheSubscriberAndThePopup) {
    const BackCase& c = GetParam();
    FlowScene f;
    // The session state is written directly, without entering a matching machine state, so a row
    // tests only how the key is routed.
    f.session().gameSessionState = c.session;
    Vellicor::RaterController::instance->isRateShowing = c.ratePrompt;
    f.ui().hasPopedUpGift = c.giftPopup;
    int handled = 0;
    // Starts as true so that the later EXPECT_FALSE can pass only if the handler really was handed
    // false.
    bool argument = true;
    if (c.subscriber) {
        InputManager::SubscribeSingleMethodToBackButton([&](bool b) {
            ++handled;
            argument = b;
        });
    }
    f.PressBack();
    f.world.Step();
    EXPECT_EQ(f.gm->exitPaused, c.pauseRequested);
    EXPECT_EQ(f.ui().ExitPanel->activeSelf(), c.exitPanelShown);
    EXPECT_EQ(handled, c.handlerRan ? 1 : 0);
    if (c.handlerRan) {
        EXPECT_FALSE(argument);
    }
    // A handler is used up by the press it serves. If a prompt or popup blocks the press, the
    // handler stays subscribed for a later one. In rows without a subscriber the count is simply
    // 0.
    EXPECT_EQ(InputManager::BackEvent.Count(), c.subscriberStays ? 1 : 0);
}

using G = GameSessionState;
// Pausing and serving a screen are independent: in the Beginning row one press does both. With the
// session Unset, a prompt or popup stops everything: GiftPopupKeepsSubscriber ends with 0 calls
// and 1 subscriber left. The name column becomes part of the test name, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, BackKey,
    ::testing::Values(
        //        name                     session     rate   sub    gift   pause  exit   ran stays
        BackCase{"MenuOpensExitPanel", G::Unset, false, false, false, false, true, false, false},
        BackCase{"ScreenTakesTheKey", G::Unset, false, true, false, false, false, true, false},
        BackCase{"GiftPopupBlocksAll", G::Unset, false, false, true, false, false, false, false},
        BackCase{"GiftPopupKeepsSubscriber", G::Unset, false, true, true, false, false, false,
                 true},
        BackCase{"RatePromptBlocksAll", G::Unset, true, false, false, false, false, false, false},
        BackCase{"RatePromptKeepsSubscriber", G::Unset, true, true, false, false, false, false,
                 true},
        BackCase{"RunPauses", G::Running, false, false, false, true, false, false, false},
        BackCase{"IntroPausesScreenStillServed", G::Beginning, false, true, false, true, false,
                 true, false},
        BackCase{"PausedDoesNothing", G::Paused, false, false, false, false, false, false, false},
        BackCase{"DyingOnlyServesTheScreen", G::Dying, false, true, false, false, false, true,
                 false},
        BackCase{"RunPausesDespitePrompt", G::Running, true, false, false, true, false, false,
                 false}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST(BackKey, ASecondSubscriptionReplacesTheFirst) {
    FlowScene f;
    int first = 0, second = 0;
    InputManager::SubscribeSingleMethodToBackButton([&](bool) { ++first; });
    InputManager::SubscribeSingleMethodToBackButton([&](bool) { ++second; });
    f.PressBack();
    f.world.Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(BackKey, BeforeTheMachineRunsTheMenuRuleApplies) {
    // Passing false leaves the scene without a current state, even after a step, so the exit panel
    // must open without the state machine's help.
    FlowScene f(false);
    f.PressBack();
    f.world.Step();
    EXPECT_EQ(f.gm->currentState, nullptr);
    EXPECT_TRUE(f.ui().ExitPanel->activeSelf());
}

TEST(BackKey, DuringARunThePauseFollowsInTheNextFrame) {
    FlowScene f;
    f.Enter(Vellicor::GameStateName::GameBeginning);
    // Without this the state would stay in GameBeginning until the camera sweep had run its
    // course.
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), Vellicor::GameStateName::GameRunning);
    f.PressBack();
    f.world.Step();  // the state runs before the key is read
    EXPECT_EQ(f.current(), Vellicor::GameStateName::GameRunning);
    EXPECT_TRUE(f.gm->exitPaused);
    f.world.Step();
    EXPECT_EQ(f.current(), Vellicor::GameStateName::GamePaused);
}

struct FocusCase {
    Vellicor::GameStateName state;
    bool requestsPause;
};

class GlobalPause : public ::testing::TestWithParam<FocusCase> {};

// The flag is cleared after Enter, and no frame runs between the call and the check, so the result
// comes from GlobalPause alone.
TEST_P(GlobalPause, ActsOnlyInTheIntroTheTutorialAndTheRun) {
    FlowScene f;
    f.Enter(GetParam().state);
    f.gm->exitPaused = false;
    f.gm->GlobalPause();
    EXPECT_EQ(f.gm->exitPaused, GetParam().requestsPause);
}

using N = Vellicor::GameStateName;
INSTANTIATE_TEST_SUITE_P(
    States, GlobalPause,
    ::testing::Values(FocusCase{N::ApplicationStart, false}, FocusCase{N::GamePreparation, false},
                      FocusCase{N::GameReset, false}, FocusCase{N::GameBeginning, true},
                      FocusCase{N::GameTutorial, true}, FocusCase{N::GameRunning, true},
                      FocusCase{N::GamePaused, false}, FocusCase{N::GameDying, false},
                      FocusCase{N::GameEnded, false}, FocusCase{N::GameLevelCompleted, false}),
    [](const ::testing::TestParamInfo<FocusCase>& info) {
        return std::string(Platform::NameOf(info.param.state));
    });

// Unlike the back key, a queued focus loss reaches GamePaused within a single step. The tutorial
// half sends an application pause instead: the status is recorded, but no pause request is left
// standing, although a direct GlobalPause call in that state does raise one.
TEST(GlobalPause, LosingFocusPausesARunButNotTheTutorial) {
    FlowScene f;
    f.Enter(N::GameRunning);
    f.world.QueueApplicationFocus(false);
    f.world.Step();
    EXPECT_EQ(f.current(), N::GamePaused);
    EXPECT_FALSE(f.gm->focusStatusGlobal);

    FlowScene t;
    t.Enter(N::GameTutorial);
    t.world.QueueApplicationPause(true);
    t.world.Step();
    EXPECT_EQ(t.current(), N::GameTutorial);
    EXPECT_TRUE(t.gm->pauseStatusGlobal);
    EXPECT_FALSE(t.gm->exitPaused);
}
