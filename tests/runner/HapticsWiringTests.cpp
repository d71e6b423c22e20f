// The runner's moves and contacts play their haptics: a bump at the track's
// border (medium the first time, hard the second), the tick for as long as a
// slide lasts, a power-up picked up, stumbles, and the boss's beating.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "runner/AnimationHelper.h"
#include "runner/CollisionRig.h"
#include "services/Vibration.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::HapticRecord;
using Testing::CollisionRig;

// The rig with the haptics component on a Pixel (factor 1), haptics on.
class HapticsWiring : public ::testing::Test {
  protected:
    HapticsWiring() {
        Platform::Device::SetModel("Pixel 7");
        rig.world.CreateGameObject("Vibration")->AddComponent<Vibration>();
        rig.world.Step();
        Vibration::hasHaptic = true;
        Phone().Clear();
        rig.BeginRun();
    }
    ~HapticsWiring() override {
        Vibration::hasHaptic = false;
        Phone().Clear();
        Platform::Device::Reset();
    }
    static Platform::Vibrator& Phone() { return Platform::AndroidBridge::vibrator(); }
    static std::vector<long> Lengths() {
        std::vector<long> lengths;
        for (const HapticRecord& r : Phone().Records())
            lengths.push_back(r.milliseconds);
        return lengths;
    }

    CollisionRig rig;
};

TEST_F(HapticsWiring, TheBorderBumpsMediumFirstAndHardTheSecondTime) {
    rig.stats->currentLane = Lanes::RightLane;
    rig.Place(Platform::Vector3(2.5f, 0.0f, 0.0f));
    rig.mover->OnSwipeRight();
    // Sent back, then free to move again.
    ASSERT_TRUE(
        rig.StepUntil([&] { return rig.mover->processedLRInput == SwipeDirection::SwipeLeft; }));
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->canTakeLaneSwitchInput; }));
    rig.mover->OnSwipeRight();  // the second bump kills
    ASSERT_TRUE(rig.StepUntil([&] { return rig.stats->hasDied; }));
    ASSERT_EQ(Lengths(), (std::vector<long>{9, 10}));
    EXPECT_EQ(Phone().Records()[0].amplitude, 40);
    EXPECT_EQ(Phone().Records()[1].amplitude, 50);
}

TEST_F(HapticsWiring, ASlideTicksForAsLongAsItLasts) {
    rig.StepFixed(2);
    rig.mover->OnSwipeDown();
    rig.world.Step();
    ASSERT_EQ(rig.stats->currentPlayerState, PlayerStates::Sliding);
    ASSERT_TRUE(
        rig.StepUntil([&] { return rig.stats->currentPlayerState != PlayerStates::Sliding; }));
    const std::uint64_t ticks = Phone().recordCount();
    EXPECT_GE(ticks, 4u) << "a tick every 0.1 s of the half-second slide";
    EXPECT_LE(ticks, 6u);
    for (const HapticRecord& r : Phone().Records()) {
        EXPECT_EQ(r.milliseconds, 5);
        EXPECT_EQ(r.amplitude, 8);
    }

    // A slide broken off by a jump: its tick stops with it, well before the
    // half second it was started for.
    rig.mover->OnSwipeDown();
    rig.world.Step(3);
    rig.mover->OnSwipeUp();
    ASSERT_TRUE(
        rig.StepUntil([&] { return rig.stats->currentPlayerState != PlayerStates::Sliding; }));
    const std::uint64_t afterBreak = Phone().recordCount();
    rig.world.Step(15);
    EXPECT_EQ(Phone().recordCount(), afterBreak) << "no tick outlives its slide";
}

TEST_F(HapticsWiring, APowerUpBumpsMediumAndEachStumbleHard) {
    rig.stats->runningSpeed = 12.0f;
    GameObject* magnet =
        rig.Piece("Magnet", Platform::Vector3(0.0f, 1.0f, rig.position().z + 3.0f));
    ASSERT_TRUE(rig.StepUntil([&] { return !magnet->activeSelf(); }, 60));
    rig.collision->TriggerStumble(StumbleLocation::FrontLower);
    rig.collision->TriggerStumble(StumbleLocation::LeftSide);  // the second, which kills
    EXPECT_EQ(Lengths(), (std::vector<long>{9, 10, 10}));
}

TEST_F(HapticsWiring, TheBossBeatingBumpsHardWhenItsVibrationIsOn) {
    AnimationHelper* helper = rig.boss->GetComponentInChildren<AnimationHelper>();
    ASSERT_NE(helper, nullptr);
    rig.boss->isAssBeatingVibrationActive = true;
    helper->EnableAssBeatingByBoss();
    rig.boss->isAssBeatingVibrationActive = false;
    helper->EnableAssBeatingByBoss();
    EXPECT_EQ(Lengths(), (std::vector<long>{10}));
}

}  // namespace
}  // namespace Vellicor
