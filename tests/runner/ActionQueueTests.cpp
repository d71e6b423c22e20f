// The action input: the two queues, the gates, the double tap, the skip flag
// and the tutorial's expected input.
#include <gtest/gtest.h>

#include <vector>

#include "runner/InputManager.h"
#include "runner/MovementRig.h"
#include "support/LedgerCheck.h"

using Platform::Vector3;
using Testing::MovementRig;
using Vellicor::Currency;
using Vellicor::Lanes;
using Vellicor::PlayerStates;
using Vellicor::SwipeDirection;

namespace {

// The side step between lanes: the left lane lies at x -2.5, the middle at 0 and the right at 2.5,
// so two swipes from the left cover 5.
constexpr float kL = 2.5f;

}  // namespace

TEST(ActionQueue, RepeatsOfOneDirectionRunOneAfterTheOther) {
    MovementRig rig;
    rig.BeginRun();
    // Lane and position are set together. The lane state decides where a swipe leads and the
    // position is where the move starts, so the two must agree.
    rig.stats->currentLane = Lanes::LeftLane;
    rig.Place(Vector3(-kL, 0.0f, 0.0f));
    rig.mover->OnSwipeRight();
    rig.mover->OnSwipeRight();
    EXPECT_EQ(rig.mover->lrInputQueue.size(), 2u);

    // Keeps a lane just when it differs from the last one kept, so frames spent in the same lane
    // add nothing and the list reads as the path taken.
    std::vector<Lanes> lanes;
    ASSERT_TRUE(rig.StepUntil([&] {
        if (lanes.empty() || lanes.back() != rig.stats->currentLane)
            lanes.push_back(rig.stats->currentLane);
        // A swipe stays in the queue while its move runs and leaves it at the end, so an empty
        // queue means that both moves are done.
        return rig.mover->lrInputQueue.empty();
    }));
    EXPECT_EQ(lanes, (std::vector<Lanes>{Lanes::LeftLane, Lanes::LeftCross, Lanes::MiddleLane,
                                         Lanes::RightCross, Lanes::RightLane}));
    EXPECT_NEAR(rig.position().x, kL, 1e-4f);
    EXPECT_EQ(rig.saved().missionResource.LaneSwitchInteraction, 2);
}

TEST(ActionQueue, TheOtherDirectionEmptiesTheQueueAndTurnsBackAtOnce) {
    MovementRig rig;
    rig.BeginRun();
    rig.mover->OnSwipeRight();
    rig.mover->OnSwipeRight();
    // Four fixed steps leave the runner between the lanes, with the first move unfinished and the
    // second still waiting. The turn back has to work from there.
    rig.StepFixed(4);
    const float x = rig.position().x;
    ASSERT_GT(x, 0.0f);
    // The handle is copied because the member takes the handle of the new move later, and the old
    // one is needed to see that it really stopped.
    const Platform::RoutineHandle first = rig.mover->laneCoroutine;

    rig.mover->OnSwipeLeft();
    // Both right swipes are gone, the running one and the waiting one. Had the second stayed, the
    // runner would turn back and then go right again.
    EXPECT_EQ(rig.mover->lrInputQueue, std::vector<SwipeDirection>{SwipeDirection::SwipeLeft});
    rig.mover->CheckLRInput();  // as the next frame's update does
    EXPECT_FALSE(first.IsRunning()) << "the right move stops where it stands";
    rig.world.Step(2);
    EXPECT_LT(rig.position().x, x);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.mover->lrInputQueue.empty(); }));
    EXPECT_NEAR(rig.position().x, 0.0f, 1e-4f);
    EXPECT_EQ(rig.stats->currentLane, Lanes::MiddleLane);
    // Three swipes were made and the count is 1, so the mission does not simply count swipes.
    EXPECT_EQ(rig.saved().missionResource.LaneSwitchInteraction, 1);
}

TEST(ActionQueue, AnUpSwipeIsRefusedWhileRisingAndOneDuringTheFallJumpsAgain) {
    MovementRig rig;
    rig.BeginRun();
    // Fixed steps run the ground check, which opens the jump input. Without them the first up
    // swipe could meet a closed gate.
    rig.StepFixed(2);
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isElevating; }));
    rig.mover->OnSwipeUp();
    // The one entry is the jump in progress, which stays queued until it lands.
    EXPECT_EQ(rig.mover->udInputQueue.size(), 1u) << "the rise closed the gate";

    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->isFalling; }));
    rig.StepFixed(1);  // a ray that misses in mid-jump leaves the reopened gate open
    rig.mover->OnSwipeUp();
    rig.mover->OnSwipeUp();
    // The two entries are the jump still falling and the one queued behind it. Taking a swipe
    // closes the gate again, so the third finds it shut.
    EXPECT_EQ(rig.mover->udInputQueue.size(), 2u) << "one queued, the next refused";

    // The count reaches 1 at the landing of the first jump. The queued one must start on the very
    // next frame, with no run in between.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.saved().missionResource.JumpInteraction == 1; }));
    rig.world.Step();
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Jumping) << "right after landing";
    ASSERT_TRUE(rig.StepUntil([&] { return rig.mover->udInputQueue.empty(); }));
    EXPECT_EQ(rig.saved().missionResource.JumpInteraction, 2);
}

TEST(ActionQueue, AnUpSwipeLeftFromAFlightClearsOnlyOnTheSecondSwipe) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(2);
    // The state is forced, so the swipe passes the gate but cannot become a jump. Its entry is
    // marked as processed and stays at the front, as nothing lands to remove it.
    rig.stats->currentPlayerState = PlayerStates::Flying;
    rig.mover->OnSwipeUp();
    rig.world.Step();
    EXPECT_EQ(rig.mover->processedUDInput, SwipeDirection::SwipeUp) << "handled without a jump";
    EXPECT_EQ(rig.mover->udInputQueue.size(), 1u);

    rig.mover->OnFlightCompleteCallBack();
    rig.StepFixed(1);  // the ground check reopens jump input
    rig.mover->OnSwipeUp();
    rig.world.Step();
    // The new swipe waits behind the old entry, and the runner still runs. The queue goes from 1
    // to 2 here and back to 1 below, when the next swipe clears the old entries and jumps.
    EXPECT_EQ(rig.mover->udInputQueue.size(), 2u);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);

    rig.StepFixed(1);
    rig.mover->OnSwipeUp();
    rig.world.Step();
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Jumping);
    EXPECT_EQ(rig.mover->udInputQueue.size(), 1u);
}

TEST(ActionQueue, TwoTapsWithinTheIntervalMakeADoubleTap) {
    MovementRig rig;
    rig.BeginRun();
    Testing::SetAmount(Currency::Hoverboards, 2);
    // The argument is an absolute frame number, with 60 frames to a second. Steps until that frame
    // is reached and does nothing if it has already passed.
    auto stepToSecond = [&](int frame) {
        while (rig.world.frameCount() < frame)
            rig.world.Step();
    };

    stepToSecond(60);  // 1.0 s
    rig.mover->OnTap();
    EXPECT_EQ(rig.mover->lastTapTime, 1.0f);
    stepToSecond(121);  // 61 frames later: just past the interval
    // 61 frames are about 1.017 seconds, over the limit of one, so this tap does not pair with the
    // first. It becomes the new first tap, and the board stays unused.
    rig.mover->OnTap();
    EXPECT_TRUE(rig.stats->canActivateHoverBoard);
    EXPECT_FLOAT_EQ(rig.mover->lastTapTime, 121.0f / 60.0f);

    stepToSecond(240);  // 4.0 s
    rig.mover->OnTap();
    stepToSecond(300);  // 5.0 s: exactly the interval
    // The limit itself still counts: 5.0 - 4.0 is exactly one second and makes a double tap.
    rig.mover->OnTap();
    EXPECT_FALSE(rig.stats->canActivateHoverBoard) << "the board is ridden";
    EXPECT_EQ(rig.mover->lastTapTime, 4.0f) << "the first tap's time stays";

    // So further taps within a second of that first one are double taps too.
    stepToSecond(360);  // 6.0 s
    // Two seconds after 4.0, so this is a first tap again. The next two come 0.5 and 0.9 seconds
    // later, both within a second of it, and lastTapTime stays at 6.0.
    rig.mover->OnTap();
    stepToSecond(390);
    rig.mover->OnTap();
    stepToSecond(414);
    rig.mover->OnTap();
    EXPECT_EQ(rig.mover->lastTapTime, 6.0f);

    // No board left once the ride is over: the run asks for the offer, unless
    // the runner is flying (or still riding).
    EXPECT_EQ(rig.saved().resource.totalHoverboards, 1) << "the ride took one board";
    // The ride is ended first, because a runner who is still riding gets no offer. Then the boards
    // are set to zero, so that a double tap has nothing to use.
    rig.mover->DisableHoverBoard();
    Testing::SetAmount(Currency::Hoverboards, 0);
    // The same call is made twice with just the state changed, so the difference in exitPaused
    // comes from the flight alone.
    rig.stats->currentPlayerState = PlayerStates::Flying;
    rig.mover->OnDoubleTap();
    EXPECT_FALSE(rig.gm->exitPaused);
    rig.stats->currentPlayerState = PlayerStates::Running;
    rig.mover->OnDoubleTap();
    EXPECT_TRUE(rig.gm->exitPaused);
    EXPECT_EQ(rig.ui->pauseType, Vellicor::PauseType::HoverBoardBuy);
}

TEST(ActionQueue, TheFirstInputAfterAResumeIsSwallowed) {
    MovementRig rig;
    rig.BeginRun();
    rig.StepFixed(1);
    using Handler = void (Vellicor::PlayerMovementController::*)();
    for (const Handler handler : {&Vellicor::PlayerMovementController::OnSwipeLeft,
                                  &Vellicor::PlayerMovementController::OnSwipeRight,
                                  &Vellicor::PlayerMovementController::OnSwipeUp,
                                  &Vellicor::PlayerMovementController::OnSwipeDown,
                                  &Vellicor::PlayerMovementController::OnTap}) {
        // Set anew for each handler, as one input uses the flag up. The input that clears it must
        // leave no other trace: no queue entry, no tap time, no closed gate.
        rig.gm->isSkipingTapInput = true;
        (rig.mover->*handler)();
        EXPECT_FALSE(rig.gm->isSkipingTapInput);
        EXPECT_TRUE(rig.mover->lrInputQueue.empty() && rig.mover->udInputQueue.empty());
        // The value from before any tap. It lies so far back that the first real tap of a run can
        // never be within a second of it.
        EXPECT_EQ(rig.mover->lastTapTime, -100.0f);
        EXPECT_TRUE(rig.stats->canTakeJumpInput);
    }

    rig.gm->isSkipingTapInput = true;
    rig.mover->OnSwipeLeft();
    EXPECT_TRUE(rig.mover->lrInputQueue.empty());
    EXPECT_FALSE(rig.gm->isSkipingTapInput);
    // The same swipe again now goes through, so the flag costs one input and no more.
    rig.mover->OnSwipeLeft();
    EXPECT_EQ(rig.mover->lrInputQueue.size(), 1u);

    rig.stats->canTakeLaneSwitchInput = false;
    rig.mover->OnSwipeRight();
    // Through an open gate the right swipe would have emptied the queue of the left one. Refused,
    // it must not touch what is already queued.
    EXPECT_EQ(rig.mover->lrInputQueue.front(), SwipeDirection::SwipeLeft) << "gate closed";
}

TEST(ActionQueue, TheTutorialTakesOnlyTheExpectedInputAndEndsItsSlowDown) {
    MovementRig rig;
    rig.BeginRun();
    rig.spawn->isTutorial = true;
    Platform::GameObject* sign = rig.world.CreateGameObject("Sign");
    // The sign, the expected input and the slow speed together stand for a tutorial prompt. The
    // right input has to clear up the three at once.
    rig.stats->temporarySign = sign;
    rig.stats->expectedInput = SwipeDirection::SwipeDown;
    rig.gm->globalSpeedFactor = 0.3f;
    rig.gm->isSkipingTapInput = true;

    rig.mover->OnTap();  // unexpected: ignored before the skip rule
    EXPECT_TRUE(rig.gm->isSkipingTapInput);
    // Cleared by hand. Left on, it would swallow the expected swipe below and the prompt would
    // stay.
    rig.gm->isSkipingTapInput = false;
    rig.mover->OnSwipeLeft();
    rig.mover->OnSwipeUp();
    EXPECT_TRUE(rig.mover->lrInputQueue.empty());
    EXPECT_TRUE(rig.mover->udInputQueue.empty());

    rig.mover->OnSwipeDown();
    EXPECT_EQ(rig.mover->udInputQueue.size(), 1u);
    // With the expected input used up, the prompt cannot be answered a second time.
    EXPECT_EQ(rig.stats->expectedInput, SwipeDirection::Unset);
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_EQ(rig.gm->globalSpeedFactor, 1.0f);
}

TEST(ActionQueue, InputEventsReachTheHandlersOnceHoweverOftenSubscribed) {
    MovementRig rig;
    rig.BeginRun();
    rig.mover->SubscribeToInputEvent();
    rig.mover->SubscribeToInputEvent();
    // Subscribing again must not add a second handler, or one swipe would queue two lane moves.
    EXPECT_EQ(Vellicor::InputManager::SwipeLeftEvent.Count(), 1);
    EXPECT_EQ(Vellicor::InputManager::TapEvent.Count(), 1);
    Vellicor::InputManager::SwipeLeftEvent.Invoke();
    EXPECT_EQ(rig.mover->lrInputQueue.size(), 1u);
    // One call has to undo all the subscribing done before, however many times that was. A handler
    // left behind would be called on a runner that no longer expects input.
    rig.mover->UnsubscribeFromInputEvent();
    EXPECT_TRUE(Vellicor::InputManager::SwipeLeftEvent.empty());
    EXPECT_TRUE(Vellicor::InputManager::SwipeDownEvent.empty());
}

TEST(ActionQueue, InATrackTransitionUpDownAndDoubleTapsAreIgnoredButLaneSwipesCount) {
    MovementRig rig;
    rig.BeginRun();
    Testing::SetAmount(Currency::Hoverboards, 2);
    // Brings the jump gate open before the transition begins, so that the swipes below are refused
    // by the transition and not by a closed gate.
    rig.StepFixed(2);
    rig.stats->isTransitioning = true;
    rig.mover->OnSwipeUp();
    rig.mover->OnSwipeDown();
    EXPECT_TRUE(rig.mover->udInputQueue.empty());
    EXPECT_TRUE(rig.stats->canTakeJumpInput) << "a refused swipe leaves the gate as it was";
    rig.mover->OnTap();
    rig.mover->OnTap();
    // canActivateHoverBoard goes false when a ride begins, so true here means that the two taps
    // started none, although two boards are there.
    EXPECT_TRUE(rig.stats->canActivateHoverBoard) << "no ride";
    rig.mover->OnSwipeLeft();
    EXPECT_EQ(rig.mover->lrInputQueue.size(), 1u);
}
