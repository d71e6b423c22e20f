// The runner's contact rules: where an obstacle was struck and what follows,
// second stumbles and death, the boss's touch, flight and the hoverboard,
// clearing the area and the world's standstill after it, pick-ups, tutorial
// input points, ceilings and the tutorial's own content, and turn zones.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Device.h"
#include "runner/CollisionRig.h"
#include "runner/ExpectedInput.h"
#include "track/MovingObstacleV2.h"
#include "track/Obstacle.h"
#include "track/Segment.h"

using Platform::Bounds;
using Platform::GameObject;
using Platform::Vector3;
using Testing::CollisionRig;
using Vellicor::DeathReason;
using Vellicor::Lanes;
using Vellicor::PlayerAnimationStates;
using Vellicor::PlayerCollisionManager;
using Vellicor::PlayerStates;
using Vellicor::StumbleLocation;
using Vellicor::SwipeDirection;

namespace {

// Length of one physics step in seconds. The obstacle tests multiply it by the speed to get one
// step's travel, 0.24 units at speed 12 and 0.5 at speed 25, and set an obstacle back by a
// fraction of that.
constexpr float kFixedStep = 0.02f;

// Takes two opposite corners, because the cases state their boxes as ranges; the Bounds
// constructor used further down takes a centre and a size instead.
Bounds Box(Vector3 min, Vector3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// Steps until the runner has stumbled or died, at most two seconds.
bool UntilHit(CollisionRig& rig) {
    // 120 steps of 1/60 s make the two seconds. A false result means nothing was struck in that
    // time, so callers assert on it before they look at the place or the reason.
    return rig.StepUntil([&] { return rig.stats->hasStumbled || rig.stats->hasDied; }, 120);
}

// An obstacle whose small collider sits on a child, the marker naming the whole.
GameObject* SmallObstacle(CollisionRig& rig, Vector3 at) {
    // The tag, the collider and the marker sit on the part, but the whole is returned, so a check
    // on the result shows that the marker's parentObject was switched off and not merely the part
    // that was touched. The collider reaches 0.1 to each side of the given point.
    GameObject* whole = rig.world.CreateGameObject("Obstacle Whole");
    whole->transform()->SetPosition(at);
    GameObject* part = whole->CreateChild("Part");
    part->SetTag("Obstacle");
    part->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
    part->AddComponent<Vellicor::Obstacle>()->parentObject = whole;
    return whole;
}

// An object switched off and on again ends up as active as one left alone, so activeSelf cannot
// tell them apart; counting OnEnable calls can.
class EnableCount : public Platform::Component {
  public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// Reports another device for one scope.
struct DeviceModel {
    // The model is a process-wide setting. Declare this before the rig, so that the rig is built
    // under the chosen model and, as locals are destroyed in reverse order, is gone before the
    // model is reset.
    explicit DeviceModel(const char* model) { Platform::Device::SetModel(model); }
    ~DeviceModel() { Platform::Device::Reset(); }
};

// Is subscribed by address to a class-wide event, so a test has to unsubscribe it before it goes
// out of scope.
struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

}  // namespace

// --- Where an obstacle was struck --------------------------------------------------

// The obstacle spans x -2..2 (the middle lane), z 0..8 and, against a runner
// standing 0..2 high, one of these heights.
enum class Reach { Low, Middle, High, Quarter, ThreeQuarters };

// Heights are judged by the centre of the overlap as a share of the runner's height of 2. Low
// overlaps 0 to 0.5, centre 0.25, which is 1/8; High overlaps 1.5 to 2, centre 1.75, which is 7/8.
// Quarter and ThreeQuarters put the centre right on a boundary, at 0.5 and 1.5.
Bounds ObstacleBox(Reach reach) {
    float low = 0.0f, high = 2.0f;
    switch (reach) {
        case Reach::Low:
            high = 0.5f;
            break;  // overlap centre at 1/8
        case Reach::Middle:
            break;  // at 1/2
        case Reach::High:
            low = 1.5f;
            break;  // at 7/8
        case Reach::Quarter:
            high = 1.0f;
            break;  // at exactly 1/4
        case Reach::ThreeQuarters:
            low = 1.0f;
            break;  // at exactly 3/4
    }
    // Four wide and eight long, so that the boundaries fall on round numbers: the quarters across
    // at x -1 and 1, the first eighth of the length at z 1, the last quarter at z 6.
    return Box(Vector3(-2.0f, low, 0.0f), Vector3(2.0f, high, 8.0f));
}

// Feeds boxes straight to AnalizeHit and its regions to CheckHitResult, with no physics in
// between, so each boundary can be hit exactly.
TEST(HitAnalysis, TheTableGivesEachRegionItsStumble) {
    constexpr auto kNone = StumbleLocation::Unset;
    constexpr Lanes kCorner = Lanes::MiddleLane;  // the obstacle's lane, being left
    // No lane is being left, so a hit on the left or right quarter stays a plain side hit instead
    // of becoming a corner.
    constexpr Lanes kClean = Lanes::Unset;
    struct Case {
        const char* name;
        float across;  // the overlap's centre across the obstacle; its quarters lie at -1 and 1
        Reach reach;
        float z;  // the runner's position; front below 1, back above 6
        Lanes previousLane;
        StumbleLocation expected;
    };
    // In the middle the names follow the obstacle's edge and not the runner's body: an overlap low
    // on the runner means its feet met the obstacle's upper edge, hence FrontUpper, and one high
    // on it gives FrontLower. A lane being left turns a front side hit into a corner at the
    // heights tried, but beside the obstacle only a low one.
    const Case cases[] = {
        {"front left", -1.5f, Reach::Low, 0.5f, kClean, StumbleLocation::LeftSide},
        {"front left, corner", -1.5f, Reach::Middle, 0.5f, kCorner,
         StumbleLocation::FrontLeftCorner},
        {"front left high, corner", -1.5f, Reach::High, 0.5f, kCorner,
         StumbleLocation::FrontLeftCorner},
        {"front middle low", 0.0f, Reach::Low, 0.5f, kClean, StumbleLocation::FrontUpper},
        {"front middle", 0.0f, Reach::Middle, 0.5f, kClean, StumbleLocation::FrontMiddle},
        {"front middle high", 0.0f, Reach::High, 0.5f, kClean, StumbleLocation::FrontLower},
        {"front right high", 1.5f, Reach::High, 0.5f, kClean, StumbleLocation::RightSide},
        {"front right low, corner", 1.5f, Reach::Low, 0.5f, kCorner,
         StumbleLocation::FrontRightCorner},
        {"beside left low, corner", -1.5f, Reach::Low, 3.0f, kCorner,
         StumbleLocation::FrontLeftCorner},
        {"beside left low", -1.5f, Reach::Low, 3.0f, kClean, StumbleLocation::LeftSide},
        {"beside left middle ignores the corner", -1.5f, Reach::Middle, 3.0f, kCorner,
         StumbleLocation::LeftSide},
        {"beside left high ignores the corner", -1.5f, Reach::High, 3.0f, kCorner,
         StumbleLocation::LeftSide},
        {"beside middle low", 0.0f, Reach::Low, 3.0f, kClean, kNone},
        {"beside middle", 0.0f, Reach::Middle, 3.0f, kClean, StumbleLocation::FrontMiddle},
        {"beside middle high", 0.0f, Reach::High, 3.0f, kClean, StumbleLocation::FrontLower},
        {"beside right low, corner", 1.5f, Reach::Low, 3.0f, kCorner,
         StumbleLocation::FrontRightCorner},
        {"beside right middle ignores the corner", 1.5f, Reach::Middle, 3.0f, kCorner,
         StumbleLocation::RightSide},
        {"back left", -1.5f, Reach::Middle, 7.0f, kClean, StumbleLocation::BackLeftCorner},
        {"back left low, corner", -1.5f, Reach::Low, 7.0f, kCorner,
         StumbleLocation::BackLeftCorner},
        {"back middle", 0.0f, Reach::Middle, 7.0f, kClean, kNone},
        {"back middle high", 0.0f, Reach::High, 7.0f, kClean, kNone},
        {"back right", 1.5f, Reach::High, 7.0f, kClean, StumbleLocation::BackRightCorner},
        // The edges of the regions.
        {"a quarter across is middle", -1.0f, Reach::Middle, 0.5f, kClean,
         StumbleLocation::FrontMiddle},
        {"three quarters across is middle", 1.0f, Reach::Middle, 0.5f, kClean,
         StumbleLocation::FrontMiddle},
        {"just short of a quarter is left", -1.01f, Reach::Middle, 0.5f, kClean,
         StumbleLocation::LeftSide},
        {"just past three quarters is right", 1.01f, Reach::Middle, 0.5f, kClean,
         StumbleLocation::RightSide},
        {"a quarter of the height is middle", 0.0f, Reach::Quarter, 0.5f, kClean,
         StumbleLocation::FrontMiddle},
        {"three quarters of the height is high", 0.0f, Reach::ThreeQuarters, 0.5f, kClean,
         StumbleLocation::FrontLower},
        {"just inside the first eighth is front", 0.0f, Reach::Low, 0.99f, kClean,
         StumbleLocation::FrontUpper},
        {"the first eighth's end is beside", 0.0f, Reach::Low, 1.0f, kClean, kNone},
        {"the last quarter's start is beside", 0.0f, Reach::Middle, 6.0f, kClean,
         StumbleLocation::FrontMiddle},
        {"just inside the last quarter is back", 0.0f, Reach::Middle, 6.01f, kClean, kNone},
    };
    // Each row needs a rig of its own: a stumble left over from the row before would turn the next
    // one into a second stumble, which kills.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionRig rig;
        rig.stats->previousLane = c.previousLane;
        // Cleared by hand because a row expecting kNone can only be recognised by the field not
        // having been written.
        rig.stats->stumbleLocation = StumbleLocation::Unset;
        // The runner's box is half a unit wide and stays inside the obstacle's -2 to 2, so the
        // overlap's centre is exactly c.across. For -1.5 the overlap is -1.75 to -1.25, an eighth
        // of the way across and so on the left. Front, beside and back go by the position passed
        // separately: at z 0.99 the box already reaches 1.39, yet the hit counts as front.
        const Bounds runner = Box(Vector3(c.across - 0.25f, 0.0f, c.z - 0.4f),
                                  Vector3(c.across + 0.25f, 2.0f, c.z + 0.4f));
        const auto regions = rig.collision->AnalizeHit(runner, ObstacleBox(c.reach), c.z);
        // AnalizeHit also records the lane of the obstacle, here the middle one as the box is
        // centred on x 0. The corner rows depend on it, since their previousLane has to name that
        // same lane.
        EXPECT_EQ(rig.collision->obstacleLane, Lanes::MiddleLane);
        rig.collision->CheckHitResult(regions);
        EXPECT_EQ(rig.stats->stumbleLocation, c.expected);
        // A place and a stumble go together: a contact that yields no place must not mark the
        // runner either, or the next real hit would count as the second.
        EXPECT_EQ(rig.stats->hasStumbled, c.expected != kNone);
    }
}

// The lane goes by the distance of the obstacle's centre from the segment's, and changes beyond
// half the lane distance: exactly 1.25 either way is still the middle lane, 1.26 is the next one.
TEST(HitAnalysis, TheObstaclesLaneIsTakenFromTheCurrentSegmentsCentreLine) {
    struct Case {
        float offset;  // of the obstacle's centre from the segment's, lane distance 2.5
        Lanes lane;
    };
    for (const Case c : {Case{-1.26f, Lanes::LeftLane}, Case{-1.25f, Lanes::MiddleLane},
                         Case{1.25f, Lanes::MiddleLane}, Case{1.26f, Lanes::RightLane}}) {
        CollisionRig rig;
        GameObject* segment = rig.world.CreateGameObject("Segment");
        // The segment is moved off the world's centre line so that the two can be told apart.
        // Measured from world x 0, an obstacle at 8.74 would lie far to the right; measured from
        // the segment at 10 it is 1.26 to the left.
        segment->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        rig.stats->currSegment = segment->AddComponent<Vellicor::Segment>();
        // One unit wide, so at an offset of 1.26 the box spans 0.76 to 1.76 and straddles the
        // boundary; its centre decides, not its edges. The offset 1.25 is exact in binary, also
        // after adding 10, so the boundary case suffers no rounding.
        const Bounds obstacle(Vector3(10.0f + c.offset, 0.5f, 5.0f), Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(rig.collision->CalculateObstacleLane(obstacle), c.lane) << c.offset;
    }
}

// Real obstacles of the content, met at the slowest and the highest running
// speed and at several points of a physics step: the hit comes out as the
// table says wherever in its step the runner first touched.
class RealObstacles : public ::testing::Test {
  protected:
    static constexpr float kSpeeds[] = {12.0f, 25.0f};
    // At speed 25 a step covers 0.5 units, so these shift the obstacle by 0.025, 0.225 and 0.425.
    // The runner then sinks to a different depth before the contact is first seen, and the result
    // has to be the same each time.
    static constexpr float kPhases[] = {0.05f, 0.45f, 0.85f};  // of one step's travel
};

// A hit in the front middle kills without an earlier stumble, unlike FrontLower or a FrontUpper
// met while rising, which leave the runner alive the first time.
TEST_F(RealObstacles, RunningIntoABlockIsAHeadOnDeath) {
    for (const float speed : kSpeeds) {
        for (const float phase : kPhases) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", phase " << phase);
            CollisionRig rig;
            rig.Run(speed);
            rig.Piece("Garage_path_blocker_block",
                      Vector3(0.0f, 0.0f, 5.0f + phase * speed * kFixedStep));
            ASSERT_TRUE(UntilHit(rig));
            EXPECT_EQ(rig.stats->stumbleLocation, StumbleLocation::FrontMiddle);
            EXPECT_TRUE(rig.stats->hasDied) << "at the first hit";
            EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, DeathReason::DeathByCollision);
            EXPECT_EQ(rig.collision->obstacleLane, Lanes::MiddleLane);
            // The lane is kept by the collision rules but has to go when the movement controller
            // resets the runner; otherwise the next life would start with the lane of the obstacle
            // that ended this one.
            rig.mover->ResetPlayer();
            EXPECT_EQ(rig.collision->obstacleLane, Lanes::Unset) << "a player reset forgets it";
        }
    }
}

// A jump meets the upper edge of an obstacle low on the runner: rising into
// a jump blocker is a stumble, coming down onto a block's top kills.
TEST_F(RealObstacles, AJumpStrikingAnUpperEdgeStumblesRisingAndKillsFalling) {
    // One way of meeting an upper edge: when in the jump the obstacle is put down, which obstacle
    // is tall enough to catch the feet at that height, and whether the hit kills. Both give the
    // same place, FrontUpper, so only rising or falling separates a stumble from a death.
    struct Moment {
        const char* name;
        bool (*reached)(const CollisionRig&);
        const char* obstacle;
        float halfDepth;  // of its box, around its root
        bool dies;
    };
    const Moment moments[] = {
        // The feet still below the blocker's top, 0.96.
        {"rising", [](const CollisionRig& rig) { return rig.position().y > 0.3f; },
         "Brimwold_path_blocker_jump", 0.25f, false},
        // The feet 3 up, below the block's top, 3.5.
        {"falling", [](const CollisionRig& rig) { return rig.stats->isFalling; },
         "Garage_path_blocker_block", 0.3f, true},
    };
    for (const Moment& moment : moments) {
        for (const float speed : kSpeeds) {
            for (const float phase : kPhases) {
                SCOPED_TRACE(testing::Message()
                             << moment.name << ", speed " << speed << ", phase " << phase);
                CollisionRig rig;
                rig.Run(speed);
                rig.world.Step(3);
                rig.mover->OnSwipeUp();
                ASSERT_TRUE(rig.StepUntil([&] { return moment.reached(rig); }));
                // Read before the obstacle is there, to be compared after the hit: a stumble on
                // the way up must not end the jump's rise.
                const bool rising = rig.stats->isElevating;
                // The obstacle is put down only now, in mid-jump, with its near face a fraction of
                // a step ahead of the runner's front. At speed 12 and phase 0.45 the gap is 0.108
                // units, so contact comes before the feet have moved far from the chosen height.
                // Adding halfDepth turns the position of the near face into that of the root.
                rig.Piece(moment.obstacle,
                          Vector3(0.0f, 0.0f,
                                  rig.front() + phase * speed * kFixedStep + moment.halfDepth));
                ASSERT_TRUE(UntilHit(rig));
                EXPECT_EQ(rig.stats->stumbleLocation, StumbleLocation::FrontUpper);
                EXPECT_EQ(rig.stats->isElevating, rising);
                EXPECT_EQ(rig.stats->hasDied, moment.dies);
                if (moment.dies) {
                    EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason,
                              DeathReason::DeathByCollision);
                } else {
                    EXPECT_TRUE(rig.boss->isInitiating) << "the boss comes in behind";
                }
            }
        }
    }
}

TEST_F(RealObstacles, ASideHitDuringALaneChangeSendsTheRunnerBack) {
    // The struck side is named from the obstacle's point of view: a runner swiping left into the
    // car at x -2.5 touches the car's right side.
    struct Side {
        float carX;
        SwipeDirection swipe;
        StumbleLocation struck;
    };
    for (const Side side : {Side{-2.5f, SwipeDirection::SwipeLeft, StumbleLocation::RightSide},
                            Side{2.5f, SwipeDirection::SwipeRight, StumbleLocation::LeftSide}}) {
        for (const float speed : kSpeeds) {
            for (const float phase : kPhases) {
                SCOPED_TRACE(testing::Message() << "car at " << side.carX << ", speed " << speed
                                                << ", phase " << phase);
                CollisionRig rig;
                rig.Run(speed);
                rig.world.Step(2);
                // A parked car in the next lane, four lengths of runner long, level with it.
                GameObject* car = rig.Piece(
                    "DynamicPoliceCar",
                    Vector3(side.carX, 0.0f, rig.position().z + 2.5f + phase * speed * kFixedStep));
                // Keeps the car where it was put, so that where the contact falls depends only on
                // the speed and the phase.
                car->GetComponent<Vellicor::MovingObstacleV2>()->isMoveWhenTriggered = false;
                side.swipe == SwipeDirection::SwipeLeft ? rig.mover->OnSwipeLeft()
                                                        : rig.mover->OnSwipeRight();
                ASSERT_TRUE(UntilHit(rig));
                EXPECT_EQ(rig.stats->stumbleLocation, side.struck);
                EXPECT_FALSE(rig.stats->hasDied);
                EXPECT_TRUE(rig.boss->isInitiating);
                // Waits until lane input is accepted again, which marks the end of the move back;
                // before that the runner is still between the lanes and its x means nothing.
                ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->canTakeLaneSwitchInput; }));
                EXPECT_NEAR(rig.position().x, 0.0f, 1e-4f) << "back in the lane it left";
                EXPECT_EQ(rig.stats->currentLane, Lanes::MiddleLane);
            }
        }
    }
}

// --- Stumbles and death -----------------------------------------------------------------

TEST(Stumbles, ASecondStumbleKillsHeadOnByCollisionAndOtherwiseBySideStumble) {
    struct Case {
        StumbleLocation second;
        DeathReason reason;
    };
    // The reason follows the second hit. FrontUpper counts as head-on, just as FrontMiddle does,
    // while FrontLower is treated like the sides and corners.
    for (const Case c : {Case{StumbleLocation::FrontMiddle, DeathReason::DeathByCollision},
                         Case{StumbleLocation::FrontUpper, DeathReason::DeathByCollision},
                         Case{StumbleLocation::FrontLower, DeathReason::DeathBySideStumble},
                         Case{StumbleLocation::LeftSide, DeathReason::DeathBySideStumble},
                         Case{StumbleLocation::FrontRightCorner, DeathReason::DeathBySideStumble},
                         Case{StumbleLocation::BackLeftCorner, DeathReason::DeathBySideStumble}}) {
        SCOPED_TRACE(static_cast<int>(c.second));
        CollisionRig rig;
        rig.Run(12.0f);
        rig.world.Step(3);
        // FrontLower serves as the first hit because it does not kill by itself. It marks the
        // runner and brings in the boss, which is the state the second hit is judged in.
        rig.collision->TriggerStumble(StumbleLocation::FrontLower);
        ASSERT_TRUE(rig.stats->hasStumbled);
        ASSERT_FALSE(rig.stats->hasDied);
        EXPECT_TRUE(rig.boss->isInitiating);

        // Taken just before the killing hit, as the reference for the push back measured below.
        const float z = rig.position().z;
        rig.collision->TriggerStumble(c.second);
        EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, c.reason);
        EXPECT_TRUE(rig.stats->hasDied && rig.stats->isRunOver);
        EXPECT_TRUE(rig.gm->isPaused);
        EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running)
            << "the death's drop to the floor sets it";
        EXPECT_EQ(rig.animation(), PlayerAnimationStates::Death);
        EXPECT_EQ(rig.stats->stumbleLocation, StumbleLocation::FrontLower)
            << "the killing hit keeps the first one's place";
        EXPECT_EQ(rig.session->gsData.numberOfDeath, 1);
        // The failure event carries the name of the reason, so counting by that name checks both
        // that one was sent and that it gave the right cause.
        EXPECT_EQ(rig.FailureEvents(Platform::NameOf(c.reason)), 1);

        // Only a head-on death pushes the runner back, half a unit over a quarter second.
        rig.world.Step(30);
        const bool headOn = c.reason == DeathReason::DeathByCollision;
        // 30 steps are half a second, twice the time the push takes, so it has finished. It goes
        // on although the game is paused; the other deaths leave the runner where it was struck.
        EXPECT_NEAR(rig.position().z, z - (headOn ? 0.5f : 0.0f), 0.04f);

        // One death per life: another hit changes nothing more.
        rig.collision->TriggerStumble(StumbleLocation::FrontMiddle);
        EXPECT_EQ(rig.session->gsData.numberOfDeath, 1);
        // The extra hit is a head-on one, so a second death would show up as another
        // DeathByCollision. The count therefore stays at one after a head-on death and at zero
        // after a side stumble.
        EXPECT_EQ(rig.FailureEvents("DeathByCollision"), headOn ? 1 : 0);
    }
}

// Flight is tried in two ways: by a real contact while isFlightMode is set, then by calling
// TriggerStumble directly with the Flying state set as well.
TEST(Stumbles, InFlightObstaclesAndStumblesAreIgnored) {
    CollisionRig rig;
    rig.Run(12.0f);
    rig.world.Step(2);
    rig.stats->isFlightMode = true;  // the flight, not the runner's step, moves it
    GameObject* block = rig.Piece("Garage_path_blocker_block", rig.position());
    // The block stands right on the runner, so contact is certain. It must also stay active:
    // flight passes through an obstacle and does not clear it away as a hoverboard crash does.
    rig.StepFixed(3);
    EXPECT_FALSE(rig.stats->hasStumbled);
    EXPECT_TRUE(block->activeSelf());

    rig.stats->currentPlayerState = PlayerStates::Flying;
    rig.collision->TriggerStumble(StumbleLocation::FrontMiddle);
    EXPECT_FALSE(rig.stats->hasStumbled || rig.stats->hasDied);
}

TEST(Stumbles, TheBossTouchKillsOnlyOnceTheOpeningSweepIsOverAndStillCatchesAfterADeath) {
    CollisionRig rig;
    rig.session->gsData.hasGameSessionStarted = true;
    rig.stats->currentPlayerState = PlayerStates::Running;
    // Moves the boss 50 units back for one physics step and then onto the runner for another. The
    // step apart ends any earlier contact, so each call makes the boss arrive anew rather than
    // merely remain in touch.
    auto touch = [&] {
        rig.boss->transform()->SetPosition(rig.position() - Vector3(0.0f, 0.0f, 50.0f));
        rig.StepFixed(1);
        rig.boss->transform()->SetPosition(rig.position());
        rig.StepFixed(1);
    };
    touch();  // during the sweep
    EXPECT_FALSE(rig.stats->hasDied);
    EXPECT_FALSE(rig.stats->gotCaught);

    // The only change between the two touches, so this flag alone decides whether the boss can
    // kill.
    rig.camera->hasBeginningTransitionCompleted = true;
    touch();
    EXPECT_TRUE(rig.stats->hasDied);
    EXPECT_TRUE(rig.stats->gotCaught);
    EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, DeathReason::DeathByBoss);
    EXPECT_EQ(rig.FailureEvents("DeathByBoss"), 1);
    EXPECT_EQ(rig.animation(), PlayerAnimationStates::DeathByBoss);

    // After another death the boss's touch writes its reason and catches, but
    // the death is not counted twice.
    rig.stats->gotCaught = false;
    // The reason and the caught mark are put back by hand so that the second touch has something
    // to change. hasDied stays set, which is why the death count and the failure events must still
    // read one afterwards.
    Vellicor::AnalyticTriggerer::deathReason = DeathReason::DeathByCollision;
    touch();
    EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, DeathReason::DeathByBoss);
    EXPECT_TRUE(rig.stats->gotCaught);
    EXPECT_EQ(rig.session->gsData.numberOfDeath, 1);
    EXPECT_EQ(rig.FailureEvents("DeathByBoss"), 1);
}

// A runner that dies in the air over a transition lands in its death.
TEST(Stumbles, ADeathInTheAirOverATransitionLandsWithoutTheRunState) {
    // The second pass is the comparison: the same drop from the same height without a death. It
    // shows that the missing run animation comes from the death and not from the landing.
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "brought down");
        CollisionRig rig;
        rig.Run(12.0f);
        rig.world.Step(3);
        rig.stats->isTransitioning = true;
        rig.Place(rig.position() + Vector3(0.0f, 2.0f, 0.0f));
        rig.stats->isGrounded = false;
        Vellicor::PlayerAnimationController::instance->SetAnimationState(
            PlayerAnimationStates::JumpFalling);
        if (dies) {
            // TriggerDeath takes no argument; the reason is class-wide and has to be set
            // beforehand, or the one left by an earlier test would still stand.
            Vellicor::AnalyticTriggerer::deathReason = DeathReason::DeathBySideStumble;
            rig.collision->TriggerDeath();
        } else {
            rig.mover->ReAdjustPlayerToTheGround();
        }
        // Both ways must have started the drop; without this check the wait below could succeed at
        // once with nothing having moved.
        ASSERT_TRUE(rig.mover->reAdjusting);
        ASSERT_TRUE(rig.StepUntil([&] { return !rig.mover->reAdjusting; }, 120));
        EXPECT_NEAR(rig.position().y, 0.0f, 1e-4f);
        // Landing sets the Running state in both passes, dead or not, so the state alone does not
        // tell whether the runner lives; the animation does.
        EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
        EXPECT_EQ(rig.animation(),
                  dies ? PlayerAnimationStates::Death : PlayerAnimationStates::Run);
    }
}

// --- Clearing the area ------------------------------------------------------------------

TEST(ClearArea, ObstaclesInTheBoxGoAndTheRunnerIsCleanAndRunning) {
    CollisionRig rig;  // at the origin, speed 12: the box reaches 2.5 across, 3 up, 24 along
    // Each point lies 0.15 short of a limit and the small collider reaches 0.1 around it: at 2.35
    // it spans 2.25 to 2.45, wholly within 2.5. The matching point outside, 2.65, spans 2.55 to
    // 2.75 and misses the box altogether.
    const Vector3 inside[] = {{2.35f, 0.0f, 0.0f},
                              {0.0f, 2.85f, 0.0f},
                              {-2.35f, -2.85f, 0.0f},
                              {0.0f, 0.0f, 23.85f},
                              {0.0f, 0.0f, -23.85f}};
    const Vector3 outside[] = {
        {2.65f, 0.0f, 0.0f}, {0.0f, 3.15f, 0.0f}, {0.0f, 0.0f, 24.15f}, {0.0f, 0.0f, -24.15f}};
    std::vector<GameObject*> hit, kept;
    for (const Vector3 at : inside)
        hit.push_back(SmallObstacle(rig, at));
    for (const Vector3 at : outside)
        kept.push_back(SmallObstacle(rig, at));
    // Real content with its own hierarchy. This one has its root right on the side limit of 2.5,
    // so lying partly in the box is enough to be cleared.
    hit.push_back(rig.Piece("Brimwold_path_blocker_jump", Vector3(-2.5f, 0.0f, 15.0f)));
    hit.push_back(rig.Piece("DynamicPoliceCar", Vector3(0.0f, 0.0f, -10.0f)));
    // Stands at the origin, in the middle of the box, and yet stays: the obstacle tag decides what
    // is cleared, not having a collider there.
    GameObject* untagged = rig.world.CreateGameObject("Wall");
    untagged->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 1.0f));
    kept.push_back(untagged);
    rig.world.Step();

    // Every mark of a lost life is set by hand, so that the checks below show the clearing itself
    // removes them and puts the runner back into its run.
    rig.stats->hasStumbled = true;
    rig.stats->hasDied = true;
    rig.stats->gotCaught = true;
    rig.stats->currentPlayerState = PlayerStates::Dying;
    rig.boss->hasEntered = true;
    rig.collision->ClearAreaAroundPlayer();
    for (GameObject* object : hit)
        EXPECT_FALSE(object->activeSelf())
            << object->name() << " " << object->transform()->position();
    for (GameObject* object : kept)
        EXPECT_TRUE(object->activeSelf())
            << object->name() << " " << object->transform()->position();
    EXPECT_FALSE(rig.stats->hasStumbled || rig.stats->hasDied || rig.stats->gotCaught);
    EXPECT_EQ(rig.stats->currentPlayerState, PlayerStates::Running);
    EXPECT_EQ(rig.animation(), PlayerAnimationStates::Run);
    EXPECT_TRUE(rig.boss->isBanishing);
}

TEST(ClearArea, TheWorldStandsStillAQuarterSecondThenRunsAtFullSpeedUnlessSomethingElseSetIt) {
    struct Case {
        const char* name;
        // Called once after the sixth frame, 6/60 s, while the standstill still holds. The
        // undisturbed case passes nullptr, which makes an empty function that tests as false.
        std::function<void(Vellicor::GameManager&)> meanwhile;  // a tenth of a second in
        bool backToFull;
    };
    const Case cases[] = {
        {"undisturbed", nullptr, true},
        {"a slow-stop", [](Vellicor::GameManager& gm) { gm.TriggerSlowStop(); }, false},
        {"the celebration", [](Vellicor::GameManager& gm) { gm.TriggerLevelCelebration(); }, false},
        {"a set speed", [](Vellicor::GameManager& gm) { gm.SetGlobalAnimationSpeed(0.5f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionRig rig;
        // Neither 0 nor 1, so the end result shows that the world goes back to full speed and not
        // to the speed it had before.
        rig.gm->globalSpeedFactor = 0.7f;
        rig.collision->ClearAreaAroundPlayer();
        EXPECT_EQ(rig.gm->globalSpeedFactor, 0.0f);
        for (int frame = 1; frame <= 14; ++frame) {  // 14/60 s, short of the quarter second
            rig.world.Step();
            if (frame == 6 && c.meanwhile)
                c.meanwhile(*rig.gm);
            // Only the undisturbed case can demand zero in every frame, since the others change
            // the factor on purpose after the sixth.
            if (!c.meanwhile) {
                EXPECT_EQ(rig.gm->globalSpeedFactor, 0.0f) << "frame " << frame;
            }
        }
        const float before = rig.gm->globalSpeedFactor;
        // 14 and 4 frames make 18/60 or 0.3 s, past the quarter second at which the end of the
        // standstill would set the factor to 1.
        rig.world.Step(4);  // past the quarter second
        if (c.backToFull) {
            EXPECT_EQ(rig.gm->globalSpeedFactor, 1.0f);
        } else {
            EXPECT_NE(rig.gm->globalSpeedFactor, 1.0f);
            // Something else has taken over the speed. It may hold still, as the set 0.5 does, or
            // go on slowing, so the factor may fall but must not rise.
            EXPECT_LE(rig.gm->globalSpeedFactor, before);
        }
    }
}

TEST(ClearArea, AHoverboardCrashClearsTheWayWithoutAStumble) {
    CollisionRig rig;
    rig.Run(12.0f);
    rig.world.Step(2);
    rig.stats->isHovering = true;
    // With this mark set an ordinary hit would be the second stumble and kill. The hoverboard has
    // to take the hit instead, and removes the mark as well.
    rig.stats->hasStumbled = true;
    rig.boss->hasEntered = true;
    // Cleared beforehand, so that any stumble passing through on the way would leave its place
    // here.
    rig.stats->stumbleLocation = StumbleLocation::Unset;
    GameObject* blocker =
        rig.Piece("Brimwold_path_blocker_jump", Vector3(0.0f, 0.0f, rig.front() + 1.0f));
    ASSERT_TRUE(rig.StepUntil([&] { return !blocker->activeSelf(); }, 60));
    EXPECT_FALSE(rig.stats->hasStumbled) << "the earlier mark is cleared";
    EXPECT_EQ(rig.stats->stumbleLocation, StumbleLocation::Unset);
    EXPECT_FALSE(rig.stats->hasDied);
    EXPECT_TRUE(rig.boss->isBanishing);
    EXPECT_FALSE(rig.boss->isInitiating) << "no boss entry";
    EXPECT_EQ(rig.gm->globalSpeedFactor, 0.0f);
    rig.world.Step(18);
    EXPECT_EQ(rig.gm->globalSpeedFactor, 1.0f);
}

// --- Pick-ups, input points, ceilings ------------------------------------------------------

TEST(PickUps, EachPowerUpIsSwitchedOffAndRestartsTheGlow) {
    for (const char* name : {"Magnet", "Boots", "_2X", "Jetpack"}) {
        SCOPED_TRACE(name);
        CollisionRig rig;
        // Already active before the pick-up, so merely switching it on would change nothing; the
        // glow restarts only if it is switched off first.
        rig.stats->collectionEffect->SetActive(true);
        auto* glow = rig.stats->collectionEffect->AddComponent<EnableCount>();
        // Adding a component to an active object can itself call OnEnable, so the count starts
        // afresh here and what follows is due to the pick-up alone.
        glow->enables = 0;
        rig.Run(12.0f);
        GameObject* pickUp = rig.Piece(name, Vector3(0.0f, 1.0f, 3.0f));
        ASSERT_TRUE(rig.StepUntil([&] { return !pickUp->activeSelf(); }, 60));
        EXPECT_EQ(glow->enables, 1) << "off and on again";
        EXPECT_TRUE(rig.stats->collectionEffect->activeSelf());
        EXPECT_FALSE(rig.stats->hasStumbled);
    }
}

// The touch sign and the remote's sign are chosen separately: on a TV a swipe shows both, a tap
// only the remote's, and on a phone the remote's stays hidden for either.
TEST(InputPoints, APointArmsItsInputShowsItsHintsAndStopsTheWorld) {
    struct Case {
        bool tv;
        SwipeDirection input;
        bool signShown;
        bool remoteShown;
    };
    for (const Case c : {Case{false, SwipeDirection::SwipeLeft, true, false},
                         Case{false, SwipeDirection::Tap, true, false},
                         Case{true, SwipeDirection::SwipeLeft, true, true},
                         Case{true, SwipeDirection::Tap, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.tv ? "TV, " : "phone, ") << static_cast<int>(c.input));
        const DeviceModel device(c.tv ? "Amazon AFTMM" : Platform::Device::kDesktopModel);
        CollisionRig rig;
        Vellicor::ExpectedInput* marker = rig.InputPoint(c.input);

        rig.Run(12.0f);
        ASSERT_TRUE(
            rig.StepUntil([&] { return rig.stats->expectedInput != SwipeDirection::Unset; }, 60));
        EXPECT_EQ(rig.stats->expectedInput, c.input);
        EXPECT_EQ(rig.stats->temporarySign, marker->sign);
        // The remote's sign is remembered only on a TV, while the touch sign is remembered in each
        // of these cases, even for the TV's tap, where it is not shown.
        EXPECT_EQ(rig.stats->temporaryAmazonSign, c.tv ? marker->amazonRemoteSign : nullptr);
        EXPECT_EQ(marker->sign->activeSelf(), c.signShown);
        EXPECT_EQ(marker->amazonRemoteSign->activeSelf(), c.remoteShown);
        EXPECT_FALSE(rig.ui->ThrowingButton->activeSelf());

        // The input is armed first and the world slows down over the frames after it, so the stop
        // needs a wait of its own.
        ASSERT_TRUE(rig.StepUntil([&] { return rig.gm->globalSpeedFactor == 0.0f; }, 30))
            << "the world slows to a stop";
        const float z = rig.position().z;
        rig.world.Step(30);
        // Compared exactly and not within a tolerance: at a speed factor of zero half a second
        // must not move the runner at all.
        EXPECT_EQ(rig.position().z, z);
    }
}

TEST(InputPoints, TheTutorialsThrowPointShowsTheThrowButtonPulsing) {
    CollisionRig rig;
    rig.spawn->isTutorial = true;
    auto* pulse = rig.ui->ThrowingButton->AddComponent<Platform::Animator>();
    // Switched off first, so that finding it enabled later shows that reaching the point started
    // the pulse.
    pulse->SetEnabled(false);
    GameObject* point = rig.Volume("InputPoint", Vector3(0.0f, 1.5f, 3.0f), {9.0f, 3.0f, 1.0f});
    point->AddComponent<Vellicor::ExpectedInput>()->expectedInput = SwipeDirection::Throw;
    rig.Run(12.0f);
    ASSERT_TRUE(
        rig.StepUntil([&] { return rig.stats->expectedInput == SwipeDirection::Throw; }, 60));
    EXPECT_TRUE(rig.ui->ThrowingButton->activeSelf());
    EXPECT_TRUE(pulse->enabled());
}

TEST(Ceilings, ACeilingEndsOnlyARise) {
    enum class Phase { Rising, Falling, Running };
    for (const Phase phase : {Phase::Rising, Phase::Falling, Phase::Running}) {
        SCOPED_TRACE(static_cast<int>(phase));
        CollisionRig rig;
        rig.Run(12.0f);
        rig.world.Step(3);
        if (phase != Phase::Running) {
            rig.mover->OnSwipeUp();
            ASSERT_TRUE(rig.StepUntil([&] {
                return phase == Phase::Rising ? rig.position().y > 0.5f : rig.stats->isFalling;
            }));
        }
        // Noted before the ceiling exists, so that the falling and the running case can show that
        // the contact left the animation alone.
        const PlayerAnimationStates before = rig.animation();
        // Just over the runner's head, reaching ahead of it.
        const Vector3 head = rig.position() + Vector3(0.0f, 1.8f, 1.0f);
        rig.Volume("Ceiling", head, Vector3(9.0f, 0.2f, 4.0f));
        rig.StepFixed(1);
        if (phase == Phase::Rising) {
            // Right after the contact none of the three jump flags is set, though the falling
            // animation already plays. The wait below makes sure the runner does not hang there
            // but comes down and runs on.
            EXPECT_FALSE(rig.stats->isElevating || rig.stats->isStaying || rig.stats->isFalling);
            EXPECT_EQ(rig.animation(), PlayerAnimationStates::JumpFalling);
            ASSERT_TRUE(rig.StepUntil(
                [&] { return rig.stats->currentPlayerState == PlayerStates::Running; }, 120))
                << "the jump falls from there and lands";
        } else {
            EXPECT_EQ(rig.stats->isFalling, phase == Phase::Falling);
            EXPECT_EQ(rig.animation(), before);
        }
    }
}

// The tutorial's segments, as the content lays them, asking for every input
// once, each answered at once or once the world has stopped.
TEST(TutorialContent, EveryPointIsReachedAndEachAnsweredMoveClearsItsObstacle) {
    const auto& content = Vellicor::Scenes::TrackAssets::Game().content;
    struct Placed {
        const char* name;
        float z;
    };
    // Laid end to end, 60 units apart; the positions of the obstacles below are relative to these
    // starting points.
    const Placed segments[] = {
        {"TutorialSegment_1", 0.0f}, {"TutorialSegment_2", 60.0f}, {"TutorialSegment_4", 120.0f}};
    // The order in which the points are met. Both side swipes come twice, so eight points cover
    // the six different inputs.
    const std::vector<SwipeDirection> expected = {
        SwipeDirection::SwipeLeft,  SwipeDirection::SwipeRight, SwipeDirection::SwipeUp,
        SwipeDirection::SwipeRight, SwipeDirection::SwipeLeft,  SwipeDirection::SwipeDown,
        SwipeDirection::Tap,        SwipeDirection::Throw};
    EXPECT_EQ(std::set<SwipeDirection>(expected.begin(), expected.end()).size(), 6u)
        << "every input the tutorial teaches";

    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "answered at once" : "answered at the stop");
        CollisionRig rig;
        rig.spawn->isTutorial = true;
        for (const Placed& placed : segments) {
            rig.Piece(placed.name, Vector3(0.0f, 0.0f, placed.z));
            // Obstacles are not part of a segment's own piece but listed in its template, so they
            // are laid one by one. One listed at z 10 of the second segment would land at 70.
            // Other kinds of objects are left out, as only obstacles can make a move fail.
            for (const auto& object :
                 content.segmentTemplates.Find(placed.name)->sortedPoolObjects) {
                if (object.objectType == Vellicor::ObjectType::Obstacle) {
                    rig.Piece(Platform::NameOf(object.objectName),
                              Vector3(0.0f, 0.0f, placed.z) + object.position);
                }
            }
        }
        rig.Run(12.0f);
        std::vector<SwipeDirection> answered;
        float highest = 0.0f;
        // At most 2400 frames or 40 seconds. Running 160 units at speed 12 takes a little over 13,
        // which leaves room for the slowing and the stops; a runner that gets stuck ends the loop
        // and fails the distance check.
        for (int frame = 0; frame < 60 * 40 && rig.position().z < 160.0f; ++frame) {
            rig.world.Step();
            highest = std::max(highest, rig.position().y);
            const SwipeDirection asked = rig.stats->expectedInput;
            // In the second pass an armed input is left waiting until the factor reaches zero, so
            // that the same moves are also tried from a complete standstill.
            if (asked == SwipeDirection::Unset || (!atOnce && rig.gm->globalSpeedFactor > 0.0f))
                continue;
            answered.push_back(asked);
            switch (asked) {
                case SwipeDirection::SwipeLeft:
                    rig.mover->OnSwipeLeft();
                    break;
                case SwipeDirection::SwipeRight:
                    rig.mover->OnSwipeRight();
                    break;
                case SwipeDirection::SwipeUp:
                    rig.mover->OnSwipeUp();
                    break;
                case SwipeDirection::SwipeDown:
                    rig.mover->OnSwipeDown();
                    break;
                case SwipeDirection::Tap:
                    // A tap point is answered with two taps, here both within the same frame.
                    rig.mover->OnTap();
                    rig.mover->OnTap();
                    break;
                default:
                    rig.mover->Throw();
                    break;
            }
            // The answer must disarm the point at once. If it stayed armed, the next frame would
            // answer it again and the recorded order would hold it twice.
            ASSERT_EQ(rig.stats->expectedInput, SwipeDirection::Unset) << "the answer is taken";
        }
        EXPECT_GE(rig.position().z, 160.0f) << "through to the end";
        EXPECT_EQ(answered, expected);
        EXPECT_FALSE(rig.stats->hasStumbled || rig.stats->hasDied);
        // The bounds show that the jump was really made and then cut short: it passes 2 but stays
        // below 2.6, where a free jump carries the feet to about 3.
        EXPECT_GT(highest, 2.0f);
        EXPECT_LT(highest, 2.6f) << "the beam over the jump ended its rise";
    }
}

// --- What reaches the rules ----------------------------------------------------------------

TEST(Contacts, OnlyTheRunnersOwnCapsuleMeetsTheRulesAndLeavingATurnZoneIsAnnounced) {
    CollisionRig rig;
    // Another volume on the runner (the magnet's catch volume) hears its own contacts.
    GameObject* catcher = rig.player->CreateChild("Catch Volume");
    auto* sphere = catcher->AddComponent<Platform::SphereCollider>();
    sphere->SetRadius(3.0f);
    sphere->isTrigger = true;
    // Gives the volume a body of its own, so its contacts belong to it and not to the runner's
    // body above it. The block 2.5 ahead lies within its radius of 3 but out of the capsule's
    // reach.
    catcher->AddComponent<Platform::Rigidbody>();
    rig.Piece("Garage_path_blocker_block", Vector3(0.0f, 0.0f, 2.5f));
    rig.StepFixed(2);
    EXPECT_FALSE(rig.stats->hasStumbled);

    Counter exits;
    PlayerCollisionManager::SubscribeToTurnZoneExitEvent(&exits, &Counter::Hit);
    GameObject* zone = rig.Volume("TurnZone", Vector3(0.0f, 1.0f, 0.0f), {3.0f, 2.0f, 1.0f});
    // Set by hand, to show that leaving the zone clears it. The step that follows lets the contact
    // begin, without which there would be nothing to leave.
    rig.collision->currentTurnZone = zone;
    rig.StepFixed(1);
    EXPECT_EQ(exits.count, 0);
    // Taking the zone away ends the contact just as running out of it would. The catch volume
    // leaves it at the same moment, so a count of two would mean its contacts reach the rules as
    // well.
    zone->transform()->SetPosition(Vector3(0.0f, 1.0f, -50.0f));
    rig.StepFixed(1);
    EXPECT_EQ(exits.count, 1) << "once, for the runner's capsule";
    EXPECT_EQ(rig.collision->currentTurnZone, nullptr);
    PlayerCollisionManager::UnsubscribeFromTurnZoneExitEvent(&exits, &Counter::Hit);
}
