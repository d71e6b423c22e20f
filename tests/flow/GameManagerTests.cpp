// The state machine: building, the two-step switch, the transition table.
#include <gtest/gtest.h>

#include <functional>

#include "flow/FlowScene.h"
#include "flow/GameBeginningState.h"
#include "flow/GameDyingState.h"
#include "flow/GameEndedState.h"
#include "flow/GameLevelCompleteState.h"
#include "flow/GamePausedState.h"
#include "flow/GamePreparationState.h"
#include "flow/GameRunningState.h"
#include "flow/GameTutorialState.h"
#include "platform/ui/Button.h"
#include "support/Probe.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/InGameHeaderUIController.h"

using Testing::FlowScene;
using Vellicor::GameStateName;
using S = Vellicor::GameStateName;

// FlowScene(false) has already stepped the world five times when the test begins, which switches
// the managers on, so frame 1 here is the step that runs their start steps. The eleven steps the
// test counts are the same eleven the default constructor takes in one go when it boots the game.
TEST(StateMachine, ApplicationStartIsEnteredInTheEleventhStepAndStaysFromTheNextFrame) {
    FlowScene f(false);
    // The start step (frame 1) adds the first state; each later frame one more.
    for (int frame = 1; frame <= 10; ++frame) {
        f.world.Step();
        EXPECT_EQ(f.gm->currentState, nullptr) << "frame " << frame;
    }
    // Frame 1 adds one state and frames 2 to 10 add nine more, which makes ten. The full
    // dictionary alone makes no state current; that takes the step after it.
    EXPECT_EQ(f.gm->gameStates.size(), 10u);
    f.world.Step();  // frame 11: the routine's eleventh step
    ASSERT_EQ(f.current(), S::ApplicationStart);
    EXPECT_EQ(f.gm->previousState, nullptr);

    // Its first OnStateStay comes in the next frame: the starting area that
    // stands already is seen then, not in the frame of the entry.
    f.spawn().isStartingAreaSet = true;
    // Setting the flag switches nothing by itself. The state looks at it only while the world
    // steps, so the machine still stands in ApplicationStart here.
    EXPECT_EQ(f.current(), S::ApplicationStart);
    f.world.Step();
    EXPECT_EQ(f.current(), S::GamePreparation);
    EXPECT_EQ(f.gm->previousState->stateName, S::ApplicationStart);
}

TEST(StateMachine, DebugLinesNameTheStatesAsTheyAreAddedAndEntered) {
    Testing::LogRecorder log;
    FlowScene f(false);
    // The flag has to be up before the eleven steps, because the lines are logged while the states
    // are being added and entered.
    f.gm->isDebuging = true;
    f.world.Step(11);
    EXPECT_TRUE(log.Contains(
        "GamePreparation key and GamePreparationState value pair added to dictionary."));
    // The match ends after "from " because the first entry has no previous state to name:
    // previousState is still null then.
    EXPECT_TRUE(log.Contains("ApplicationStart has been entered from "));
    // No state is registered under Unset, so the request is logged and nextState stays null. A
    // later UpdateToNextState then has nothing to switch to.
    f.gm->SetNextState(S::Unset);
    EXPECT_TRUE(log.Contains("Unset is missing in Game Manager Game states Dictionary"));
    EXPECT_EQ(f.gm->nextState, nullptr);
}

TEST(StateMachine, TheLastChoiceBeforeTheSwitchWins) {
    FlowScene f;
    // SetNextState only notes the choice and UpdateToNextState carries it out. The second call
    // overwrites the first, so GameRunning is never entered.
    f.gm->SetNextState(S::GameRunning);
    f.gm->SetNextState(S::GameEnded);
    f.gm->UpdateToNextState();
    EXPECT_EQ(f.current(), S::GameEnded);
    f.gm->UpdateToNextState();  // nothing pending: no switch
    EXPECT_EQ(f.current(), S::GameEnded);
    // ApplicationStart is still the previous state, which shows two things: the overwritten
    // GameRunning left no trace, and the second update, with nothing pending, did not move
    // GameEnded into previousState.
    EXPECT_EQ(f.gm->previousState->stateName, S::ApplicationStart);
}

TEST(StateMachine, OldExitRunsInsideTheNewEntryBeforeItsOwnWork) {
    FlowScene f;
    f.Enter(S::GameBeginning);
    Platform::Button* pause = Vellicor::InGameHeaderUIController::instance->pauseButton;
    ASSERT_EQ(pause->onClick.Count(), 1);
    // The intro's exit empties and hides the button, the run's entry binds and
    // shows it: the button ends up bound once and shown only in that order.
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    // If the intro's exit ran after the run's entry, it would empty the button last and leave a
    // count of 0 on a hidden button. If it did not empty the button at all, the intro's handler
    // would stay beside the run's and the count would be 2.
    EXPECT_EQ(pause->onClick.Count(), 1);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    EXPECT_EQ(f.gm->previousState->stateName, S::GameBeginning);
}

TEST(StateMachine, AChoiceMadeDuringAnEntrySurvivesTheSwap) {
    // GameDying's entry calls for the next state while the switch into GameDying is still under
    // way. Were the pending choice cleared after the entry instead of before it, GameEnded would
    // be lost and the machine would stay in GameDying.
    FlowScene f;
    f.Enter(S::GameRunning);
    f.session().gemUseCount = 6;  // no continue left: the entry chooses GameEnded
    f.session().gemLimitCount = 6;
    f.session().adUseCount = 3;
    f.session().adLimitCount = 3;
    f.stats().isRunOver = true;
    // This step sees the death and enters GameDying, whose entry makes its choice. The choice is
    // carried out only in the following step, so GameDying is current for one frame in between.
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameDying);
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameEnded);
}

// --- The transition table ---------------------------------------------------

struct Transition {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    GameStateName from;
    std::function<void(FlowScene&)> trigger;  // between frames
    GameStateName to;
    int frames;  // frames stepped after the trigger until the switch
};

// Carries no state of its own: each row builds a fresh FlowScene in the test body, so what one
// trigger sets in its scene is not there for the next row.
class TransitionTable : public ::testing::TestWithParam<Transition> {};

namespace {

// Fetches a state object by its key and its type, so that a row can call the state's handlers
// without going through a button. The type and the key must belong together, and callers use the
// result without checking it.
template <class T>
T* State(FlowScene& f, GameStateName name) {
    return f.gm->State<T>(name);
}

void SweepDone(FlowScene& f) {
    f.EndOpeningSweep();
}

// Gives the session 3 ad and 6 gem continues. With none left, GameDying's entry would choose
// GameEnded on its own, and the ContinueBought row would end there instead of in GameRunning.
void EnoughContinues(FlowScene& f) {
    f.session().adLimitCount = 3;
    f.session().gemLimitCount = 6;
}

}  // namespace

TEST_P(TransitionTable, SwitchesWhenTheTableSays) {
    const Transition& t = GetParam();
    FlowScene f;
    // Has to come before Enter, since the entry into GameDying already looks at the limits.
    EnoughContinues(f);
    f.Enter(t.from);
    ASSERT_EQ(f.current(), t.from);
    // Most triggers only set flags or call a handler, and the switch follows in the next step.
    // Those that wait for a button step the world themselves first, so the frames below count from
    // the press, not from the entry.
    t.trigger(f);
    // With frames at 1 the loop makes no pass and the single step after it must switch. With 3 it
    // would check after two steps that the old state still holds, and expect the switch in the
    // third.
    for (int i = 1; i < t.frames; ++i) {
        f.world.Step();
        EXPECT_EQ(f.current(), t.from) << "switched too early";
    }
    f.world.Step();
    EXPECT_EQ(f.current(), t.to);
    // Reaching the right state is not enough: had the machine passed through a third state on the
    // way, previousState would name that one.
    EXPECT_EQ(f.gm->previousState->stateName, t.from);
}

// Rows that start in the same state differ in what their trigger sets. From GameBeginning a
// finished sweep leads to GameRunning, or to GameTutorial when isTutorial is set as well.
// ReplayEntry has an empty trigger because GameReset moves on to GameBeginning by itself.
INSTANTIATE_TEST_SUITE_P(Table, TransitionTable,
                         ::testing::
                             Values(Transition{"StartingAreaPlaced", S::ApplicationStart,
                                               [](FlowScene& f) {
                                                   f.spawn().isStartingAreaSet = true;
                                               },
                                               S::GamePreparation, 1},
                                    Transition{"PlayButton", S::GamePreparation,
                                               [](FlowScene& f) { f.ClickPlay(); },
                                               S::GameBeginning, 1},
                                    Transition{"ReplayEntry", S::GameReset, [](FlowScene&) {},
                                               S::GameBeginning, 1},
                                    Transition{"IntroDoneIntoRun", S::GameBeginning, SweepDone,
                                               S::GameRunning, 1},
                                    Transition{"IntroDoneIntoTutorial", S::GameBeginning,
                                               [](FlowScene& f) {
                                                   f.spawn().isTutorial = true;
                                                   SweepDone(f);
                                               },
                                               S::GameTutorial, 1},
                                    Transition{"IntroPauseRequest", S::GameBeginning,
                                               [](FlowScene& f) { f.gm->exitPaused = true; },
                                               S::GamePaused, 1},
                                    Transition{"IntroPauseButton", S::GameBeginning,
                                               [](FlowScene&) {
                                                   // The click works because entering GameBeginning has
                                                   // bound the handler to the button.
                                                   Vellicor::InGameHeaderUIController::instance
                                                       ->pauseButton->Click();
                                               },
                                               S::GamePaused, 1},
                                    Transition{"RunPauseRequest", S::GameRunning,
                                               [](FlowScene& f) { f.gm->exitPaused = true; },
                                               S::GamePaused, 1},
                                    Transition{"RunPauseButton", S::GameRunning,
                                               [](FlowScene&) {
                                                   // The table enters GameRunning directly, without the
                                                   // intro, so this click relies on the handler that
                                                   // the run's own entry binds.
                                                   Vellicor::InGameHeaderUIController::instance
                                                       ->pauseButton->Click();
                                               },
                                               S::GamePaused, 1},
                                    Transition{"RunDeath", S::GameRunning,
                                               [](FlowScene& f) { f.stats().isRunOver = true; },
                                               S::GameDying, 1},
                                    Transition{"TutorialDeath", S::GameTutorial,
                                               [](FlowScene& f) { f.stats().isRunOver = true; },
                                               S::GameDying, 1},
                                    Transition{"RunCelebrationOver", S::GameRunning,
                                               [](FlowScene& f) { f.gm->hasStopped = true; },
                                               S::GameLevelCompleted, 1},
                                    Transition{"TutorialCelebrationOver", S::GameTutorial,
                                               [](FlowScene& f) {
                                                   f.spawn().isTutorial = false;
                                                   f.gm->hasStopped = true;
                                               },
                                               S::GameLevelCompleted, 1},
                                    Transition{"TutorialPauseHandler", S::GameTutorial,
                                               [](FlowScene& f) {
                                                   // Calls the handler on the state itself, so the row
                                                   // covers the switch it causes and not the binding of
                                                   // a button.
                                                   State<Vellicor::GameTutorialState>(
                                                       f, S::GameTutorial)
                                                       ->PauseGame();
                                               },
                                               S::GamePaused, 1},
                                    Transition{"ResumeIntoIntro", S::GamePaused,
                                               [](FlowScene& f) {
                                                   // The machine was put into GamePaused straight from
                                                   // ApplicationStart, so the target cannot come from
                                                   // the state before the pause. It follows from the
                                                   // flags: an unfinished sweep resumes into
                                                   // GameBeginning, a finished one into GameRunning,
                                                   // and a finished one with isTutorial into
                                                   // GameTutorial.
                                                   State<Vellicor::GamePausedState>(f,
                                                                                    S::GamePaused)
                                                       ->Resume();
                                               },
                                               S::GameBeginning, 1},
                                    Transition{"ResumeIntoRun", S::GamePaused,
                                               [](FlowScene& f) {
                                                   // The sweep is finished before Resume is called, so
                                                   // the flags hold whether they are read in the call
                                                   // or in the next step.
                                                   SweepDone(f);
                                                   State<Vellicor::GamePausedState>(f,
                                                                                    S::GamePaused)
                                                       ->Resume();
                                               },
                                               S::GameRunning, 1},
                                    Transition{"ResumeIntoTutorial", S::GamePaused,
                                               [](FlowScene& f) {
                                                   SweepDone(f);
                                                   f.spawn().isTutorial = true;
                                                   State<Vellicor::GamePausedState>(f,
                                                                                    S::GamePaused)
                                                       ->Resume();
                                               },
                                               S::GameTutorial, 1},
                                    Transition{"PauseHome", S::GamePaused,
                                               [](FlowScene& f) {
                                                   State<Vellicor::GamePausedState>(f,
                                                                                    S::GamePaused)
                                                       ->MainMenu();
                                               },
                                               S::GamePreparation, 1},
                                    Transition{
                                        "CountdownOver", S::GameDying,
                                        [](FlowScene& f) {
                                            // Stands in for a countdown that has run out, without
                                            // stepping through it. The Ended value is written
                                            // last, after the timer's object is switched on, so
                                            // that nothing done on activation can overwrite it.
                                            f.gm->isDyingPanelActive = true;
                                            auto* timer = f.ui().gameOverUIWaitTimer;
                                            timer->gameObject()->SetActive(true);
                                            timer->countDownState =
                                                Vellicor::GameOverUIWaitTimer::CountDown::Ended;
                                        },
                                        S::GameEnded, 1},
                                    Transition{"ContinueBought", S::GameDying,
                                               [](FlowScene& f) {
                                                   f.gm->isDyingPanelActive = true;
                                                   State<Vellicor::GameDyingState>(f, S::GameDying)
                                                       ->Continue();
                                               },
                                               S::GameRunning, 1},
                                    Transition{"Replay", S::GameEnded,
                                               [](FlowScene& f) {
                                                   // GameEnded and GameLevelCompleted share the two
                                                   // buttons of the level status panel, and the current
                                                   // state decides what they do. The reply button leads
                                                   // from GameEnded to GameReset but from
                                                   // GameLevelCompleted to GameRunning; the home button
                                                   // leads to the menu from both.
                                                   f.WaitForEndButtons();
                                                   Vellicor::LevelStatusUIController::instance
                                                       ->gameOverReplyButton->Click();
                                               },
                                               S::GameReset, 1},
                                    Transition{"FailedHome", S::GameEnded,
                                               [](FlowScene& f) {
                                                   f.WaitForEndButtons();
                                                   Vellicor::LevelStatusUIController::instance
                                                       ->gameOverHomeButton->Click();
                                               },
                                               S::GamePreparation, 1},
                                    Transition{"NextLevel", S::GameLevelCompleted,
                                               [](FlowScene& f) {
                                                   // The next level starts directly in GameRunning,
                                                   // with neither GameReset nor GameBeginning in
                                                   // between.
                                                   f.WaitForEndButtons();
                                                   Vellicor::LevelStatusUIController::instance
                                                       ->gameOverReplyButton->Click();
                                               },
                                               S::GameRunning, 1},
                                    Transition{"CompleteHome", S::GameLevelCompleted,
                                               [](FlowScene& f) {
                                                   f.WaitForEndButtons();
                                                   Vellicor::LevelStatusUIController::instance
                                                       ->gameOverHomeButton->Click();
                                               },
                                               S::GamePreparation, 1}),
                         [](const ::testing::TestParamInfo<Transition>& info) {
                             // Names each test after its row instead of its index, so one row can
                             // be picked with a filter such as *PlayButton.
                             return std::string(info.param.name);
                         });

TEST(StateMachine, NothingLeavesTheMenuButThePlayButton) {
    FlowScene f;
    f.Enter(S::GamePreparation);
    // The flags go up after the entry, so the entry cannot clear them. Each of them moves some
    // other state on within a step; the five steps below show that the menu ignores them all.
    f.gm->exitPaused = true;
    f.stats().isRunOver = true;
    f.gm->hasStopped = true;
    f.spawn().levelEndReached = true;
    SweepDone(f);
    f.world.Step(5);
    EXPECT_EQ(f.current(), S::GamePreparation);
}

// Fixes the order of precedence when several reasons to leave a run fall into one frame: a pause
// request yields to death, and death yields to the finished celebration.
TEST(StateMachine, DeathOverridesAPauseRequestInTheSameFrameAndLevelCompleteOverridesDeath) {
    FlowScene f;
    f.Enter(S::GameRunning);
    f.gm->exitPaused = true;
    f.stats().isRunOver = true;
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameDying);
    EXPECT_FALSE(f.gm->exitPaused) << "the pause request was consumed";

    // stats(), spawn() and their like go through static instances, which both scenes share, so f
    // is left alone once g has been built.
    FlowScene g;
    g.Enter(S::GameRunning);
    g.stats().isRunOver = true;
    g.gm->hasStopped = true;
    g.world.Step();
    EXPECT_EQ(g.current(), S::GameLevelCompleted);
}

TEST(StateMachine, APauseRequestThatIsNotPausableIsDropped) {
    FlowScene f;
    f.Enter(S::GameRunning);
    f.gm->isPausable = false;
    f.gm->exitPaused = true;
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameRunning);
    // The request is cleared although no switch came of it. If it stayed up, the game would pause
    // by itself as soon as pausing was allowed again.
    EXPECT_FALSE(f.gm->exitPaused);

    f.Enter(S::GameBeginning);
    f.spawn().isTutorial = true;  // the intro of the tutorial ignores pause requests
    f.gm->exitPaused = true;
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameBeginning);
    EXPECT_FALSE(f.gm->exitPaused);
}

// Either condition alone leaves the intro, the request for GamePaused and the finished sweep for
// GameRunning; with both in one frame the sweep wins.
TEST(StateMachine, TheIntroCompletingOverridesAPauseRequestOfTheSameFrame) {
    FlowScene f;
    f.Enter(S::GameBeginning);
    f.gm->exitPaused = true;
    SweepDone(f);
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameRunning);
}

TEST(StateMachine, LevelEndInTheRunStartsTheCelebrationThatLeadsToLevelComplete) {
    FlowScene f;
    f.Enter(S::GameRunning);
    f.spawn().levelEndReached = true;
    f.world.Step();
    EXPECT_EQ(f.current(), S::GameRunning);
    // The run consumes the flag in the step that sees it, while the state itself stays GameRunning
    // for the whole celebration. With isPausable off, a pause request made meanwhile is dropped.
    EXPECT_FALSE(f.spawn().levelEndReached);
    EXPECT_FALSE(f.gm->isPausable);
    EXPECT_TRUE(f.stats().hasLevelCompleted);
    // 0.25 s slow stop, then 2.5 s of celebration: about 165 frames.
    int frames = 1;
    // The count begins at 1 for the step already taken above. The cap of 400 ends the loop if the
    // celebration never does, and the check after it then fails.
    while (f.current() == S::GameRunning && frames < 400) {
        f.world.Step();
        ++frames;
    }
    EXPECT_EQ(f.current(), S::GameLevelCompleted);
    // 2.75 s at 60 frames a second make 165 frames, and the switches between the phases add a few.
    // Anything from 164 to 170 passes.
    EXPECT_NEAR(frames, 167, 3);
}
