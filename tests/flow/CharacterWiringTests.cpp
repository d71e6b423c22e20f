// The run flow drives the runner's and the boss's animation and the boss: the
// menu's opening scene through the glass door, the intro's cut, the pause's
// speeds, the tutorial's entry, the level end's banish and celebration, the
// reset and the floating-origin shift.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerAnimationController.h"
#include "support/LogRecorder.h"

using Platform::Vector3;
using Testing::FlowScene;
using Vellicor::AIAnimationController;
using Vellicor::AIAnimationStates;
using Vellicor::AIMovementController;
using Vellicor::GameStateName;
using Vellicor::PlayerAnimationController;
using Vellicor::PlayerAnimationStates;

namespace {

AIMovementController& Boss() {
    return *AIMovementController::instance;
}
Platform::Animator& RunnerAnimator() {
    return *PlayerAnimationController::instance->animator;
}
Platform::Animator& BossAnimator() {
    return *AIAnimationController::instance->animator;
}
Platform::Animator& Door(FlowScene& f) {
    return *f.world.Find("Glass Door")->GetComponent<Platform::Animator>();
}
Vector3 BossAt() {
    return Boss().transform()->position();
}

void SweepDone(FlowScene& f) {
    f.EndOpeningSweep();
}

}  // namespace

TEST(CharacterWiring, TheMenuPlaysTheDramaAndTheBossWalksInThroughTheGlassDoor) {
    FlowScene f;
    f.FinishStartUp();  // which gives the runner the glass door
    f.Enter(GameStateName::GamePreparation);
    EXPECT_EQ(BossAt(), Boss().beginningStartAIPosition) << "the menu's opening pose";
    EXPECT_FALSE(Door(f).enabled());
    f.world.Step();
    EXPECT_EQ(RunnerAnimator().GetCurrentAnimatorStateInfo().name, "Drama");

    f.world.Step(60);  // the drama's cue, a second in
    EXPECT_TRUE(f.stats().paperTowel->activeSelf());
    EXPECT_TRUE(Door(f).enabled());
    EXPECT_EQ(Door(f).GetCurrentAnimatorStateInfo().name, "Open Close");
    EXPECT_EQ(AIAnimationController::instance->currentAnimationState,
              AIAnimationStates::EntryDrama);
    EXPECT_GT(BossAt().z, Boss().beginningStartAIPosition.z);

    // Before a run the door keeps time with the world.
    f.gm->globalSpeedFactor = 0.5f;
    f.world.Step();
    EXPECT_EQ(Door(f).speed, 0.5f);
    f.gm->globalSpeedFactor = 1.0f;

    f.world.Step(250);
    EXPECT_EQ(BossAt(), Boss().beginningEndAIPosition);
    EXPECT_EQ(AIAnimationController::instance->currentAnimationState,
              AIAnimationStates::Preparation);
}

TEST(CharacterWiring, TheIntroCutsTheWalkShortAndPutsBothAnimatorsAtFullSpeed) {
    FlowScene f;
    f.Enter(GameStateName::GamePreparation);
    f.world.Step(90);                                              // walking
    PlayerAnimationController::instance->SetAnimationSpeed(0.0f);  // as the home panel leaves
    AIAnimationController::instance->SetAnimationSpeed(0.0f);
    // The walk ends at once at its end position; the sweep, whose first step
    // runs inside the entry, then steps the boss onto the track beside the
    // runner, as far behind it as that position lies behind the runner's start.
    const Vector3 end = Boss().beginningEndAIPosition;
    const auto behindRunner = [&] {
        return BossAt().z - f.scene.player->transform()->position().z;
    };
    f.Enter(GameStateName::GameBeginning);
    EXPECT_NEAR(behindRunner(), end.z, 1e-4f);
    EXPECT_LT(BossAt().x, end.x) << "drawn toward the middle lane";
    EXPECT_EQ(AIAnimationController::instance->currentAnimationState, AIAnimationStates::Run);
    EXPECT_EQ(RunnerAnimator().speed, 1.0f);
    EXPECT_EQ(BossAnimator().speed, 1.0f);
    f.world.Step(30);
    EXPECT_NEAR(behindRunner(), end.z, 1e-4f);
    EXPECT_GT(f.scene.player->transform()->position().z, 5.0f);

    // A runner without an animator does not hold the intro up.
    FlowScene g;
    PlayerAnimationController::instance->animator = nullptr;
    Testing::LogRecorder log;
    g.Enter(GameStateName::GameBeginning);
    EXPECT_TRUE(log.Contains("Animator is missing but don't worry it's safe."));
    EXPECT_EQ(g.current(), GameStateName::GameBeginning);
}

TEST(CharacterWiring, ThePauseStopsBothAnimatorsAndTheResumeGivesBackTheirCreationSpeeds) {
    FlowScene f;
    f.Enter(GameStateName::GameBeginning);
    f.gm->SetGlobalAnimationSpeed(0.5f);
    f.Enter(GameStateName::GamePaused);
    EXPECT_EQ(RunnerAnimator().speed, 0.0f);
    EXPECT_EQ(BossAnimator().speed, 0.0f);
    // Back into the unfinished intro, whose entry leaves the speeds alone.
    f.Enter(GameStateName::GameBeginning);
    EXPECT_EQ(RunnerAnimator().speed, 1.0f) << "the creation speed, not the one before";
    EXPECT_EQ(BossAnimator().speed, 1.0f);
}

TEST(CharacterWiring, TheTutorialBringsTheBossInAtOnceAndItsLevelEndBanishesIt) {
    FlowScene f;
    f.spawn().isTutorial = true;
    f.Enter(GameStateName::GameBeginning);
    SweepDone(f);
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameTutorial);
    EXPECT_TRUE(Boss().isInitiating);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 && !Boss().hasEntered; ++i)
            f.world.Step();
        return Boss().hasEntered;
    }());
    EXPECT_FALSE(f.ui().ThrowingButton->activeSelf());

    f.spawn().levelEndReached = true;
    f.world.Step();
    EXPECT_TRUE(Boss().isBanishing);
    f.world.Step(30);
    EXPECT_EQ(PlayerAnimationController::instance->currentAnimationState,
              PlayerAnimationStates::LevelCompleteCelebration);
    EXPECT_EQ(RunnerAnimator().speed, 1.0f) << "the celebration plays while the world stands";
    EXPECT_EQ(BossAnimator().speed, 0.0f);
}

TEST(CharacterWiring, TheLevelEndPlaysTheConfettiAndTheLevelsCloseRunsTheRunnerAgain) {
    FlowScene f;
    auto* confetti =
        f.world.CreateGameObject("Confetti 1")->AddComponent<Platform::ParticleSystem>();
    confetti->playOnAwake = false;
    confetti->loop = true;
    confetti->gameObject()->SetActive(false);
    f.stats().celebrationParticle = confetti;
    f.Enter(GameStateName::GameBeginning);
    SweepDone(f);
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
    Boss().InitiateAIEntry();
    f.world.Step(20);
    ASSERT_TRUE(Boss().hasEntered);

    f.spawn().levelEndReached = true;
    f.world.Step();
    EXPECT_TRUE(Boss().isBanishing);
    EXPECT_TRUE(confetti->gameObject()->activeSelf());
    EXPECT_TRUE(confetti->isPlaying());

    f.gm->hasStopped = true;
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameLevelCompleted);
    f.Enter(GameStateName::GameRunning);  // Continue
    EXPECT_FALSE(confetti->isPlaying());
    EXPECT_FALSE(confetti->gameObject()->activeSelf());
    EXPECT_EQ(PlayerAnimationController::instance->currentAnimationState,
              PlayerAnimationStates::Run);
    // The fall-back, held by the world's stop, ends as the next level speeds up.
    f.world.Step(60);
    EXPECT_EQ(BossAt(), Vector3(0.0f, 0.0f, -100.0f));
    EXPECT_FALSE(Boss().hasEntered);
}

TEST(CharacterWiring, TheGameResetAndTheWorldsShiftReachTheBoss) {
    FlowScene f;
    f.Enter(GameStateName::GameBeginning);
    SweepDone(f);
    f.world.Step();
    f.scene.player->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    Boss().InitiateAIEntry();
    f.world.Step(20);
    ASSERT_TRUE(Boss().hasEntered);
    const float z = BossAt().z;
    f.gm->RepositionGlobal();
    EXPECT_FLOAT_EQ(BossAt().z, z - f.stats().repositionLimit);

    f.gm->ResetGame();
    EXPECT_FALSE(Boss().hasEntered || Boss().isInitiating || Boss().isBanishing);
    EXPECT_EQ(BossAt(), Vector3(0.0f, 0.0f, -8.0f)) << "8 behind the runner, which is back at 0";
    EXPECT_EQ(AIAnimationController::instance->currentAnimationState,
              AIAnimationStates::EntryDrama);
}
