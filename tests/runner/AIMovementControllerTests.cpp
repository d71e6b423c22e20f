// The chasing boss: its opening walk, its step onto the track, the entry, the
// chase and its catch, the banish, the run-in after a death, the following of
// the runner's lane and height, the reset and the floating origin; and the
// older chase logic that nothing reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/math/Quaternion.h"
#include "runner/AIAnimationController.h"
#include "runner/MovementRig.h"
#include "runner/PlayerAnimationController.h"
#include "support/LogRecorder.h"

using Platform::Quaternion;
using Platform::Vector3;
using Testing::MovementRig;
using Vellicor::AIAnimationStates;
using Vellicor::AIMovementController;
using Vellicor::PlayerStates;

namespace {

// Takes no rig: the state comes from the animation controller's global instance.
AIAnimationStates BossAnimation() {
    return Vellicor::AIAnimationController::instance->currentAnimationState;
}
Vector3 BossAt(MovementRig& rig) {
    return rig.boss->transform()->position();
}
// Measured along z, the running direction: positive while the boss is behind, negative once it has
// passed the runner.
float Gap(MovementRig& rig) {
    return rig.position().z - BossAt(rig).z;
}
bool ThrowButtonShown(MovementRig& rig) {
    return rig.ui->ThrowingButton->activeSelf();
}

// The rig's interface with the in-run throw button the boss shows and hides.
void AddThrowButton(MovementRig& rig) {
    // Hidden to begin with, so a button seen later was shown by the boss's entry.
    Platform::GameObject* button = rig.world.CreateGameObject("Throwing Button");
    button->SetActive(false);
    rig.ui->ThrowingButton = button;
}

// A runner on the track with the boss behind it after a first stumble.
void EnterBehindARunningRunner(MovementRig& rig) {
    // The button goes in before the entry, which shows it. The stumble mark is set by hand,
    // without a real obstacle, and the wait of 60 frames leaves ample room for a glide of about
    // 14.
    AddThrowButton(rig);
    rig.BeginRun();
    rig.world.Step(5);
    rig.stats->hasStumbled = true;
    rig.boss->InitiateAIEntry();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.boss->hasEntered; }, 60));
}

// Notes the first touch of the boss's collider on the runner.
class TouchLog : public Platform::Component {
  public:
    // -1 stands for no touch yet. Later touches leave the first frame number in place.
    std::int64_t touchedAt = -1;
    void OnTriggerEnter(Platform::Collider& other) override {
        if (touchedAt < 0 && other.CompareTag("AI"))
            touchedAt = Platform::Time::frameCount();
    }
};

}  // namespace

TEST(BossOpening, TheWalkTakesFourSecondsAtFullSpeedAndIgnoresThePause) {
    // At factor 1 the walk takes 240 frames, four seconds, paused or not; at factor 0.5 it takes
    // 480. The pause is therefore no speed of zero to the walk, while the global factor does
    // stretch it.
    struct Case {
        float factor;
        bool paused;
        int frames;
    };
    for (const Case c : {Case{1.0f, false, 240}, Case{1.0f, true, 240}, Case{0.5f, false, 480}}) {
        MovementRig rig;
        rig.gm->globalSpeedFactor = c.factor;
        rig.gm->isPaused = c.paused;
        AIMovementController& boss = *rig.boss;
        boss.EntryDrama();  // its first step runs at once
        // The walk covers ten units, from z -12 to -2, so one step is at most 10 / 240 = 0.042 at
        // full speed.
        EXPECT_NEAR(BossAt(rig).z, boss.beginningStartAIPosition.z, 10.0f / c.frames + 1e-4f);
        EXPECT_EQ(BossAnimation(), AIAnimationStates::EntryDrama);
        // One step less than half, since EntryDrama has already taken the first: 1 + 119 = 120 of
        // 240 frames, five of the ten units, z -7.
        rig.world.Step(c.frames / 2 - 1);
        EXPECT_NEAR(BossAt(rig).z, -7.0f, 0.05f) << "halfway at half the time";
        int frames = c.frames / 2 - 1;
        // The change to Preparation marks the end of the walk. The limit of 1000 is about twice
        // the longest case and keeps a walk that hangs from blocking the run.
        while (BossAnimation() != AIAnimationStates::Preparation && frames < 1000) {
            rig.world.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1) << c.factor << c.paused;
        EXPECT_EQ(BossAt(rig), boss.beginningEndAIPosition);
        EXPECT_LT(Quaternion::Angle(rig.boss->transform()->rotation(), boss.beginningEndAIRotation),
                  0.01f);
    }
}

TEST(BossOpening, TheRunsOpeningCutsTheWalkShortAtItsEnd) {
    MovementRig rig;
    rig.boss->EntryDrama();
    // A quarter of the way along, so landing exactly on the end position can come only from the
    // cancel.
    rig.world.Step(60);
    rig.boss->CancelInitialCoroutineImmediate();
    EXPECT_EQ(BossAt(rig), rig.boss->beginningEndAIPosition);
    EXPECT_EQ(BossAnimation(), AIAnimationStates::Preparation);
    // A walk still running would pull the boss off the end position within these 30 frames.
    rig.world.Step(30);
    EXPECT_EQ(BossAt(rig), rig.boss->beginningEndAIPosition) << "the walk is over";

    // The menu's set-up stops it too, and stands the boss at its start.
    rig.boss->EntryDrama();
    rig.world.Step(60);
    rig.boss->InitialAISet();
    rig.world.Step(30);
    EXPECT_EQ(BossAt(rig), rig.boss->beginningStartAIPosition);
}

TEST(BossOpening, DuringTheSweepItTakesTheRunnersStepAndDriftsToTheCentre) {
    MovementRig rig;
    rig.boss->CancelInitialCoroutineImmediate();  // at (0.5, 0, -2)
    rig.world.Step();
    // The transition moves the boss by one frame's step a call, so it is called once for each
    // world step.
    for (int i = 0; i < 60; ++i) {
        rig.boss->TransitionToTrack();
        rig.world.Step();
    }
    const float dt = 1.0f / 60.0f;
    // At 12 units a second, 60 frames carry it from -2 to 10.
    EXPECT_NEAR(BossAt(rig).z, -2.0f + 60 * rig.stats->runningSpeed * dt, 1e-3f);
    // Each call takes away the share dt of what is left of x, so the drift slows as it nears the
    // centre: 0.5 * (59/60)^60 is about 0.18 after a second, not zero.
    EXPECT_NEAR(BossAt(rig).x, 0.5f * std::pow(1.0f - dt, 60.0f), 1e-4f);
    EXPECT_EQ(rig.boss->transform()->rotation(), Quaternion::identity);
    EXPECT_EQ(BossAnimation(), AIAnimationStates::Run);
}

TEST(BossEntry, AFirstStumbleBringsItFromFiveToExactlyThreeBehind) {
    for (const bool tutorial : {false, true}) {
        MovementRig rig;
        AddThrowButton(rig);
        rig.BeginRun();
        rig.spawn->isTutorial = tutorial;
        rig.world.Step(5);
        rig.boss->InitiateAIEntry();
        // Placed 5 behind, then the glide's first step toward 3.5 behind, at once.
        const float firstStep =
            (1.0f / 60.0f) / (rig.stats->laneDistance / rig.stats->runningSpeed);
        // With lanes 2.5 apart and a speed of 12 the glide lasts 0.208 s, so one frame is 0.08 of
        // it. The gap is then 5 - 1.5 * 0.08 = 4.88.
        EXPECT_NEAR(Gap(rig), 5.0f - 1.5f * firstStep, 1e-4f);
        EXPECT_TRUE(rig.boss->isInitiating);
        EXPECT_FALSE(rig.boss->hasEntered);
        int frames = 0;
        while (!rig.boss->hasEntered && frames < 60) {
            rig.world.Step();
            ++frames;
        }
        // 2.5 / 12 s of glide, then the snap.
        EXPECT_NEAR(frames, 14, 1);
        // The glide alone would end at 3.5; the snap that sets hasEntered takes away the last half
        // unit.
        EXPECT_NEAR(Gap(rig), 3.0f, 1e-4f);
        EXPECT_EQ(ThrowButtonShown(rig), !tutorial) << "the tutorial keeps the button hidden";
    }
}

// Four states must turn an entry away: entering, chasing, being banished and the runner's flight.
// Positions are compared right after the call, with no frame between, because an accepted entry
// places the boss and takes its first step at once.
TEST(BossEntry, ARepeatedEntryChangesNothingAndTheJetpackAllowsNone) {
    MovementRig rig;
    AddThrowButton(rig);
    rig.BeginRun();
    rig.boss->InitiateAIEntry();
    rig.world.Step(3);
    const Vector3 entering = BossAt(rig);
    rig.boss->InitiateAIEntry();
    EXPECT_EQ(BossAt(rig), entering) << "entering";
    rig.StepUntil([&] { return rig.boss->hasEntered; });
    const float chasing = Gap(rig);
    rig.boss->InitiateAIEntry();
    EXPECT_EQ(Gap(rig), chasing) << "chasing";
    rig.boss->BanishAI();
    rig.world.Step(3);
    const Vector3 banishing = BossAt(rig);
    rig.boss->InitiateAIEntry();
    EXPECT_EQ(BossAt(rig), banishing) << "being banished";

    MovementRig flying;
    flying.BeginRun();
    flying.stats->isFlightMode = true;
    flying.boss->InitiateAIEntry();
    EXPECT_FALSE(flying.boss->isInitiating);
}

TEST(BossChase, ItGainsAFifthOfAUnitASecondUntilItsTouchReachesTheRunner) {
    MovementRig rig;
    auto* touches = rig.player->AddComponent<TouchLog>();
    EnterBehindARunningRunner(rig);
    // The frame of the entry is kept because the touch is timed from it, with the five seconds
    // stepped below included.
    const std::int64_t entered = rig.world.frameCount();
    const float start = Gap(rig);
    // 250 physics steps of 0.02 s at 0.2 units a second close one unit, from 3 to 2.
    rig.StepFixed(250);  // five seconds
    EXPECT_NEAR(start - Gap(rig), 1.0f, 0.01f);

    // Three behind, the capsules (0.4 + 0.5) meet after 2.1 / 0.2 = 10.5 s.
    ASSERT_TRUE(rig.StepUntil([&] { return touches->touchedAt >= 0; }, 900));
    EXPECT_NEAR(static_cast<double>(touches->touchedAt - entered) / 60.0, 10.5, 0.05);
    // The touch comes at the sum of the two radii, 0.4 + 0.5, not when the positions meet.
    EXPECT_NEAR(Gap(rig), 0.9f, 0.01f);
}

TEST(BossChase, ItStandsStillWhilePausedAndWhileTheRunnerFlies) {
    MovementRig rig;
    EnterBehindARunningRunner(rig);
    rig.gm->isPaused = true;
    const Vector3 held = BossAt(rig);
    rig.StepFixed(50);
    EXPECT_EQ(BossAt(rig), held);

    // The pause is lifted first, so that the Flying state alone is what holds the boss in the
    // second half.
    rig.gm->isPaused = false;
    rig.stats->currentPlayerState = PlayerStates::Flying;
    rig.StepFixed(50);
    EXPECT_EQ(BossAt(rig), held);
}

TEST(BossBanish, ItFallsBackParksAndASecondBanishIsIgnored) {
    MovementRig rig;
    EnterBehindARunningRunner(rig);
    ASSERT_TRUE(ThrowButtonShown(rig));
    rig.boss->BanishAI();
    EXPECT_TRUE(rig.boss->isBanishing);
    EXPECT_FALSE(ThrowButtonShown(rig));
    rig.world.Step(2);
    // Must neither restart nor lengthen the fall-back, which still has to end within the 60
    // frames.
    rig.boss->BanishAI();  // while it falls back
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.boss->hasEntered; }, 60));
    // The parking place is a fixed point in the world, not a distance from the runner, so it can
    // be compared exactly.
    EXPECT_EQ(BossAt(rig), Vector3(0.0f, 0.0f, -100.0f));
    EXPECT_FALSE(rig.boss->isInitiating);
    EXPECT_TRUE(rig.boss->isBanishing) << "until the next entry or reset";
    EXPECT_FALSE(rig.stats->hasStumbled) << "the stumble mark ends with the banish";
    EXPECT_EQ(BossAnimation(), AIAnimationStates::Run);

    // isBanishing is still set and the boss is out of play, so this call must leave it where it is
    // parked.
    rig.boss->BanishAI();  // parked
    rig.world.Step(30);
    EXPECT_EQ(BossAt(rig), Vector3(0.0f, 0.0f, -100.0f)) << "no second fall-back";

    // In the tutorial the end of the banish gives the world its full speed back.
    MovementRig tutorial;
    EnterBehindARunningRunner(tutorial);
    // Set after the entry, so the boss comes in as in a normal run and just the banish sees the
    // tutorial.
    tutorial.spawn->isTutorial = true;
    tutorial.gm->SetGlobalAnimationSpeed(0.5f);
    tutorial.boss->BanishAI();
    tutorial.StepUntil([&] { return !tutorial.boss->hasEntered; }, 120);
    EXPECT_EQ(tutorial.gm->globalSpeedFactor, 1.0f);
}

TEST(BossRunIn, AfterADeathTheBossRunsInAndCatchesTheRunner) {
    // Each case brings the boss into one state before the same death; caught tells whether the
    // entry called at the death must end in a catch.
    struct Case {
        const char* what;
        std::function<void(MovementRig&)> before;  // then the runner dies
        bool caught;
    };
    // Only a fall-back still under way keeps the boss from the catch. A parked boss has
    // isBanishing set as well but does come back, so that flag alone must not block an entry.
    const Case cases[] = {
        {"no boss in play", [](MovementRig& r) { r.BeginRun(); }, true},
        {"the boss chasing", [](MovementRig& r) { EnterBehindARunningRunner(r); }, true},
        {"the boss being banished",
         [](MovementRig& r) {
             EnterBehindARunningRunner(r);
             r.boss->BanishAI();
         },
         false},
        {"the boss parked after a banish",
         [](MovementRig& r) {
             EnterBehindARunningRunner(r);
             r.boss->BanishAI();
             r.StepUntil([&] { return !r.boss->hasEntered; });
         },
         true},
    };
    for (const Case& c : cases) {
        MovementRig rig;
        c.before(rig);
        // The death: the world pauses and the contact rules call the boss in.
        rig.stats->hasDied = true;
        rig.gm->isPaused = true;
        // Read before the call, since the entry sets isInitiating itself. A boss already in play
        // is not placed anew, so the check of 5 behind applies to an idle one.
        const bool idle = !rig.boss->isInitiating;
        rig.boss->InitiateAIEntry();
        if (idle) {
            EXPECT_FLOAT_EQ(Gap(rig), 5.0f) << c.what << ": placed 5 behind, entered at once";
        }
        // 1.2 seconds of physics, with the game paused throughout. From 5 behind to 1.5 at 12
        // units a second takes about 0.3 s, so the run-in has time to spare and must not stop for
        // the pause.
        rig.StepFixed(60);
        EXPECT_EQ(rig.stats->gotCaught, c.caught) << c.what;
        if (!c.caught) {
            // The fall-back runs to its end in spite of the pause and the refused entry.
            EXPECT_EQ(BossAt(rig), Vector3(0.0f, 0.0f, -100.0f)) << c.what;
            continue;
        }
        EXPECT_LT(std::fabs(Gap(rig)), 1.5f) << c.what;
        // The boss stops on the first physics step that brings it inside 1.5. A step is 12 * 0.02
        // = 0.24, so the gap ends between 1.26 and 1.5.
        EXPECT_GT(std::fabs(Gap(rig)), 1.5f - rig.stats->runningSpeed * 0.02f) << c.what;
        EXPECT_EQ(Vellicor::PlayerAnimationController::instance->currentAnimationState,
                  Vellicor::PlayerAnimationStates::DeathByBoss)
            << c.what;
        EXPECT_EQ(BossAnimation(), AIAnimationStates::Beating) << c.what;
    }
}

TEST(BossFollow, ItTakesTheRunnersLaneAfterAStumbleAndItsHeight) {
    MovementRig rig;
    EnterBehindARunningRunner(rig);
    rig.mover->OnSwipeLeft();
    // Two physics steps let the lane switch begin; without them the wait below could find
    // isLaneSwitching still false and end before the runner has moved.
    rig.StepFixed(2);
    rig.StepUntil([&] { return !rig.stats->isLaneSwitching; });
    EXPECT_NEAR(BossAt(rig).x, -rig.stats->laneDistance, 1e-4f);

    // Without the stumble mark the boss keeps its lane.
    rig.stats->hasStumbled = false;
    // The runner goes back to the centre while the boss stays a lane to the left, so the two must
    // now differ by 2.5.
    rig.mover->OnSwipeRight();
    rig.StepFixed(2);
    rig.StepUntil([&] { return !rig.stats->isLaneSwitching; });
    EXPECT_NEAR(rig.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(BossAt(rig).x, -rig.stats->laneDistance, 1e-4f);

    // The ground check keeps it at the runner's height; a fall brings it down.
    rig.boss->transform()->SetPosition(BossAt(rig) + Vector3(0.0f, 4.0f, 0.0f));
    // One physics step is enough to bring the boss down from 4 above the runner.
    rig.StepFixed(1);
    EXPECT_NEAR(BossAt(rig).y, rig.position().y, 1e-5f);
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.position().y > 2.5f; }));
    // Placed below the jumping runner, the boss should follow the lower of the two heights: with
    // the runner at 2.6 it stays at 2, with the runner at 1.4 it comes down to 1.4.
    rig.boss->transform()->SetPosition(Vector3(BossAt(rig).x, 2.0f, BossAt(rig).z));
    for (int i = 0; i < 90; ++i) {
        rig.world.Step();
        if (rig.position().y >= 2.0f) {
            EXPECT_EQ(BossAt(rig).y, 2.0f) << "not raised with the jump";
        } else {
            EXPECT_NEAR(BossAt(rig).y, rig.position().y, 1e-5f) << "brought down with the fall";
        }
    }
    EXPECT_EQ(BossAt(rig).y, 0.0f);
}

TEST(BossReset, TheResetStandsItEightBehindAndTheShiftMovesItWithTheWorld) {
    MovementRig rig;
    EnterBehindARunningRunner(rig);
    const float z = BossAt(rig).z;
    rig.boss->RepositionAI();
    // The world's shift takes repositionLimit off the z of a boss in play, which keeps its gap to
    // a runner shifted by the same amount.
    EXPECT_FLOAT_EQ(BossAt(rig).z, z - rig.stats->repositionLimit);

    rig.boss->BanishAI();
    rig.StepUntil([&] { return !rig.boss->hasEntered; });
    // An arbitrary place away from the parking point, so that the next call has something to
    // correct. An idle boss is put back there and not shifted.
    rig.boss->transform()->SetPosition(Vector3(3.0f, 0.0f, 40.0f));
    rig.boss->RepositionAI();
    EXPECT_EQ(BossAt(rig), Vector3(0.0f, 0.0f, -100.0f)) << "an idle boss is parked";

    rig.boss->ResetAI();
    // All three flags have to be cleared together, because the entry at the end of the test is
    // accepted only from the idle state.
    EXPECT_FALSE(rig.boss->isBanishing || rig.boss->hasEntered || rig.boss->isInitiating);
    EXPECT_NEAR(Gap(rig), 8.0f, 1e-4f);
    EXPECT_EQ(BossAnimation(), AIAnimationStates::EntryDrama);
    rig.boss->InitiateAIEntry();
    EXPECT_TRUE(rig.boss->isInitiating) << "idle again";
}

TEST(BossOlderChase, ItClosesInAfterAStumbleAndEndsTheRunWithinHalfAUnit) {
    MovementRig rig;
    rig.BeginRun();
    // A shift in mid-chase would move the runner and upset the gaps measured here.
    rig.stats->repositionLimit = 1e6f;  // a long run without the world's shift
    rig.boss->transform()->SetPosition(rig.position() - Vector3(0.0f, 0.0f, 10.0f));
    rig.boss->transform()->SetRotation(Quaternion::identity);
    // The live touch would end the run 0.9 behind; this logic ends it itself.
    rig.boss->gameObject()->SetTag("Untagged");
    // One frame of the world, then one call of ForwardMovement by hand, as the live chase does not
    // call it. The order lets it measure the gap after the runner has moved.
    auto frame = [&] {
        rig.world.Step();
        rig.boss->ForwardMovement();
    };
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_NEAR(rig.boss->distance.z, 10.0f, 0.3f) << "unstumbled, it keeps the pace";

    rig.stats->hasStumbled = true;
    // At twice the runner's 12 units a second the gap shrinks by 12 a second, so from 10 to 4
    // takes about half a second. Reaching 4 sets isOnScene.
    while (!rig.boss->isOnScene)
        frame();
    EXPECT_LE(rig.boss->distance.magnitude(), 4.0f) << "closed in at twice the speed";
    const float onScene = rig.boss->distance.magnitude();
    // 170 frames stay just under the three seconds for which the boss holds its distance before it
    // starts to gain.
    for (int i = 0; i < 170; ++i)
        frame();
    EXPECT_NEAR(rig.boss->distance.magnitude(), onScene, 0.3f) << "three seconds at the pace";

    // Created before the last approach, so that it is listening when the end of the run is logged.
    Testing::LogRecorder log;
    int frames = 0;
    // From 4 units down to 0.5 at 0.35 a second takes 10 s, or 600 frames; the limit is twice
    // that.
    while (rig.stats->currentPlayerState != PlayerStates::Dying && frames++ < 1200)
        frame();
    EXPECT_LE(rig.boss->distance.magnitude(), 0.5f);
    EXPECT_EQ(rig.boss->aiState, PlayerStates::Dying);
    EXPECT_TRUE(log.Contains("GAME OVER, PLAYER DEATH"));
    // The runner's physics steps and the boss's frames measure the gap out of
    // step by up to one runner step (0.24), which the 0.35 a second takes 0.7 s to cover.
    EXPECT_NEAR(frames / 60.0f, (onScene - 0.5f) / 0.35f, 1.0f) << "0.35 units a second faster";
}

TEST(BossOlderChase, TheReviveStandsItBehindByHeadingAndAHitSendsItBack) {
    // The boss goes 5 units against the runner's heading. At yaw 90 the runner faces +x, so from
    // (1, 0, 20) the boss lands on (-4, 0, 20). At 45 no heading matches and it stays where it
    // was.
    struct Case {
        float yaw;
        Vector3 offset;  // from the runner; none for a heading it does not know
        bool moves;
    };
    for (const Case c : {Case{90.0f, {-5, 0, 0}, true}, Case{270.0f, {5, 0, 0}, true},
                         Case{0.0f, {0, 0, -5}, true}, Case{45.0f, {}, false}}) {
        MovementRig rig;
        rig.Place(Vector3(1.0f, 0.0f, 20.0f));
        rig.player->transform()->SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        // A spot that none of the headings leads to, so an unmoved boss can be told from a placed
        // one.
        rig.boss->transform()->SetPosition(Vector3(7.0f, 0.0f, 7.0f));
        rig.boss->ResetAiAfterRevive();
        const Vector3 expected = c.moves ? rig.position() + c.offset : Vector3(7.0f, 0.0f, 7.0f);
        EXPECT_EQ(BossAt(rig), expected) << c.yaw;
    }

    MovementRig rig;
    rig.BeginRun();
    rig.stats->hasStumbled = true;
    rig.boss->isOnScene = true;
    rig.boss->transform()->SetPosition(rig.position() - Vector3(0.0f, 0.0f, 3.0f));
    rig.boss->ThrowAndHit();
    Testing::LogRecorder log;
    int frames = 0;
    // ThrowAndHit only starts the retreat; the calls of ForwardMovement carry it out and clear
    // throwAndHit once the boss is 10 away.
    while (rig.boss->throwAndHit && frames++ < 600) {
        rig.world.Step();
        rig.boss->ForwardMovement();
    }
    // From 3 behind to 10 is 7 units, about 2.9 s or 175 frames, well inside the limit of 600.
    EXPECT_GE(rig.boss->distance.magnitude(), 10.0f);
    EXPECT_FALSE(rig.stats->hasStumbled || rig.boss->isOnScene);
    EXPECT_TRUE(log.Contains("go back initial: "));
    // Falling back at four fifths of the pace: 7 units at 2.4 a second.
    EXPECT_NEAR(frames / 60.0f, 7.0f / 2.4f, 0.2f);

    // The record is appended to aiInputs with its position unchanged; nothing is replayed here.
    rig.boss->RegisterAIInput(
        {Vector3(1, 2, 3), Vellicor::AIInputType::turn, Vellicor::SwipeDirection::SwipeLeft});
    ASSERT_EQ(rig.boss->aiInputs.size(), 1u);
    EXPECT_EQ(rig.boss->aiInputs[0].recordedPosition, Vector3(1, 2, 3));
}
