// The run flow drives the runner: the reset, the run's opening and its set-up,
// the input subscription, the floating-origin shift and the throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerMovementController.h"
#include "support/LedgerCheck.h"

using Platform::Vector3;
using Testing::FlowScene;
using Vellicor::Currency;
using Vellicor::GameStateName;
using Vellicor::InputManager;
using Vellicor::PlayerMovementController;
using Vellicor::PlayerStates;

namespace {

// The instance pointer is read anew on each call and dereferenced unchecked, so a scene must be
// alive in the calling test. Don't keep the reference past that scene.
PlayerMovementController& Mover() {
    return *PlayerMovementController::instance;
}
Vellicor::GameData& Saved() {
    return Vellicor::GameDataManager::instance->gameData;
}

// Entering GameBeginning and ending the sweep are not enough by themselves: the state is checked
// after one further frame. ASSERT_EQ returns from this helper alone, so a caller goes on with its
// own checks even when the run was not reached.
void IntoTheRun(FlowScene& f) {
    f.Enter(GameStateName::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
}

}  // namespace

TEST(RunnerWiring, TheGameResetPutsTheRunnerBackForANewRun) {
    FlowScene f;  // boots into ApplicationStart, whose entry resets the game
    EXPECT_EQ(f.stats().runningSpeed, 12.0f) << "the scene's 10 until the first reset";
    // The position and the input queue are dirtied first, so the checks below fail if ResetGame
    // leaves either as it was.
    f.scene.player->transform()->SetPosition(Vector3(2.5f, 1.0f, 40.0f));
    Mover().udInputQueue = {Vellicor::SwipeDirection::SwipeDown};
    f.gm->ResetGame();
    EXPECT_EQ(f.scene.player->transform()->position(), Vector3::zero);
    EXPECT_TRUE(Mover().udInputQueue.empty());
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Idle);
}

TEST(RunnerWiring, TheRunsOpeningAddsTheLevelBonusAndOpensTheGatesWithOneSubscription) {
    FlowScene f;
    // The level has to be in the save record before the run opens, because the speed is checked
    // straight after the opening. Level 34 lifts the reset's 12 to 15, a bonus of 3.
    Saved().levelData.currentLevel = 34;
    IntoTheRun(f);
    EXPECT_EQ(f.stats().runningSpeed, 15.0f);
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Running);
    EXPECT_TRUE(f.stats().canTakeLaneSwitchInput && f.stats().canTakeJumpInput &&
                f.stats().canTakeSlideInput && f.stats().canActivateHoverBoard);
    EXPECT_EQ(InputManager::SwipeLeftEvent.Count(), 1);

    // A resume subscribes again without doubling the handlers.
    f.Enter(GameStateName::GamePaused);
    f.Enter(GameStateName::GameRunning);
    EXPECT_EQ(InputManager::SwipeUpEvent.Count(), 1);
    // With the flag cleared, the queue's size depends on the handlers: one Invoke must leave one
    // entry, and a doubled subscription would leave two.
    f.gm->isSkipingTapInput = false;
    InputManager::SwipeLeftEvent.Invoke();
    EXPECT_EQ(Mover().lrInputQueue.size(), 1u);

    // Death unsubscribes.
    f.stats().isRunOver = true;
    // The flag by itself is just data; the frame that follows acts on it, so the events are
    // inspected after a step.
    f.world.Step();
    EXPECT_TRUE(InputManager::SwipeLeftEvent.empty());
    EXPECT_TRUE(InputManager::TapEvent.empty());
}

TEST(RunnerWiring, TheRunnerMovesOnlyOnceTheRunHasBegunAndShiftsWithTheWorld) {
    FlowScene f;
    f.world.Step(20);
    EXPECT_EQ(f.scene.player->transform()->position(), Vector3::zero);
    IntoTheRun(f);
    // The runner is put just short of 100. At the reset speed of 12 and 1/60 s frames, ten frames
    // cover about 2 units, to about 101.5; the shift takes off 100 and leaves about 1.5, well
    // under the bound of 5.
    f.scene.player->transform()->SetPosition(Vector3(0.0f, 0.0f, 99.5f));
    f.world.Step(10);
    EXPECT_EQ(f.stats().repositionCount, 1);
    EXPECT_LT(f.scene.player->transform()->position().z, 5.0f);
}

TEST(RunnerWiring, TheFloatingOriginShiftIsAnnouncedToTheEngineOnce) {
    struct Listener : Platform::WorldModule {
        std::vector<Vector3> shifts;
        void OnWorldShifted(Vector3 offset) override { shifts.push_back(offset); }
    } listener;
    FlowScene f;
    // The module is registered before the run starts, so a shift announced too early would be
    // recorded as well.
    f.world.AddModule(&listener);
    IntoTheRun(f);
    f.scene.player->transform()->SetPosition(Vector3(0.0f, 0.0f, 99.5f));
    f.world.Step(10);
    // Comparing whole vectors checks the count and the offset together: a second announcement
    // would add an element and fail.
    EXPECT_EQ(listener.shifts, std::vector<Vector3>{Vector3(0, 0, -100)});
    // The world was given the address of a local object, so it is taken out while both are still
    // alive.
    f.world.RemoveModule(&listener);
}

TEST(RunnerWiring, AThrowWithRollsIsReportedAndWithoutAsksForTheOffer) {
    FlowScene f;
    IntoTheRun(f);
    Testing::SetAmount(Currency::ToiletPaperRolls, 0);
    Mover().Throw();
    EXPECT_TRUE(f.gm->exitPaused);
    EXPECT_EQ(f.ui().pauseType, Vellicor::PauseType::ToiletPaperBuy);

    // Cleared by hand, so that the check after the second throw shows what that throw did and not
    // what the first one left behind.
    f.gm->exitPaused = false;
    Testing::SetAmount(Currency::ToiletPaperRolls, 3);
    Mover().Throw();
    EXPECT_FALSE(f.gm->exitPaused);
    const auto& records = f.analytics.records;
    // The run's opening may report events of its own, so the record is searched for by name and
    // its position does not matter.
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [](const auto& r) { return r.name == "Used_PaperRoll"; }));
    EXPECT_EQ(Saved().resource.totalToiletPaperRolls, 3)
        << "the throw animation's release takes the roll";
}

TEST(RunnerWiring, TheThrowButtonThrows) {
    FlowScene f;
    IntoTheRun(f);
    Testing::SetAmount(Currency::ToiletPaperRolls,
                       0);  // a throw shows itself by asking for the offer
    f.ui().ThrowingButton->SetActive(true);
    // Click's result is asserted because the checks below would say nothing about the button's
    // wiring if no click had been taken.
    ASSERT_TRUE(f.ui().ThrowingButton->GetComponent<Platform::Button>()->Click());
    EXPECT_TRUE(f.gm->exitPaused);
    EXPECT_EQ(f.ui().pauseType, Vellicor::PauseType::ToiletPaperBuy);
}

TEST(RunnerWiring, TheMenuKeyThrowsOnlyOnceTheBossHasEnteredTheRun) {
    FlowScene f;
    auto* boss = f.world.CreateGameObject("Boss")->AddComponent<Vellicor::AIMovementController>();
    IntoTheRun(f);
    Testing::SetAmount(Currency::ToiletPaperRolls,
                       0);  // a throw shows itself by asking for the offer
    // The tap is scheduled by frame number, so it is aimed at the next frame and must be queued
    // before the step that plays it.
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Menu);
    f.world.Step(2);  // pressed, then released
    EXPECT_EQ(f.ui().pauseType, Vellicor::PauseType::Unset) << "no boss behind the runner yet";

    // Set directly, so nothing but this flag differs from the first attempt. That attempt's key
    // was already released, which makes the next tap a fresh press.
    boss->hasEntered = true;
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Menu);
    f.world.Step();
    EXPECT_EQ(f.ui().pauseType, Vellicor::PauseType::ToiletPaperBuy);
}
