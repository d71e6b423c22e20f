// The jetpack's flight in runs over the real scene and the game's content: the
// runner takes a jetpack off the track, rises in a second to the flight's
// height and speed, cruises over whatever is in its lane, and comes down when
// the jetpack's item runs out or the level's end zone ends the flight; the
// pause holds it; the level end's re-grounding cuts a landing short; and the
// up/down queue that a jump or a slide broken by the jetpack leaves behind
// plays out after the flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "progress/UpgradeManager.h"
#include "runner/AbilityController.h"
#include "runner/FlightController.h"
#include "runner/GravityController.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "scenes/PickUpRun.h"
#include "scenes/RunningOnTrack.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;
using S = GameStateName;
using Testing::FlowScene;
using Testing::IntoTheRun;
using Testing::PlaceAhead;
using Testing::TrackZ;

PlayerMovementController& Mover() {
    return *PlayerMovementController::instance;
}

FlightController& Flight() {
    return *Mover().flightController;
}

Vector3 At(FlowScene& f) {
    return f.stats().thisTransform->position();
}

// The camera's height over the runner.
float CameraOver(FlowScene& f) {
    return f.camera().transform()->position().y - At(f).y;
}

// Steps until the piece is taken; the fixed step it was taken in (the first
// of the frame's steps, give or take one).
std::int64_t TakeIt(FlowScene& f, const GameObject* piece) {
    for (int i = 0; i < 300 && piece->activeSelf(); ++i) {
        const std::int64_t before = f.world.fixedStepCount();
        f.world.Step();
        if (!piece->activeSelf())
            return before + 1;
    }
    ADD_FAILURE() << "the piece was never taken";
    return 0;
}

// Flight mode has ended: the flight sets its landing up at its next step (a
// frame may have none).
void StepUntilTheLanding(FlowScene& f) {
    for (int i = 0; i < 3 && !f.stats().isFlightLanding; ++i)
        f.world.Step();
}

// What every flight leaves once it is over.
void ExpectFlightOver(FlowScene& f) {
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Running);
    EXPECT_FALSE(f.stats().isFlightMode);
    EXPECT_FALSE(f.stats().JetpackModel->activeSelf());
    EXPECT_TRUE(f.stats().canTakeSlideInput);
    EXPECT_TRUE(f.stats().canActivateHoverBoard);
    EXPECT_FALSE(Mover().flightCoroutine.IsRunning());
}

// --- Up, along, and the end zone ----------------------------------------------------

TEST(JetpackFlight, RisesInASecondCruisesOverObstaclesHoldsInThePauseAndTheEndZoneEndsIt) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true, true));
    UpgradeManager::instance->currentJetpackTime = 30;
    PlayerStatsManager& stats = f.stats();
    const CameraController& camera = f.camera();
    ASSERT_EQ(stats.lowestChunkYGround, 0.0f);
    ASSERT_EQ(At(f).y, 0.0f);
    const float runningSpeed = stats.runningSpeed;

    // Up: a second of run time to the flight's height and speed, the camera
    // kept in its band over the runner.
    const std::int64_t taken = TakeIt(f, PlaceAhead(f, "Jetpack", 6.0f));
    ASSERT_TRUE(stats.isFlightMode);
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Flying);
    EXPECT_TRUE(stats.isFlightElevating);
    EXPECT_EQ(Flight().initialHeight, 0.0f);
    EXPECT_EQ(Flight().maxHeight, stats.flightHeight);
    EXPECT_EQ(PlayerAnimationController::instance->currentAnimationState,
              PlayerAnimationStates::Flying);
    float lastY = At(f).y;
    float lastSpeed = runningSpeed;
    while (stats.isFlightElevating && f.world.fixedStepCount() < taken + 60) {
        f.world.Step();
        ASSERT_GE(At(f).y, lastY);
        ASSERT_GE(Flight().currentSpeed, lastSpeed);
        lastY = At(f).y;
        lastSpeed = Flight().currentSpeed;
        ASSERT_GE(CameraOver(f), camera.highY - 1e-3f);
        ASSERT_LE(CameraOver(f), camera.lowY + 1e-3f);
    }
    ASSERT_FALSE(stats.isFlightElevating);
    const float rise = static_cast<float>(f.world.fixedStepCount() - taken) * 0.02f;
    EXPECT_NEAR(rise, stats.flightUpTime, 0.03f) << "seconds of run time";
    EXPECT_EQ(At(f).y, 12.0f);
    EXPECT_EQ(Flight().currentSpeed, 30.0f);

    // Along: at the flight's height and speed, straight through a blocker in
    // the lane.
    GameObject* blocker = PlaceAhead(f, "Brimwold_path_blocker_block", 4.0f, 0, -0.5f);
    const float z = TrackZ(At(f).z);
    const std::int64_t cruiseFrom = f.world.fixedStepCount();
    f.world.Step(15);
    EXPECT_NEAR(
        TrackZ(At(f).z) - z,
        stats.flightSpeed * 0.02f * static_cast<float>(f.world.fixedStepCount() - cruiseFrom),
        0.01f);
    EXPECT_GT(TrackZ(At(f).z), TrackZ(blocker->transform()->position().z) + 2.0f);
    EXPECT_EQ(At(f).y, 12.0f);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_FALSE(stats.hasStumbled);
    EXPECT_FALSE(stats.hasDied);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_GE(CameraOver(f), camera.highY - 1e-3f);
    EXPECT_LE(CameraOver(f), camera.lowY + 1e-3f);

    // Paused, it stands still; resumed, it flies on.
    f.Press(InGameHeaderUIController::instance->pauseButton);
    ASSERT_LT(f.StepUntil(S::GamePaused, 5), 5);
    const Vector3 held = At(f);
    const float heldClock = Flight().lerpTime;
    f.world.Step(60);
    EXPECT_EQ(At(f), held);
    EXPECT_EQ(Flight().lerpTime, heldClock);
    EXPECT_TRUE(stats.isFlightMode);
    f.Press(f.ui().PausePanel->GetComponent<PauseUIController>()->resumeButton);
    ASSERT_LT(f.StepUntil(S::GameRunning, 600), 600);
    f.world.Step(3);
    EXPECT_GT(At(f).z, held.z + 1.0f);
    EXPECT_EQ(At(f).y, 12.0f);
    ASSERT_NE(stats.currZone, Zone::End);

    // The first flight step in the end zone ends flight mode, though the
    // jetpack's item has time left, and the landing begins.
    std::int64_t steps = f.world.fixedStepCount();
    while (stats.currZone != Zone::End) {
        f.world.Step();
        ASSERT_LT(f.world.fixedStepCount(), steps + 50 * 20);
        if (stats.currZone != Zone::End) {
            ASSERT_TRUE(stats.isFlightMode);
        }
    }
    EXPECT_FALSE(stats.isFlightMode);
    StepUntilTheLanding(f);
    EXPECT_TRUE(stats.isFlightLanding);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Flying) << "it is still coming down";
    EXPECT_FALSE(stats.JetpackModel->activeSelf());
    EXPECT_EQ(PlayerAnimationController::instance->currentAnimationState,
              PlayerAnimationStates::FlyToLand);
    EXPECT_EQ(AbilityController::instance->ShownItemOf(AbilityType::JetpackLevel), nullptr);

    // The level's end comes during the landing: its re-grounding sets the
    // runner running, and the flight skips the rest of its landing, resets its
    // flags and lets the runner fall to the floor.
    bool landed = false;
    while (!stats.hasLevelCompleted) {
        f.world.Step();
        ASSERT_LT(f.world.fixedStepCount(), steps + 50 * 30);
        landed = landed ||
                 (!stats.hasLevelCompleted && stats.currentPlayerState != PlayerStates::Flying);
        ASSERT_GE(CameraOver(f), camera.highY - 1e-3f);
        ASSERT_LE(CameraOver(f), camera.lowY + 1e-3f);
    }
    ASSERT_FALSE(landed) << "the landing was under way at the level's end";
    const float landingClock = Flight().lerpTime;
    EXPECT_LT(landingClock, 1.0f);
    ASSERT_GT(At(f).y, 0.0f);
    f.world.Step(2);
    ExpectFlightOver(f);
    EXPECT_FALSE(stats.isFlightElevating);
    EXPECT_FALSE(stats.isFlightLanding);
    EXPECT_EQ(Flight().lerpTime, landingClock) << "no landing step since";
    for (int i = 0; i < 60 && !stats.isGrounded; ++i)
        f.world.Step();
    EXPECT_TRUE(stats.isGrounded);
    EXPECT_EQ(At(f).y, 0.0f);
    EXPECT_LT(f.StepUntil(S::GameLevelCompleted, 60 * 10), 60 * 10);
    EXPECT_FALSE(stats.isRunOver);
}

// --- Down when the item runs out -------------------------------------------------------

TEST(JetpackFlight, WhenItsItemRunsOutItLandsInASecondBackAtItsStartHeightAndRunsOn) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentJetpackTime = 1;
    PlayerStatsManager& stats = f.stats();
    const float runningSpeed = stats.runningSpeed;

    TakeIt(f, PlaceAhead(f, "Jetpack", 2.0f));
    ASSERT_TRUE(stats.isFlightMode);
    for (int i = 0; i < 90 && stats.isFlightMode; ++i)
        f.world.Step();
    ASSERT_FALSE(stats.isFlightMode);
    StepUntilTheLanding(f);
    ASSERT_TRUE(stats.isFlightLanding);
    const std::int64_t landingFrom = f.world.fixedStepCount();
    const float top = At(f).y;
    EXPECT_GT(top, 11.0f);

    // Down over a second, from the flight's speed toward 10, the run's own
    // step beside it.
    float lastY = top;
    float lastSpeed = 30.0f;
    // The ground check may find the floor a hair before the landing's clock
    // has run out.
    while (stats.isFlightLanding && stats.currentPlayerState == PlayerStates::Flying &&
           f.world.fixedStepCount() < landingFrom + 60) {
        const float z = At(f).z;
        const std::int64_t steps = f.world.fixedStepCount();
        f.world.Step();
        ASSERT_LE(At(f).y, lastY);
        ASSERT_LE(Flight().currentSpeed, lastSpeed);
        ASSERT_GE(Flight().currentSpeed, 10.0f);
        // Both moves go forward in each fixed step (a frame has none, one or two).
        if (stats.currentPlayerState == PlayerStates::Flying) {
            ASSERT_GE(At(f).z - z, (runningSpeed + 10.0f) * 0.02f * 0.9f *
                                       static_cast<float>(f.world.fixedStepCount() - steps));
        }
        lastY = At(f).y;
        lastSpeed = Flight().currentSpeed;
    }
    const float landing = static_cast<float>(f.world.fixedStepCount() - landingFrom) * 0.02f;
    EXPECT_NEAR(landing, 1.0f, 0.05f) << "seconds";
    EXPECT_EQ(At(f).y, 0.0f) << "back at the height it took off from";

    // On the floor it runs on, the flight over.
    for (int i = 0; i < 5 && stats.currentPlayerState == PlayerStates::Flying; ++i)
        f.world.Step();
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Running);
    EXPECT_TRUE(stats.isGrounded);
    f.world.Step(2);  // the flight's routine ends a step after its callback
    ExpectFlightOver(f);
    EXPECT_EQ(PlayerAnimationController::instance->currentAnimationState,
              PlayerAnimationStates::Run);
    const float z = TrackZ(At(f).z);
    f.world.Step(30);
    EXPECT_NEAR(TrackZ(At(f).z) - z, stats.runningSpeed / 2.0f, 0.3f);
    EXPECT_EQ(At(f).y, 0.0f);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Running);
    EXPECT_FALSE(stats.hasLevelCompleted) << "the landing came before the level's end";
}

// The landing takes no jump or slide until the floor: a blocker just past the
// touchdown would kill a runner that had no move to give, so the touchdown
// switches off what the runner would meet in its lane within a quarter
// second; a blocker beside it and one further on stay.
TEST(JetpackFlight, ItsTouchdownClearsTheObstaclesItWouldMeetBeforeItCouldMove) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentJetpackTime = 1;
    PlayerStatsManager& stats = f.stats();
    TakeIt(f, PlaceAhead(f, "Jetpack", 2.0f));
    for (int i = 0; i < 90 && stats.isFlightMode; ++i)
        f.world.Step();
    StepUntilTheLanding(f);
    for (int i = 0; i < 60 && stats.isFlightLanding && Flight().lerpTime < 0.85f; ++i)
        f.world.Step();
    ASSERT_TRUE(stats.isFlightLanding);
    ASSERT_GT(At(f).y, 1.0f) << "still above a jump blocker's top";

    // Where the landing's remaining steps bring it down.
    const float run = stats.runningSpeed;
    float down = 0.0f;
    for (float t = Flight().lerpTime; t < 1.0f - 1e-4f;) {
        t += 0.02f;
        down += (stats.flightSpeed + (10.0f - stats.flightSpeed) * std::min(1.0f, t) + run) * 0.02f;
    }
    const float floor = -At(f).y;
    GameObject* near = PlaceAhead(f, "Brimwold_path_blocker_jump", down + 1.2f, 0, floor);
    GameObject* beside = PlaceAhead(f, "Brimwold_path_blocker_jump", down + 1.2f, 1, floor);
    GameObject* further = PlaceAhead(f, "Brimwold_path_blocker_jump", down + run, 0, floor);

    for (int i = 0; i < 60 && stats.currentPlayerState == PlayerStates::Flying; ++i)
        f.world.Step();
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Running);
    EXPECT_LT(TrackZ(At(f).z) + 0.4f, TrackZ(near->transform()->position().z))
        << "touched down short of the blocker";
    f.world.Step(20);
    EXPECT_FALSE(near->activeSelf());
    EXPECT_FALSE(stats.hasStumbled);
    EXPECT_FALSE(stats.hasDied);
    EXPECT_TRUE(beside->activeSelf());
    EXPECT_TRUE(further->activeSelf());
    EXPECT_EQ(f.current(), S::GameRunning);
}

// --- The up/down queue a broken move leaves ---------------------------------------------

void Tap(FlowScene& f, Platform::KeyCode key) {
    f.input.Tap(f.world.frameCount() + 1, key);
    f.world.Step(3);
}

// Until the flight is over and the runner runs on the floor.
void LandFromTheFlight(FlowScene& f) {
    for (int i = 0; i < 60 * 4 && f.stats().currentPlayerState == PlayerStates::Flying; ++i)
        f.world.Step();
    ASSERT_EQ(f.stats().currentPlayerState, PlayerStates::Running);
    f.world.Step(3);
    ASSERT_TRUE(f.stats().isGrounded);
}

TEST(JetpackFlight, AJumpItBreaksLeavesItsUpSwipeSoTheSecondUpSwipeAfterTheFlightJumps) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentJetpackTime = 1;
    PlayerStatsManager& stats = f.stats();
    PlayerMovementController& mover = Mover();

    f.world.Step(5);
    Tap(f, Platform::KeyCode::UpArrow);
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Jumping);
    f.world.Step(10);
    const float jumpY = At(f).y;
    ASSERT_GT(jumpY, 1.0f);
    TakeIt(f, PlaceAhead(f, "Jetpack", 1.5f, 0, 0.6f));
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Flying);
    EXPECT_FALSE(stats.isElevating || stats.isStaying || stats.isFalling) << "the jump is broken";
    EXPECT_GT(Flight().initialHeight, 1.0f);
    ASSERT_EQ(mover.udInputQueue.size(), 1u);
    EXPECT_EQ(mover.udInputQueue.front(), SwipeDirection::SwipeUp);
    EXPECT_EQ(mover.processedUDInput, SwipeDirection::SwipeUp) << "marked handled, no jump";

    // The landing brings it back to where the flight began, in the air; the
    // fall from there brings it down to the floor.
    for (int i = 0; i < 60 * 2 && stats.isFlightMode; ++i)
        f.world.Step();
    StepUntilTheLanding(f);
    ASSERT_TRUE(stats.isFlightLanding);
    for (int i = 0; i < 60 * 2 && stats.isFlightLanding; ++i)
        f.world.Step();
    ASSERT_FALSE(stats.isFlightLanding);
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Flying) << "on to the fall";
    EXPECT_NEAR(At(f).y, Flight().initialHeight, 0.5f);
    ASSERT_NO_FATAL_FAILURE(LandFromTheFlight(f));
    EXPECT_EQ(At(f).y, 0.0f);

    // The first up swipe only joins the old one in the queue; the second jumps.
    Tap(f, Platform::KeyCode::UpArrow);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Running);
    EXPECT_EQ(mover.udInputQueue.size(), 2u);
    f.world.Step(3);
    Tap(f, Platform::KeyCode::UpArrow);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Jumping);
    EXPECT_EQ(mover.udInputQueue.size(), 1u);
}

TEST(JetpackFlight, ASlideItBreaksLeavesItsDownSwipeSoOnlyAnUpSwipeClearsTheQueueAfterTheFlight) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    UpgradeManager::instance->currentJetpackTime = 1;
    PlayerStatsManager& stats = f.stats();
    PlayerMovementController& mover = Mover();

    Tap(f, Platform::KeyCode::DownArrow);
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Sliding);
    TakeIt(f, PlaceAhead(f, "Jetpack", 1.5f, 0, 0.3f));
    ASSERT_EQ(stats.currentPlayerState, PlayerStates::Flying);
    EXPECT_EQ(stats.playerCapsuleCollider->height(), stats.heightColliderOriginal);
    ASSERT_EQ(mover.udInputQueue.size(), 1u);
    EXPECT_EQ(mover.udInputQueue.front(), SwipeDirection::SwipeDown);
    EXPECT_EQ(mover.processedUDInput, SwipeDirection::SwipeDown);
    EXPECT_FALSE(stats.canTakeSlideInput);
    Tap(f, Platform::KeyCode::DownArrow);
    EXPECT_EQ(mover.udInputQueue.size(), 1u) << "the flight takes no slide";
    ASSERT_NO_FATAL_FAILURE(LandFromTheFlight(f));

    // After the flight down swipes only lengthen the queue.
    Tap(f, Platform::KeyCode::DownArrow);
    Tap(f, Platform::KeyCode::DownArrow);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Running);
    EXPECT_EQ(mover.udInputQueue.size(), 3u);
    // An up swipe empties it and jumps; from its landing on, slides slide.
    Tap(f, Platform::KeyCode::UpArrow);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Jumping);
    ASSERT_EQ(mover.udInputQueue.size(), 1u);
    for (int i = 0; i < 90 && stats.currentPlayerState == PlayerStates::Jumping; ++i)
        f.world.Step();
    Tap(f, Platform::KeyCode::DownArrow);
    EXPECT_EQ(stats.currentPlayerState, PlayerStates::Sliding);
}

// --- The flight's older controller and the gravity component ------------------------------

TEST(OlderFlightParts, MakingEitherChangesNothingInARun) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    const Old::FlightController older(&Mover());
    EXPECT_EQ(older.lerpTime, 0.0f);
    EXPECT_EQ(older.maxHeight, 0.0f);
    GameObject* holder = f.world.CreateGameObject("Gravity");
    holder->AddComponent<GravityController>();
    const float z = At(f).z;
    f.world.Step(30);
    EXPECT_EQ(f.stats().currentPlayerState, PlayerStates::Running);
    EXPECT_FALSE(f.stats().isFlightMode || f.stats().isFlightElevating);
    EXPECT_NEAR(At(f).z - z, f.stats().runningSpeed / 2.0f, 0.3f);
    EXPECT_EQ(At(f).y, 0.0f);
}

}  // namespace
}  // namespace Vellicor
