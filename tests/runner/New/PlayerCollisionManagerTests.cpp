// The second collision component on the runner in place of the live one: the
// same rules, with a class-wide instance and turn-zone events of its own, the
// second focus controller's TV test and its own quarter-second standstill.
#include <gtest/gtest.h>

#include "platform/services/Device.h"
#include "runner/CollisionRig.h"
#include "runner/New/PlayerCollisionManager.h"

using Platform::GameObject;
using Platform::Vector3;
using Testing::CollisionRig;
using Vellicor::DeathReason;
using Vellicor::StumbleLocation;
using Vellicor::SwipeDirection;
using SecondRules = Vellicor::New::PlayerCollisionManager;
using LiveRules = Vellicor::PlayerCollisionManager;

namespace {

// The runner carries the second component alone: the live one is added by
// the runner's template and taken off again once the second one is on.
class SecondRig : public CollisionRig {
  public:
    SecondRig() {
        liveBefore = LiveRules::instance;
        rules = player->AddComponent<SecondRules>();
        liveAfterCreation = LiveRules::instance;
        world.Destroy(collision);
        collision = nullptr;
        mover->plClMngr = nullptr;  // the movement controller knows only the live one
        world.Step();
    }

    LiveRules* liveBefore = nullptr;
    LiveRules* liveAfterCreation = nullptr;
    SecondRules* rules = nullptr;
};

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

struct DeviceModel {
    explicit DeviceModel(const char* model) { Platform::Device::SetModel(model); }
    ~DeviceModel() { Platform::Device::Reset(); }
};

}  // namespace

TEST(SecondCollisionComponent, JudgesAHeadOnHitAsTheLiveRulesDoWithAnInstanceOfItsOwn) {
    SecondRig rig;
    EXPECT_EQ(SecondRules::instance, rig.rules);
    ASSERT_NE(rig.liveBefore, nullptr);
    EXPECT_EQ(rig.liveAfterCreation, rig.liveBefore) << "the live instance is not replaced";

    rig.Run(12.0f);
    rig.Piece("Garage_path_blocker_block", Vector3(0.0f, 0.0f, 5.0f));
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->hasDied; }, 120));
    EXPECT_EQ(rig.stats->stumbleLocation, StumbleLocation::FrontMiddle);
    EXPECT_EQ(Vellicor::AnalyticTriggerer::deathReason, DeathReason::DeathByCollision);
    EXPECT_EQ(rig.FailureEvents("DeathByCollision"), 1);
    EXPECT_EQ(rig.rules->obstacleLane, Vellicor::Lanes::MiddleLane);

    rig.world.Destroy(rig.rules);
    rig.world.Step();
    EXPECT_EQ(SecondRules::instance, nullptr);
}

TEST(SecondCollisionComponent, LeavingATurnZoneRaisesItsOwnEventOnly) {
    Counter earlier, second, live;
    SecondRules::SubscribeToTurnZoneExitEvent(&earlier, &Counter::Hit);
    SecondRig rig;  // its creation empties its own events
    SecondRules::SubscribeToTurnZoneExitEvent(&second, &Counter::Hit);
    LiveRules::SubscribeToTurnZoneExitEvent(&live, &Counter::Hit);

    GameObject* zone = rig.Volume("TurnZone", Vector3(0.0f, 1.0f, 0.0f), {3.0f, 2.0f, 1.0f});
    rig.rules->currentTurnZone = zone;
    rig.StepFixed(1);
    zone->transform()->SetPosition(Vector3(0.0f, 1.0f, -50.0f));
    rig.StepFixed(1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(earlier.count, 0);
    EXPECT_EQ(live.count, 0);
    EXPECT_EQ(rig.rules->currentTurnZone, nullptr);
    SecondRules::UnsubscribeFromTurnZoneExitEvent(&second, &Counter::Hit);
    LiveRules::UnsubscribeFromTurnZoneExitEvent(&live, &Counter::Hit);
}

TEST(SecondCollisionComponent, OnATvATapPointShowsOnlyTheRemotesHint) {
    for (const bool tv : {false, true}) {
        SCOPED_TRACE(tv ? "TV" : "phone");
        const DeviceModel device(tv ? "Amazon AFTMM" : Platform::Device::kDesktopModel);
        SecondRig rig;
        Vellicor::ExpectedInput* marker = rig.InputPoint(SwipeDirection::Tap);

        rig.Run(12.0f);
        ASSERT_TRUE(
            rig.StepUntil([&] { return rig.stats->expectedInput == SwipeDirection::Tap; }, 60));
        EXPECT_EQ(marker->sign->activeSelf(), !tv);
        EXPECT_EQ(marker->amazonRemoteSign->activeSelf(), tv);
    }
}

TEST(SecondCollisionComponent, ClearingTheAreaHoldsTheWorldStillAQuarterSecond) {
    SecondRig rig;
    rig.Run(12.0f);
    GameObject* blocker = rig.Piece("Garage_path_blocker_block", Vector3(0.0f, 0.0f, 1.5f));
    rig.stats->hasStumbled = true;
    rig.rules->ClearAreaAroundPlayer();
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(rig.stats->hasStumbled);
    EXPECT_EQ(rig.gm->globalSpeedFactor, 0.0f);
    rig.world.Step(14);  // 14/60 s
    EXPECT_EQ(rig.gm->globalSpeedFactor, 0.0f);
    rig.world.Step(2);  // past the quarter second
    EXPECT_EQ(rig.gm->globalSpeedFactor, 1.0f);
}
