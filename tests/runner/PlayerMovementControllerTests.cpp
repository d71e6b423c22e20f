// The runner's physics step: speed, ramp, gravity, the floating origin and the
// fall to the ground; and the controller's reset.
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "runner/MovementRig.h"

using Platform::Vector3;
using Testing::MovementRig;
using Vellicor::PlayerStates;
using Vellicor::SwipeDirection;

namespace {

// Seconds in one physics step, so fifty steps make a second. The expected distances below are
// worked out from it and hold as long as the world steps at the same length.
constexpr float kStep = 0.02f;

struct StartSpeedCase {
    int level;
    float speed;
};

class StartSpeed : public ::testing::TestWithParam<StartSpeedCase> {};

}  // namespace

// The bonus is one unit for each full ten levels: level 19 gives 12 + 1 = 13 and level 80 gives 12
// + 8 = 20. Level 95 would give 21 and is cut to 20.
TEST_P(StartSpeed, IsTwelvePlusTheLevelBonusUpToTwenty) {
    MovementRig rig;
    rig.saved().levelData.currentLevel = GetParam().level;
    rig.stats->runningSpeed = 10.0f;  // the scene's value; every reset sets 12
    // The reset has to come before the adjustment: called after it, it would put the speed back to
    // 12 and lose the bonus.
    rig.mover->ResetPlayer();
    rig.mover->AdjustPlayerInitialSpeed();
    EXPECT_FLOAT_EQ(rig.stats->runningSpeed, GetParam().speed);
}

// The pairs 9 and 10, and 79 and 80, stand on either side of a step in the bonus, so a rounding
// that is off by one level shows up.
INSTANTIATE_TEST_SUITE_P(Levels, StartSpeed,
                         ::testing::Values(StartSpeedCase{1, 12}, StartSpeedCase{9, 12},
                                           StartSpeedCase{10, 13}, StartSpeedCase{19, 13},
                                           StartSpeedCase{79, 19}, StartSpeedCase{80, 20},
                                           StartSpeedCase{95, 20}));

TEST(RunnerForwardMovement, RampsOutsideTheTutorialAndFollowsTheSpeedFactor) {
    struct Case {
        bool tutorial;
        float factor;
        float speedAfterASecond;
        float distance;  // in that second
    };
    // The ramp adds 0.02 per second, 0.0004 a step, so a second takes 12 to 12.02 at a mean of
    // about 12.01. A factor of 0.5 halves the ramp as well as the movement: the speed reaches
    // 12.01, and the distance is 0.5 times 12.005, or 6.0025. The tutorial keeps the speed at 12.
    for (const Case c : {Case{false, 1.0f, 12.02f, 12.01f}, Case{true, 1.0f, 12.0f, 12.0f},
                         Case{false, 0.5f, 12.01f, 6.0025f}}) {
        MovementRig rig;
        rig.BeginRun();
        rig.spawn->isTutorial = c.tutorial;
        rig.gm->globalSpeedFactor = c.factor;
        const float z0 = rig.position().z;
        rig.StepFixed(50);  // one second of physics steps
        EXPECT_NEAR(rig.stats->runningSpeed, c.speedAfterASecond, 1e-4f) << c.tutorial << c.factor;
        EXPECT_NEAR(rig.position().z - z0, c.distance, 2e-3f) << c.tutorial << c.factor;
        // The record holds the distance of the last step alone, not a running total: in the first
        // case about 12.02 * 0.02 = 0.2404.
        EXPECT_NEAR(rig.stats->movedAmount, rig.stats->runningSpeed * kStep * c.factor, 1e-4f);
        EXPECT_TRUE(rig.stats->hasMoved);
        EXPECT_TRUE(rig.stats->isGrounded);
        EXPECT_EQ(rig.stats->playerForward, Vector3::forward);
    }
}

TEST(RunnerForwardMovement, StandsStillWhilePausedAndStopsRampingAtTwentyFive) {
    MovementRig rig;
    rig.BeginRun();
    rig.gm->isPaused = true;
    const Vector3 before = rig.position();
    // A move would wait out the pause where it stands, so look at the queue
    // itself: the per-frame step starts nothing either.
    rig.mover->OnSwipeLeft();
    rig.StepFixed(30);
    EXPECT_EQ(rig.position(), before);
    EXPECT_EQ(rig.stats->runningSpeed, 12.0f);
    // Unset here means that the swipe has not been taken from the queue for processing, and the
    // empty handle below that no lane change has been started for it.
    EXPECT_EQ(rig.mover->processedLRInput, SwipeDirection::Unset);
    EXPECT_FALSE(rig.mover->laneCoroutine);

    rig.gm->isPaused = false;
    // Drops the swipe made during the pause, so that no lane change runs into the ramp check once
    // the pause is lifted.
    rig.mover->lrInputQueue.clear();
    // Just under the limit: the first step still adds its 0.0004 and reaches 25.0003, and the
    // other nine must leave that alone.
    rig.stats->runningSpeed = 24.9999f;
    rig.StepFixed(10);
    // Tested before the addition: one whole increment past 25, not cut back to 25,
    // then no more.
    EXPECT_FLOAT_EQ(rig.stats->runningSpeed, 24.9999f + kStep * 0.02f);
}

// The two conditions are opened one after the other, with ten steps after each closed state, so
// the second is seen to hold the runner even when the first is met. One step is then enough to
// move it.
TEST(RunnerForwardMovement, NothingMovesBeforeTheSessionAndTheOpeningSweep) {
    MovementRig rig;
    rig.mover->SetInitialRunConditions();
    rig.StepFixed(10);
    EXPECT_EQ(rig.position(), Vector3::zero);
    rig.session->gsData.hasGameSessionStarted = true;
    rig.StepFixed(10);
    EXPECT_EQ(rig.position(), Vector3::zero) << "the camera's sweep is not over";
    rig.camera->hasBeginningTransitionCompleted = true;
    rig.StepFixed(1);
    EXPECT_GT(rig.position().z, 0.0f);
}

TEST(RunnerGravity, AnAirborneRunnerFallsAtAConstantQuarterMoreThanGravityOntoTheFloor) {
    MovementRig rig;
    rig.BeginRun();
    rig.Place(Vector3(0.0f, 5.0f, 0.0f));
    rig.StepFixed(1);
    // Gravity serves as a speed here and not as an acceleration: 1.25 * 9.81 * 0.02 is about 0.245
    // units in each step, so the height goes 5, 4.755, 4.510, and then 4.387 for the step at half
    // factor.
    const float perStep = 1.25f * 9.81f * kStep;
    EXPECT_FALSE(rig.stats->isGrounded);
    EXPECT_FALSE(rig.stats->canTakeJumpInput);
    EXPECT_FALSE(rig.stats->playerShadow->activeSelf());
    EXPECT_NEAR(rig.position().y, 5.0f - perStep, 1e-4f);
    rig.StepFixed(1);
    EXPECT_NEAR(rig.position().y, 5.0f - 2 * perStep, 1e-4f) << "not an accelerating fall";
    rig.gm->globalSpeedFactor = 0.5f;
    rig.StepFixed(1);
    EXPECT_NEAR(rig.position().y, 5.0f - 2.5f * perStep, 1e-4f) << "the speed factor scales it";
    rig.gm->globalSpeedFactor = 1.0f;

    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isGrounded; }));
    // Compared exactly on purpose. The remaining height is not a whole number of fall steps, so
    // falling alone would stop above or below the floor and never at 0.
    EXPECT_EQ(rig.position().y, 0.0f) << "the ray snaps it onto the floor";
    EXPECT_TRUE(rig.stats->canTakeJumpInput);
    EXPECT_TRUE(rig.stats->playerShadow->activeSelf());
    // The angle is taken between the ground's normal and the running direction, so level ground
    // gives 90 and not 0.
    EXPECT_EQ(rig.stats->groundNormalAngle, 90.0f) << "a flat floor stands square to the run";
}

TEST(RunnerGravity, WithoutGroundUnderItTheRunnerIsClampedToTheFloorHeight) {
    MovementRig rig;
    rig.BeginRun();
    // Set apart from the height of the floor tiles, so that a stop at -2 can come from this value
    // and from nothing the ray hits.
    rig.stats->lowestChunkYGround = -2.0f;
    rig.Place(Vector3(40.0f, -1.0f, 0.0f));  // beside the floor tiles
    // From -1 the fall of about 0.245 a step would reach -1.98 and then -2.23; the clamp turns the
    // latter into exactly -2, which is why the test for equality can succeed.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.position().y == -2.0f; }));
    EXPECT_FALSE(rig.stats->isGrounded);
    EXPECT_TRUE(rig.stats->canTakeJumpInput) << "the clamp reopens the jump even without ground";
    rig.StepFixed(5);
    EXPECT_EQ(rig.position().y, -2.0f);

    // Only a running runner falls: a slide or a jump moves itself.
    rig.Place(Vector3(40.0f, 1.0f, 0.0f));
    // A running state would lose about 0.74 in the three steps below, so the unchanged height
    // shows that the state is what holds gravity off.
    rig.stats->currentPlayerState = PlayerStates::Sliding;
    rig.StepFixed(3);
    EXPECT_EQ(rig.position().y, 1.0f);
}

TEST(FloatingOrigin, PassingTheLimitShiftsTheRunnerBackOnceInOnePhysicsStep) {
    MovementRig rig;
    rig.BeginRun();
    // At about 0.24 a step the runner needs five steps to pass 100, ending near 100.2, which the
    // shift turns into about 0.2.
    rig.Place(Vector3(0.0f, 0.0f, 99.0f));
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->repositionCount > 0; }));
    EXPECT_EQ(rig.stats->repositionCount, 1);
    // It had just passed 100 by less than one step, and stands that far past the origin.
    EXPECT_GT(rig.position().z, 0.0f);
    // One step at 12.1, slightly above the starting speed, to leave room for what the ramp has
    // added on the way.
    EXPECT_LE(rig.position().z, 12.1f * kStep);
    EXPECT_LT(rig.stats->playerPreviousPosition.z, 1.0f) << "the record's positions move too";
    rig.StepFixed(20);
    EXPECT_EQ(rig.stats->repositionCount, 1);
    // Twenty steps at 12 make 4.8 units. The tolerance takes in what was left over from the shift,
    // at most one step, and the small gain of the ramp.
    EXPECT_NEAR(rig.position().z, 20 * 12.0f * kStep, 0.3f);
}

TEST(FallToTheGround, RunsWhilePausedAtPlainGravityAndOnlyOnce) {
    MovementRig rig;
    rig.BeginRun();
    rig.Place(Vector3(0.0f, 4.0f, 0.0f));
    rig.stats->currentPlayerState = PlayerStates::Jumping;
    // A jump is left both waiting and in progress, so that the checks below show the fall clearing
    // the two; otherwise a leftover swipe could lift the runner again.
    rig.mover->udInputQueue = {SwipeDirection::SwipeUp};
    rig.mover->processedUDInput = SwipeDirection::SwipeUp;
    rig.gm->isPaused = true;           // the death sequence pauses the world
    rig.gm->globalSpeedFactor = 0.5f;  // which the fall ignores

    rig.mover->ReAdjustPlayerToTheGround();
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
    EXPECT_TRUE(rig.mover->udInputQueue.empty());
    EXPECT_EQ(rig.mover->processedUDInput, SwipeDirection::Unset);
    EXPECT_TRUE(rig.mover->reAdjusting);
    const float afterFirst = rig.position().y;
    // 9.81 * 0.02 is 0.1962, so the height is 3.8038. Neither the extra quarter of the normal fall
    // nor the 0.5 factor enters into it.
    EXPECT_NEAR(afterFirst, 4.0f - 9.81f * kStep, 1e-4f) << "its first step runs at once";

    rig.mover->ReAdjustPlayerToTheGround();  // a second call while falling does nothing
    rig.StepFixed(1);
    // A second fall running beside the first would take off more than one step's 0.1962, so the
    // exact height proves that there is still one.
    EXPECT_NEAR(rig.position().y, afterFirst - 9.81f * kStep, 1e-4f);

    ASSERT_TRUE(rig.StepUntil([&] { return !rig.mover->reAdjusting; }));
    EXPECT_TRUE(rig.stats->isGrounded);
    EXPECT_EQ(rig.position().y, 0.0f);
}

TEST(PlayerMovementController, ResetStopsEveryMoveAndPutsTheRunnerBackAtTheOrigin) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(5);
    rig.mover->OnSwipeRight();
    rig.mover->OnSwipeUp();
    // The swipes above are taken up in the frame step. The two assertions after it make sure that
    // there are running moves for the reset to stop.
    rig.world.Step();
    ASSERT_TRUE(rig.mover->laneCoroutine.IsRunning());
    ASSERT_TRUE(rig.mover->jumpCoroutine.IsRunning());
    rig.mover->lastTapTime = 3.0f;
    rig.stats->playerModelTransform->SetLocalPosition(Vector3(0.0f, 0.2f, 0.0f));

    rig.mover->ResetPlayer();
    EXPECT_FALSE(rig.mover->laneCoroutine || rig.mover->jumpCoroutine);
    EXPECT_TRUE(rig.mover->lrInputQueue.empty() && rig.mover->udInputQueue.empty());
    EXPECT_EQ(rig.mover->processedLRInput, SwipeDirection::Unset);
    EXPECT_EQ(rig.mover->processedUDInput, SwipeDirection::Unset);
    EXPECT_EQ(rig.mover->lastTapTime, -100.0f);
    EXPECT_EQ(rig.position(), Vector3::zero);
    EXPECT_EQ(rig.stats->playerModelTransform->localPosition(), Vector3(0.0f, 0.1f, 0.0f));
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Idle);
    EXPECT_EQ(rig.stats->runningSpeed, 12.0f);
    const Vector3 still = rig.position();
    rig.StepFixed(5);
    // A lane change moves the runner along x, so that is the axis on which a surviving one would
    // show.
    EXPECT_EQ(rig.position().x, still.x) << "the stopped lane change does not resume";
}

TEST(PlayerMovementController, ForceBackPushesHalfAUnitInAQuarterSecondEvenWhilePaused) {
    MovementRig rig;
    rig.BeginRun();
    rig.Place(Vector3(0.0f, 0.0f, 10.0f));
    rig.gm->isPaused = true;
    rig.gm->globalSpeedFactor = 0.0f;
    rig.mover->ForcePlayerBackOnFrontStumble();
    // It steps with the frames, also in those without a physics step.
    for (int frame = 0; frame < 10; ++frame) {
        const float z = rig.position().z;
        rig.world.Step();
        EXPECT_LT(rig.position().z, z) << frame;
    }
    rig.world.Step(20);
    // By now half a second has passed, twice the length of the push, so it has ended. At 0.5 units
    // over 15 frames one frame is worth about 0.033, and the tolerance allows for one such frame
    // too many.
    EXPECT_NEAR(rig.position().z, 9.5f, 0.04f);
}

TEST(PlayerMovementController, TheOpeningSweepStepsTheRunnerOntoTheTrack) {
    MovementRig rig;
    rig.stats->paperTowel->SetActive(true);
    rig.mover->TransitionToTrack();
    EXPECT_FALSE(rig.stats->paperTowel->activeSelf());
    EXPECT_TRUE(rig.stats->hasTransitionedToTrack);
    // One frame at speed 12, 0.2 units, although the world has not been stepped: the routine's
    // first part runs inside the call.
    EXPECT_NEAR(rig.position().z, 12.0f / 60.0f, 1e-5f);
    // Despite its name this field holds a position, here the one reached after that first step.
    EXPECT_EQ(rig.mover->prevSpeed, rig.position());
}
