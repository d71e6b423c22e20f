// Lane changes: the lane state table, the move's time, the bounce off the border
// and the pause.
#include <gtest/gtest.h>

#include "runner/MovementRig.h"
#include "support/LogRecorder.h"

using Platform::Vector3;
using Testing::MovementRig;
using Vellicor::DeathReason;
using Vellicor::Lanes;
using Vellicor::PlayerStates;
using Vellicor::StumbleLocation;
using Vellicor::SwipeDirection;

namespace {

constexpr float kL = 2.5f;
// A marker no lane target can equal, as those have y and z at 0. A field that still holds it after
// the call was not written.
const Vector3 kUntouched(99.0f, 99.0f, 99.0f);

// The one state a row sets up to have a move into the border refused. The target is still worked
// out as the border, but the lane stays and nobody follows.
enum class Refusal { None, Transitioning, Flying, EndZone };
// Who is handed the new target. In the rows, moves that touch a border or its crossing go to the
// camera at most; the boss gets a target only for moves among the three lanes and their two
// crossings.
enum class Follows { Both, CameraOnly, Neither };

// One row of the table: the state before the swipe, then all that is expected of a single call.
// Rows are filled by position, so a field added or moved here shifts the meaning of every row
// below.
struct LaneCase {
    Lanes lane;
    SwipeDirection swipe;
    Refusal refusal;
    Lanes targetLane;
    float target;  // in lane distances along x
    Lanes laneAfter;
    Lanes previousAfter;  // Unset: left as it was
    Follows follows;
    // True in just the rows with a refusal, the ones where a border move is turned down.
    bool interrupted;
};

// Lets the test library print a failing row readably instead of as raw bytes. It has to stay in
// the namespace of LaneCase to be found by argument lookup.
std::ostream& operator<<(std::ostream& out, const LaneCase& c) {
    return out << static_cast<int>(c.lane)
               << (c.swipe == SwipeDirection::SwipeLeft ? " left" : " right") << " refusal "
               << static_cast<int>(c.refusal);
}

constexpr SwipeDirection L = SwipeDirection::SwipeLeft;
constexpr SwipeDirection R = SwipeDirection::SwipeRight;
constexpr Refusal None = Refusal::None;

class LaneTable : public ::testing::TestWithParam<LaneCase> {};

}  // namespace

// Calls the controller directly, with no swipe queued and no frame stepped afterwards, so what is
// read back comes from that one call.
TEST_P(LaneTable, GivesTheTargetTheCrossingThePreviousLaneAndWhoFollows) {
    const LaneCase& c = GetParam();
    MovementRig rig;
    rig.BeginRun();
    rig.stats->currentLane = c.lane;
    // Starts at Unset so that a row expecting Unset means the previous lane was left alone. Only
    // moves that start on a lane proper record one.
    rig.stats->previousLane = Lanes::Unset;
    rig.stats->isTransitioning = c.refusal == Refusal::Transitioning;
    if (c.refusal == Refusal::Flying)
        rig.stats->currentPlayerState = PlayerStates::Flying;
    if (c.refusal == Refusal::EndZone)
        rig.stats->currZone = Vellicor::Zone::End;
    rig.camera->targetPosLane = kUntouched;
    rig.boss->tarAIPosLane = kUntouched;
    // Made before the call so that it is listening when the message is logged.
    Testing::LogRecorder log;

    Vellicor::LaneSwitchController& lanes = *rig.mover->laneSwitchController;
    lanes.SetInitialCondition(c.swipe);

    const Vector3 target(c.target * kL, 0.0f, 0.0f);
    EXPECT_EQ(lanes.targetLane, c.targetLane);
    EXPECT_EQ(lanes.targetPos, target);
    EXPECT_EQ(rig.stats->currentLane, c.laneAfter);
    EXPECT_EQ(rig.stats->previousLane, c.previousAfter);
    EXPECT_EQ(lanes.isInterruptingLaneSwitch, c.interrupted);
    // The camera goes three quarters of the way: for a side lane at 2.5 it gets 1.875, while the
    // boss gets the full 2.5.
    EXPECT_EQ(rig.camera->targetPosLane,
              c.follows == Follows::Neither ? kUntouched : target * 0.75f);
    EXPECT_EQ(rig.boss->tarAIPosLane, c.follows == Follows::Both ? target : kUntouched);
    // Checks both ways: the message must come for Unset and for no other row. The out-of-range
    // value 7 ends with the same Unset target, but without the message.
    EXPECT_EQ(log.Contains("Lane value should never be Unset."), c.lane == Lanes::Unset);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moves, LaneTable, ::testing::Values(
    LaneCase{Lanes::MiddleLane, L, None, Lanes::LeftLane, -1, Lanes::LeftCross, Lanes::MiddleLane, Follows::Both, false},
    LaneCase{Lanes::MiddleLane, R, None, Lanes::RightLane, 1, Lanes::RightCross, Lanes::MiddleLane, Follows::Both, false},
    LaneCase{Lanes::LeftCross, L, None, Lanes::LeftLane, -1, Lanes::LeftCross, Lanes::Unset, Follows::Both, false},
    LaneCase{Lanes::LeftCross, R, None, Lanes::MiddleLane, 0, Lanes::LeftCross, Lanes::Unset, Follows::Both, false},
    LaneCase{Lanes::RightCross, L, None, Lanes::MiddleLane, 0, Lanes::RightCross, Lanes::Unset, Follows::Both, false},
    LaneCase{Lanes::RightCross, R, None, Lanes::RightLane, 1, Lanes::RightCross, Lanes::Unset, Follows::Both, false},
    LaneCase{Lanes::LeftLane, R, None, Lanes::MiddleLane, 0, Lanes::LeftCross, Lanes::LeftLane, Follows::Both, false},
    LaneCase{Lanes::LeftLane, L, None, Lanes::LeftBoundary, -1.2f, Lanes::LeftBoundaryCross, Lanes::LeftLane, Follows::CameraOnly, false},
    LaneCase{Lanes::LeftLane, L, Refusal::Transitioning, Lanes::LeftBoundary, -1.2f, Lanes::LeftLane, Lanes::Unset, Follows::Neither, true},
    LaneCase{Lanes::LeftLane, L, Refusal::EndZone, Lanes::LeftBoundary, -1.2f, Lanes::LeftLane, Lanes::Unset, Follows::Neither, true},
    LaneCase{Lanes::RightLane, L, None, Lanes::MiddleLane, 0, Lanes::RightCross, Lanes::RightLane, Follows::Both, false},
    LaneCase{Lanes::RightLane, R, None, Lanes::RightBoundary, 1.2f, Lanes::RightBoundaryCross, Lanes::RightLane, Follows::CameraOnly, false},
    LaneCase{Lanes::RightLane, R, Refusal::Flying, Lanes::RightBoundary, 1.2f, Lanes::RightLane, Lanes::Unset, Follows::Neither, true},
    LaneCase{Lanes::LeftBoundaryCross, L, None, Lanes::LeftBoundary, -1.2f, Lanes::LeftBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::LeftBoundaryCross, R, None, Lanes::LeftLane, -1, Lanes::LeftBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::RightBoundaryCross, L, None, Lanes::RightLane, 1, Lanes::RightBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::RightBoundaryCross, R, None, Lanes::RightBoundary, 1.2f, Lanes::RightBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::LeftBoundary, L, None, Lanes::LeftLane, -1, Lanes::LeftBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::LeftBoundary, R, None, Lanes::LeftLane, -1, Lanes::LeftBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::RightBoundary, L, None, Lanes::RightLane, 1, Lanes::RightBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::RightBoundary, R, None, Lanes::RightLane, 1, Lanes::RightBoundaryCross, Lanes::Unset, Follows::CameraOnly, false},
    LaneCase{Lanes::Unset, L, None, Lanes::Unset, 0, Lanes::Unset, Lanes::Unset, Follows::Neither, false},
    LaneCase{static_cast<Lanes>(7), R, None, Lanes::Unset, 0, static_cast<Lanes>(7), Lanes::Unset, Follows::Neither, false}));
// clang-format on

TEST(LaneChange, TakesTheLaneDistanceOverTheRunningSpeedAndCountsOnce) {
    MovementRig rig;
    rig.BeginRun();
    rig.mover->OnSwipeRight();
    // The swipe is only taken up in a frame, so the move's time can't be read before this step. At
    // a speed of 12 it is 2.5 / 12, about 0.208 s.
    rig.world.Step();
    ASSERT_TRUE(rig.stats->isLaneSwitching);
    const double start = rig.world.time();
    // The speed has ramped a little above 12 since the run began.
    EXPECT_NEAR(rig.mover->laneSwitchController->targetLerpTime, kL / 12.0f, 1e-4f);
    EXPECT_EQ(rig.stats->laneSwitchTime, rig.mover->laneSwitchController->targetLerpTime);

    // The lane is looked at once a frame, so the measured time may be off by one physics step and
    // one frame, about 0.037 s in all.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->currentLane == Lanes::RightLane; }));
    // Run time is counted in physics steps after the first frame.
    EXPECT_NEAR(rig.world.time() - start, kL / 12.0f, 0.02 + 1.0 / 60.0);
    EXPECT_NEAR(rig.position().x, kL, 1e-5f);
    rig.world.Step(3);
    EXPECT_FALSE(rig.stats->isLaneSwitching);
    EXPECT_TRUE(rig.mover->lrInputQueue.empty());
    EXPECT_EQ(rig.mover->processedLRInput, SwipeDirection::Unset);
    // One swipe must add exactly one to each of the two counters.
    EXPECT_EQ(rig.saved().achievementResource.LaneSwitchInteraction, 1);
    EXPECT_EQ(rig.saved().missionResource.LaneSwitchInteraction, 1);
    EXPECT_EQ(rig.stats->previousLane, Lanes::MiddleLane);
}

TEST(LaneChange, FlyingItTakesAFixedSpeedAndAZeroLengthMoveGivesNoNaN) {
    // In flight the running speed plays no part: 2.5 / 15 is about 0.167 s, against about 0.208 s
    // on the ground.
    MovementRig rig;
    rig.BeginRun();
    rig.stats->currentPlayerState = PlayerStates::Flying;
    Vellicor::LaneSwitchController& lanes = *rig.mover->laneSwitchController;
    lanes.SetInitialCondition(SwipeDirection::SwipeLeft);
    EXPECT_FLOAT_EQ(lanes.targetLerpTime, kL / 15.0f);

    // Already on the centre line, heading for it: no distance and no time, and
    // with the world's speed factor at 0 not even a step of run time.
    MovementRig still;
    still.BeginRun();
    still.gm->globalSpeedFactor = 0.0f;
    // A right swipe from this crossing heads for the middle lane at x = 0, where the runner
    // already stands.
    still.stats->currentLane = Lanes::LeftCross;
    still.mover->OnSwipeRight();
    ASSERT_TRUE(still.StepUntil([&] { return still.stats->currentLane == Lanes::MiddleLane; }));
    EXPECT_EQ(still.mover->laneSwitchController->targetLerpTime, 0.0f);
    still.StepFixed(3);
    // NaN equals nothing, not even itself, so this comparison also fails if a division of zero by
    // zero reached the position.
    EXPECT_EQ(still.position().x, 0.0f);
    still.gm->globalSpeedFactor = 1.0f;
    ASSERT_TRUE(still.StepUntil([&] { return !still.stats->isLaneSwitching; }));
    EXPECT_EQ(still.position().x, 0.0f);
}

TEST(LaneChange, StandsStillWhilePausedAndResumesWhereItStopped) {
    MovementRig rig;
    rig.BeginRun();
    rig.mover->OnSwipeLeft();
    // Four physics steps of 0.02 s are 0.08 s of a move of about 0.208 s. The two asserts below
    // make sure that the pause really falls in mid-move.
    rig.StepFixed(4);
    rig.gm->isPaused = true;
    const float x = rig.position().x;
    ASSERT_LT(x, 0.0f);
    ASSERT_GT(x, -kL);
    // Thirty frames are about half a second, longer than the whole move, so a timer that ran on
    // through the pause would show.
    rig.world.Step(30);
    EXPECT_EQ(rig.position().x, x);
    rig.gm->isPaused = false;
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.stats->isLaneSwitching; }));
    EXPECT_NEAR(rig.position().x, -kL, 1e-5f);
    EXPECT_EQ(rig.stats->currentLane, Lanes::LeftLane);
}

TEST(LaneChange, AMoveIntoTheBorderBouncesBackStumblesAndKillsTheSecondTime) {
    struct Side {
        Lanes lane;
        float x;
        SwipeDirection out;
        SwipeDirection back;
        // The side expected is the opposite of the border's: a hit on the right one reads
        // LeftSide, a hit on the left one RightSide.
        StumbleLocation struck;
    };
    for (const Side side : {Side{Lanes::RightLane, kL, R, L, StumbleLocation::LeftSide},
                            Side{Lanes::LeftLane, -kL, L, R, StumbleLocation::RightSide}}) {
        MovementRig rig;
        rig.BeginRun();
        rig.stats->currentLane = side.lane;
        // Setting the lane moves nothing, so the body is put at the matching x as well.
        rig.Place(Vector3(side.x, 0.0f, 0.0f));

        float farthest = side.x;
        // Swipes outward and steps until the return swipe is the one being processed. A failed
        // assert in here leaves only the lambda, and the test goes on after it.
        auto bounce = [&] {
            side.out == L ? rig.mover->OnSwipeLeft() : rig.mover->OnSwipeRight();
            ASSERT_TRUE(rig.StepUntil([&] {
                const float x = rig.position().x;
                // Compared by size without sign, so the same code serves both borders.
                if (std::abs(x) > std::abs(farthest))
                    farthest = x;
                return rig.mover->processedLRInput == side.back;
            }));
            EXPECT_FALSE(rig.stats->canTakeLaneSwitchInput) << "lane input waits for the reverse";
            EXPECT_TRUE(rig.mover->lrInputQueue.empty());
        };

        bounce();
        // Lane input opens again only once the way back is done, so this waits for the end of the
        // bounce. The farthest point should then be 2.5 * 1.2 = 3.0.
        ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->canTakeLaneSwitchInput; }));
        EXPECT_NEAR(farthest, side.x * 1.2f, 1e-4f) << "it touched the border";
        EXPECT_NEAR(rig.position().x, side.x, 1e-4f) << "and came back to its lane";
        EXPECT_EQ(rig.stats->currentLane, side.lane);
        EXPECT_TRUE(rig.stats->hasStumbled);
        EXPECT_EQ(rig.stats->stumbleLocation, side.struck);
        EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, DeathReason::Unset);
        EXPECT_EQ(rig.mover->processedLRInput, SwipeDirection::Unset);
        EXPECT_EQ(rig.saved().missionResource.LaneSwitchInteraction, 0)
            << "a bounce is no lane change";

        // Cleared so that the second hit has to set it again. hasStumbled is left true from the
        // first hit, and that is what the second one meets.
        rig.stats->stumbleLocation = StumbleLocation::Unset;
        bounce();
        EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, DeathReason::DeathBySideStumble);
        EXPECT_EQ(rig.stats->stumbleLocation, side.struck);
        EXPECT_TRUE(rig.stats->hasDied && rig.stats->isRunOver);
        EXPECT_TRUE(rig.gm->isPaused) << "the death holds the world";
    }
}

TEST(LaneChange, ARefusedMoveIntoTheBorderLeavesTheQueueAFrameLaterWithInputOpen) {
    MovementRig rig;
    rig.BeginRun();
    rig.stats->currentLane = Lanes::RightLane;
    // The same refusal as in the table, now driven through the swipe queue and real frames.
    rig.stats->isTransitioning = true;
    rig.Place(Vector3(kL, 0.0f, 0.0f));
    rig.mover->OnSwipeRight();
    rig.world.Step();
    EXPECT_EQ(rig.mover->lrInputQueue.size(), 1u) << "still queued in the frame it started";
    // The entry goes in the second frame. If it stayed, the refused swipe would hold up those
    // queued behind it.
    rig.world.Step();
    EXPECT_TRUE(rig.mover->lrInputQueue.empty());
    EXPECT_EQ(rig.mover->processedLRInput, SwipeDirection::Unset);
    EXPECT_TRUE(rig.stats->canTakeLaneSwitchInput);
    EXPECT_FALSE(rig.mover->laneCoroutine.IsRunning());
    EXPECT_EQ(rig.position().x, kL);
    EXPECT_EQ(rig.stats->currentLane, Lanes::RightLane);
    // A refused move never reaches the border, so it must not cost a stumble.
    EXPECT_FALSE(rig.stats->hasStumbled);
}
