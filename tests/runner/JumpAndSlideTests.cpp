// Jumps and slides: the eased curve and its phases, the plain-time top, the
// slid capsule, and one move breaking the other.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <vector>

#include "runner/MovementRig.h"

using Platform::Vector3;
using Testing::MovementRig;
using Vellicor::PlayerStates;
using Vellicor::SwipeDirection;

namespace {

// Flags change in physics steps but are read once a frame, so a measured span can be off by one of
// each, about 0.037 s in total.
constexpr double kTimeSlack = 0.02 + 1.0 / 60.0;  // a physics step and a frame

// What one frame showed: the height, the three phase flags, and the jump controller's phase clock,
// from which the test works out the height again.
struct Sample {
    double time;
    float y;
    bool rising, staying, falling;
    float lerpTime;
};

// Frames until the jump has landed, one sample a frame.
std::vector<Sample> TraceJump(MovementRig& rig) {
    // The first sample comes after a step, so the state at the call is not in the trace; the last
    // one is the frame in which the routine ended. The trace is empty if no jump was running.
    std::vector<Sample> trace;
    // The cap of 600 frames, ten seconds at 1/60 s, lets a jump that never lands fail its checks
    // instead of hanging the test.
    for (int i = 0; i < 600 && rig.mover->jumpCoroutine.IsRunning(); ++i) {
        rig.world.Step();
        const Vellicor::PlayerStatsManager& s = *rig.stats;
        trace.push_back({rig.world.time(), rig.position().y, s.isElevating, s.isStaying,
                         s.isFalling, rig.mover->jumpController->lerpTime});
    }
    return trace;
}

// Time of the first sample that passes `test`, or -1 if none does. World time does not go below
// zero, so a missing phase shows up as a span far outside the slack.
double FirstTime(const std::vector<Sample>& trace, bool (*test)(const Sample&)) {
    for (const Sample& s : trace) {
        if (test(s))
            return s.time;
    }
    return -1.0;
}

struct JumpCase {
    bool super;
    // Goes into globalSpeedFactor. Rise and fall are divided by it and the stay is not: at 0.5 a
    // rise of 0.32 lasts 0.64 s, while the stay remains 0.16 s.
    float factor;
    float height, rise, stay, fall;  // rise and fall in run time, stay in plain time
};

class JumpPhases : public ::testing::TestWithParam<JumpCase> {};

}  // namespace

TEST_P(JumpPhases, FollowTheEasedCurveWithTheirHeightsAndTimes) {
    const JumpCase& c = GetParam();
    MovementRig rig;
    rig.BeginRun();
    rig.stats->isSuperJump = c.super;
    rig.gm->globalSpeedFactor = c.factor;
    rig.StepFixed(2);
    rig.mover->OnSwipeUp();
    rig.world.Step();
    ASSERT_EQ(rig.stats->currentPlayerState, PlayerStates::Jumping);
    EXPECT_FALSE(rig.stats->canTakeJumpInput) << "closed while rising";
    const double start = rig.world.time();

    const std::vector<Sample> trace = TraceJump(rig);
    ASSERT_FALSE(trace.empty());
    float peak = 0.0f;
    for (const Sample& s : trace) {
        peak = std::max(peak, s.y);
        // With no phase flag set the runner has left the curve and falls freely, so such a sample
        // counts for the peak only.
        if (!s.rising && !s.staying && !s.falling)
            continue;
        // The height is the curve's at the phase clock: fast off the floor, slow at the top.
        const float phase = s.rising ? c.rise : c.fall;
        const float f = std::clamp(s.lerpTime / phase, 0.0f, 1.0f);
        // Halfway through a normal rise the clock is 0.16 of 0.32, so f is 0.5 and the height 3 *
        // (1 - 0.25) = 2.25, already three quarters of the way up.
        EXPECT_NEAR(s.y, c.height * (1.0f - (1.0f - f) * (1.0f - f)), 2e-4f) << s.time;
    }
    EXPECT_NEAR(peak, c.height, 2e-4f);

    const double topAt = FirstTime(trace, [](const Sample& s) { return s.staying; });
    const double fallAt = FirstTime(trace, [](const Sample& s) { return s.falling; });
    const double freeAt =
        FirstTime(trace, [](const Sample& s) { return !s.rising && !s.staying && !s.falling; });
    EXPECT_NEAR(topAt - start, c.rise / c.factor, kTimeSlack);
    // The wait itself starts one physics step after the top is reached.
    EXPECT_NEAR(fallAt - topAt, c.stay + 0.02, kTimeSlack) << "the top waits plain seconds";
    // The falling flag drops with 0.05 run seconds left on the clock, and free fall covers the
    // rest. At factor 0.5 that is 0.27 / 0.5 = 0.54 s.
    EXPECT_NEAR(freeAt - fallAt, (c.fall - 0.05f) / c.factor, kTimeSlack);

    // Compared exactly: the landing has to put the runner on the floor, not merely near it.
    EXPECT_EQ(rig.position().y, 0.0f);
    EXPECT_TRUE(rig.stats->isGrounded);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
    EXPECT_TRUE(rig.mover->udInputQueue.empty());
    // A completed jump counts once for the achievements and once for the missions.
    EXPECT_EQ(rig.saved().achievementResource.JumpInteraction, 1);
    EXPECT_EQ(rig.saved().missionResource.JumpInteraction, 1);
}

// A normal jump, a super jump, and a normal jump at half the world's speed, which stretches the
// rise and fall but not the top.
INSTANTIATE_TEST_SUITE_P(Kinds, JumpPhases,
                         ::testing::Values(JumpCase{false, 1.0f, 3.0f, 0.32f, 0.16f, 0.32f},
                                           JumpCase{true, 1.0f, 6.0f, 0.24f, 0.6f, 0.36f},
                                           JumpCase{false, 0.5f, 3.0f, 0.32f, 0.16f, 0.32f}));

TEST(Jump, TheTopRunsOutWhilePausedButTheFallWaitsForTheResume) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isStaying; }));
    rig.StepFixed(1);  // the top's wait has begun
    rig.gm->isPaused = true;
    // Thirty frames are half a second, well past the 0.16 s stay.
    rig.world.Step(30);
    EXPECT_TRUE(rig.stats->isFalling) << "the top's plain seconds passed during the pause";
    EXPECT_TRUE(rig.stats->canTakeJumpInput) << "the fall reopens jump input";
    EXPECT_NEAR(rig.position().y, 3.0f, 2e-4f) << "but the fall has not moved";
    rig.gm->isPaused = false;
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.mover->jumpCoroutine.IsRunning(); }));
    EXPECT_EQ(rig.position().y, 0.0f);
}

TEST(Jump, AFrameOfNoTimeAfterAPauseKeepsTheFallSpeed) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isFalling; }));
    // Gets the fall under way, so that there is a speed to keep across the pause.
    rig.StepFixed(3);
    rig.gm->isPaused = true;
    rig.world.Step(5);
    rig.gm->isPaused = false;
    rig.world.StepTicks(0);  // the fall resumes in a frame that lasted nothing
    // A speed taken as distance over time would divide by zero in this frame, and a NaN or
    // infinity kept here would carry over into the free fall.
    EXPECT_TRUE(std::isfinite(rig.mover->jumpController->lastVelocity));
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.mover->jumpCoroutine.IsRunning(); }));
    EXPECT_EQ(rig.position().y, 0.0f);
}

TEST(Jump, AScenesZeroJumpTimeRisesAndFallsInOneStepEachWithNoNaN) {
    MovementRig rig;
    rig.BeginRun();
    // Together with the zero factor below, the clock over the phase length becomes 0 / 0, which is
    // NaN in floats. A phase of no length has to count as finished instead.
    rig.stats->jumpTime = 0.0f;
    rig.StepFixed(2);
    rig.gm->globalSpeedFactor = 0.0f;  // not even a step of run time
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isStaying; }));
    EXPECT_EQ(rig.position().y, 3.0f) << "the rise ends at the top at once";
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.stats->isStaying; }));
    rig.StepFixed(1);
    EXPECT_EQ(rig.position().y, 0.0f) << "the first fall step ends at the take-off height";
    EXPECT_TRUE(std::isfinite(rig.mover->jumpController->lastVelocity));
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.mover->jumpCoroutine.IsRunning(); }));
    EXPECT_EQ(rig.position().y, 0.0f);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
}

TEST(Slide, ShrinksTheCapsuleForHalfASecondAndRestoresIt) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    const float height = rig.capsule->height();
    const float radius = rig.capsule->radius();
    // The standing sizes are read before the slide, as the restored ones are compared with them
    // exactly.
    const float centre = rig.capsule->center().y;
    rig.mover->OnSwipeDown();
    rig.world.Step();
    ASSERT_EQ(rig.stats->currentPlayerState, PlayerStates::Sliding);
    const double start = rig.world.time();
    EXPECT_FLOAT_EQ(rig.capsule->height(), height / 3.2f);
    EXPECT_FLOAT_EQ(rig.capsule->radius(), radius / 1.5f);
    // Height and centre shrink by the same 3.2, so a capsule whose lower end is at the runner's
    // feet keeps it there and only the top comes down.
    EXPECT_FLOAT_EQ(rig.capsule->center().y, centre / 3.2f);
    EXPECT_FALSE(rig.stats->canTakeSlideInput);

    // Exact equality marks the end of the slide, so the restore must bring back the stored height;
    // multiplying the shrunk one by 3.2 could miss it by a rounding.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.capsule->height() == height; }));
    EXPECT_NEAR(rig.world.time() - start, 0.5, kTimeSlack);
    EXPECT_EQ(rig.capsule->radius(), radius);
    EXPECT_EQ(rig.capsule->center().y, centre);
    EXPECT_TRUE(rig.stats->canTakeSlideInput);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
    EXPECT_EQ(rig.saved().missionResource.SlideInteraction, 1);
    EXPECT_TRUE(rig.mover->udInputQueue.empty());
}

TEST(Slide, UpOnTheGroundBreaksTheSlideAndJumps) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    const float height = rig.capsule->height();
    rig.mover->OnSwipeDown();
    // Five physics steps are 0.1 s, well inside the half second, so the slide is broken off and
    // has not run out.
    rig.StepFixed(5);
    ASSERT_EQ(rig.stats->currentPlayerState, PlayerStates::Sliding);
    rig.mover->OnSwipeUp();
    rig.world.Step();
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Jumping);
    EXPECT_EQ(rig.capsule->height(), height) << "the break restores the capsule at once";
    EXPECT_TRUE(rig.stats->canTakeSlideInput);
    EXPECT_FALSE(rig.mover->slideCoroutine.IsRunning());
    rig.StepUntil([&] { return !rig.mover->jumpCoroutine.IsRunning(); });
    EXPECT_EQ(rig.saved().missionResource.SlideInteraction, 0) << "a broken slide does not count";
    EXPECT_EQ(rig.saved().missionResource.JumpInteraction, 1);
}

TEST(Slide, DownDuringAJumpSlidesInTheAirAndPullsTheRunnerDown) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isStaying; }));
    rig.mover->OnSwipeDown();
    rig.world.Step();
    ASSERT_EQ(rig.stats->currentPlayerState, PlayerStates::Sliding);
    // The slide takes over from the jump completely: a phase flag left set would still describe a
    // jump whose routine has stopped.
    EXPECT_FALSE(rig.stats->isElevating || rig.stats->isStaying || rig.stats->isFalling);
    EXPECT_TRUE(rig.mover->slideController->isForcedDown);
    EXPECT_FALSE(rig.mover->jumpCoroutine.IsRunning());

    rig.StepFixed(1);  // past the slide's first step, which follows a frame
    const float y = rig.position().y;
    rig.StepFixed(1);
    // One physics step of 0.02 s at 20 units a second is a drop of 0.4.
    EXPECT_NEAR(rig.position().y, y - 20.0f * 0.02f, 1e-4f) << "20 units a second";
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isGrounded; }));
    EXPECT_EQ(rig.position().y, 0.0f) << "the ground check lands it";
    ASSERT_TRUE(
        rig.StepUntil([&] { return rig.stats->currentPlayerState == PlayerStates::Running; }));
    // The jump was cut short and does not count; the slide that replaced it ran to its end and
    // does.
    EXPECT_EQ(rig.saved().missionResource.JumpInteraction, 0);
    EXPECT_EQ(rig.saved().missionResource.SlideInteraction, 1);
}

TEST(Slide, AStateTakenOverEndsItWithoutTheCallbackAndTidiesTheQueue) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    const float height = rig.capsule->height();
    rig.mover->OnSwipeDown();
    rig.StepFixed(3);
    // Written straight to the stats, past the mover, so the slide routine has to notice the change
    // by itself and clean up within the next two steps.
    rig.stats->currentPlayerState = PlayerStates::Running;  // e.g. the clearing after a revive
    rig.StepFixed(2);
    EXPECT_FALSE(rig.mover->slideCoroutine.IsRunning());
    EXPECT_EQ(rig.capsule->height(), height);
    EXPECT_TRUE(rig.mover->udInputQueue.empty());
    EXPECT_EQ(rig.mover->processedUDInput, SwipeDirection::Unset);
    EXPECT_TRUE(rig.stats->canTakeSlideInput);
    EXPECT_EQ(rig.saved().missionResource.SlideInteraction, 0);
}

TEST(Jump, OffARaisedFloorItFallsFreelyPastTheTakeOffHeightOntoTheLowerOne) {
    MovementRig rig;
    Platform::GameObject* step = rig.world.CreateGameObject("Raised Floor");
    step->SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    step->transform()->SetPosition(Vector3(0.0f, 1.0f, 2.5f));  // top at 2, ends at z 5
    step->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(12.0f, 2.0f, 5.0f));
    rig.BeginRun();
    rig.Place(Vector3(0.0f, 2.0f, 0.0f));
    rig.StepFixed(2);
    ASSERT_TRUE(rig.stats->isGrounded);
    rig.mover->OnSwipeUp();
    rig.world.Step();
    ASSERT_EQ(rig.stats->currentPlayerState, PlayerStates::Jumping);

    // Set while the condition below is polled, since the free fall is over by the time the wait
    // returns. The limit of 1.9 lies under the take-off height of 2, so standing on the raised
    // floor does not count.
    bool freeBelowTakeOff = false;
    ASSERT_TRUE(rig.StepUntil([&] {
        const Vellicor::PlayerStatsManager& s = *rig.stats;
        if (!s.isElevating && !s.isStaying && !s.isFalling && rig.position().y < 1.9f &&
            s.currentPlayerState == PlayerStates::Jumping)
            freeBelowTakeOff = true;
        return !rig.mover->jumpCoroutine.IsRunning();
    }));
    EXPECT_TRUE(freeBelowTakeOff) << "the take-off height does not stop the fall";
    // Past z 5 the raised floor has ended, so the height of 0 checked next is the lower floor's.
    EXPECT_GT(rig.position().z, 5.0f);
    EXPECT_EQ(rig.position().y, 0.0f);
    EXPECT_TRUE(rig.stats->isGrounded);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
}

// Headless frames are 1/60 s and physics steps 1/50 s, so one frame in six has
// no physics step: a move that waits for the physics step stands still in it.
TEST(MoveRoutines, LaneChangesAndJumpsAdvanceOnlyInPhysicsSteps) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    rig.mover->OnSwipeRight();
    rig.mover->OnSwipeUp();
    rig.world.Step(2);  // past the first wait of a frame and the step that follows it

    int framesWithoutStep = 0;
    while (rig.mover->jumpCoroutine.IsRunning()) {
        // The step count tells whether the coming frame held a physics step; frames that did are
        // skipped, as movement is allowed in them.
        const std::int64_t steps = rig.world.fixedStepCount();
        const Vector3 before = rig.position();
        rig.world.Step();
        if (rig.world.fixedStepCount() != steps)
            continue;
        ++framesWithoutStep;
        EXPECT_EQ(rig.position().x, before.x) << rig.world.frameCount();
        EXPECT_EQ(rig.position().y, before.y) << rig.world.frameCount();
    }
    // Keeps the loop from passing without having checked anything. A normal jump of 0.32 + 0.16 +
    // 0.32 = 0.8 s is 48 frames, about 8 of them without a physics step.
    EXPECT_GE(framesWithoutStep, 5);
    // The lane change made alongside the jump has also arrived, one lane to the right at x 2.5.
    EXPECT_NEAR(rig.position().x, 2.5f, 1e-4f);
}
