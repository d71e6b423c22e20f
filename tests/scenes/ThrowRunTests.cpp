// The paper-roll throw in runs over the real scene and the game's content: the
// throw button shows while the boss chases, the Menu key or the button throws,
// the throw clip's release lets the roll go from the runner's right hand, and
// the roll sends the boss away a quarter of a second later and is gone a
// quarter of a second after that; a roll flying outside a running session, or
// while the boss is already being sent away, sends no one; the button counts
// the rolls left and, on a TV, shows the remote's key that throws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/ui/Text.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerAnimationController.h"
#include "runner/ThrowRoll.h"
#include "runner/Throwable.h"
#include "scenes/PickUpRun.h"
#include "services/Vibration.h"
#include "support/LedgerCheck.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;
using S = GameStateName;
using Testing::FlowScene;
using Testing::IntoTheRun;

AIMovementController& Boss() {
    return *AIMovementController::instance;
}

std::vector<Throwable*> Rolls(FlowScene& f) {
    return f.world.FindObjectsOfType<Throwable>();
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    int n = 0;
    for (const std::string& each : names)
        n += each == name ? 1 : 0;
    return n;
}

// The boss comes in behind the runner as at a first stumble, and chases.
void BringTheBoss(FlowScene& f) {
    f.stats().hasStumbled = true;
    Boss().InitiateAIEntry();
    for (int i = 0; i < 60 && !Boss().hasEntered; ++i)
        f.world.Step();
    ASSERT_TRUE(Boss().hasEntered);
    ASSERT_FALSE(Boss().isBanishing);
}

// The Menu key in the next frame; the frame the roll left in, counted from now.
int ThrowByMenuKey(FlowScene& f) {
    const std::size_t before = Rolls(f).size();
    f.input.Tap(f.world.frameCount() + 1, Platform::KeyCode::Menu);
    for (int i = 1; i <= 10; ++i) {
        f.world.Step();
        if (Rolls(f).size() > before)
            return i;
    }
    ADD_FAILURE() << "no roll left the runner's hand";
    return -1;
}

// Hard bumps felt since the vibrator was last cleared.
int HardBumps() {
    int bumps = 0;
    for (const Platform::HapticRecord& r : Platform::AndroidBridge::vibrator().Records())
        bumps += r.milliseconds == 10L * Vibration::hapticFactor ? 1 : 0;
    return bumps;
}

struct Haptics {
    Haptics() {
        Vibration::hasHaptic = true;
        Platform::AndroidBridge::vibrator().Clear();
    }
    ~Haptics() {
        Vibration::hasHaptic = false;
        Platform::AndroidBridge::vibrator().Clear();
    }
};

TEST(PaperRollThrow, AThrowWhileTheBossChasesSendsItAwayAQuarterSecondAfterTheRelease) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    GameObject& button = *f.ui().ThrowingButton;
    const int rolls = f.saved().resource.totalToiletPaperRolls;
    ASSERT_GT(rolls, 0);
    EXPECT_FALSE(button.activeSelf()) << "no boss chases yet";
    f.world.Step(10);
    ASSERT_NO_FATAL_FAILURE(BringTheBoss(f));
    EXPECT_TRUE(button.activeSelf()) << "shown once the boss chases";
    ASSERT_NE(ThrowRoll::instance, nullptr);
    EXPECT_EQ(ThrowRoll::instance->totalAmount->text, "x" + std::to_string(rolls));
    const Haptics haptics;

    // The roll leaves the runner's right hand.
    const int left = ThrowByMenuKey(f);
    ASSERT_GT(left, 0);
    EXPECT_EQ(PlayerAnimationController::instance->currentAnimationState,
              PlayerAnimationStates::Throwing);
    const std::vector<Throwable*> thrown = Rolls(f);
    ASSERT_EQ(thrown.size(), 1u);
    Throwable& roll = *thrown.front();
    const Vector3 hand = f.stats().throwPoint->transform()->position();
    EXPECT_NE(f.stats().throwPoint->transform()->parent(), f.stats().thisTransform)
        << "the point rides on the hand's joint";
    EXPECT_LT(Vector3::Distance(roll.transform()->position(), hand), 1.0f);
    EXPECT_EQ(f.saved().resource.totalToiletPaperRolls, rolls - 1);
    EXPECT_EQ(ThrowRoll::instance->totalAmount->text, "x" + std::to_string(rolls - 1));
    EXPECT_EQ(f.saved().missionResource.UseToiletPaperRoll, 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Used_PaperRoll"), 1);
    EXPECT_FALSE(button.activeSelf()) << "hidden as the roll goes";

    // Past the middle of its half-second flight the boss is sent away, once.
    int frames = 0;
    while (!Boss().isBanishing && frames < 60) {
        f.world.Step();
        ++frames;
    }
    ASSERT_TRUE(Boss().isBanishing);
    EXPECT_NEAR(frames, 15, 1) << "frames of 1/60 s after the release";
    EXPECT_EQ(HardBumps(), 1);
    // The roll is gone once its flight is over.
    int more = 0;
    while (!Rolls(f).empty() && more < 60) {
        f.world.Step();
        ++more;
    }
    EXPECT_TRUE(Rolls(f).empty());
    EXPECT_NEAR(frames + more, 31, 2);
    EXPECT_EQ(HardBumps(), 1);
    // The boss falls back and is parked out of sight; the stumble's mark goes with it.
    f.world.Step(30);
    EXPECT_FALSE(Boss().hasEntered);
    EXPECT_EQ(Boss().transform()->position(), Vector3(0.0f, 0.0f, -100.0f));
    EXPECT_FALSE(f.stats().hasStumbled);
    EXPECT_FALSE(button.activeSelf());
    EXPECT_FALSE(f.stats().hasDied);
}

TEST(PaperRollThrow, ARollFlyingWhileTheRunIsPausedOrTheBossIsBeingSentAwaySendsNoOne) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    f.world.Step(10);
    ASSERT_NO_FATAL_FAILURE(BringTheBoss(f));
    const Haptics haptics;

    // Paused at once after the release: the roll drifts for the rest of its
    // 1.1 s, above the boss, and is gone without sending it away.
    ASSERT_GT(ThrowByMenuKey(f), 0);
    f.Press(InGameHeaderUIController::instance->pauseButton);
    ASSERT_LT(f.StepUntil(S::GamePaused, 5), 5);
    ASSERT_FALSE(Rolls(f).empty());
    EXPECT_LT(Rolls(f).front()->timeFraction, 0.2f);
    int frames = 0;
    while (!Rolls(f).empty() && frames < 120) {
        f.world.Step();
        ++frames;
        ASSERT_FALSE(Boss().isBanishing);
    }
    EXPECT_TRUE(Rolls(f).empty());
    EXPECT_LT(frames, 66) << "gone 1.1 s after it started";
    EXPECT_TRUE(Boss().hasEntered);
    EXPECT_EQ(HardBumps(), 0);
    f.Press(f.ui().PausePanel->GetComponent<PauseUIController>()->resumeButton);
    ASSERT_LT(f.StepUntil(S::GameRunning, 600), 600);
    for (int i = 0; i < 60 && !f.ui().ThrowingButton->activeSelf(); ++i)
        f.world.Step();
    ASSERT_TRUE(Boss().hasEntered);

    // A second roll let go while the first one's banish runs flies and goes
    // without a second banish or bump.
    ASSERT_GT(ThrowByMenuKey(f), 0);
    for (int i = 0; i < 30 && !Boss().isBanishing; ++i)
        f.world.Step();
    ASSERT_TRUE(Boss().isBanishing);
    ASSERT_TRUE(Boss().hasEntered) << "still falling back";
    ASSERT_EQ(HardBumps(), 1);
    ASSERT_GT(ThrowByMenuKey(f), 0);
    for (int i = 0; i < 60 && !Rolls(f).empty(); ++i)
        f.world.Step();
    EXPECT_TRUE(Rolls(f).empty());
    EXPECT_EQ(HardBumps(), 1);
    EXPECT_EQ(Count(f.analytics.Names("engine"), "Used_PaperRoll"), 3);
    EXPECT_FALSE(f.stats().hasDied);
}

TEST(PaperRollThrow, TheButtonCountsTheRollsLeftDownToNone) {
    FlowScene f(FlowScene::From::GameScene);
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
    Testing::SetAmount(Currency::ToiletPaperRolls, 1);
    f.world.Step(10);
    ASSERT_NO_FATAL_FAILURE(BringTheBoss(f));
    ASSERT_NE(ThrowRoll::instance, nullptr);
    EXPECT_EQ(ThrowRoll::instance->totalAmount->text, "x1");
    ASSERT_GT(ThrowByMenuKey(f), 0);
    EXPECT_EQ(f.saved().resource.totalToiletPaperRolls, 0);
    EXPECT_EQ(ThrowRoll::instance->totalAmount->text, "x0");
    // Shown again, it reads the save again.
    Testing::SetAmount(Currency::ToiletPaperRolls, 4);
    f.ui().ThrowingButton->SetActive(true);
    EXPECT_EQ(ThrowRoll::instance->totalAmount->text, "x4");
    Testing::SetAmount(Currency::ToiletPaperRolls, 0);
    f.ui().ThrowingButton->SetActive(false);
    f.ui().ThrowingButton->SetActive(true);
    EXPECT_EQ(ThrowRoll::instance->totalAmount->text, "x0");
    EXPECT_TRUE(ThrowRoll::instance->totalAmount->gameObject()->activeInHierarchy());
}

// The remote's Menu key throws: its hint shows on the button on a TV alone.
struct DeviceCase {
    const char* model;
    bool hint;
};

class ThrowButtonHint : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(ThrowButtonHint, ShowsTheMenuKeyOnATvAlone) {
    Platform::Device::SetModel(GetParam().model);
    {
        FlowScene f(FlowScene::From::GameScene);
        ASSERT_NO_FATAL_FAILURE(IntoTheRun(f, 3, true));
        f.world.Step(10);
        ASSERT_NO_FATAL_FAILURE(BringTheBoss(f));
        f.world.Step();
        ASSERT_NE(ThrowRoll::instance, nullptr);
        ASSERT_NE(ThrowRoll::instance->menuButtonImage, nullptr);
        EXPECT_EQ(ThrowRoll::instance->menuButtonImage->activeSelf(), GetParam().hint);
    }
    Platform::Device::Reset();
}

INSTANTIATE_TEST_SUITE_P(Devices, ThrowButtonHint,
                         ::testing::Values(DeviceCase{"Amazon AFTMM", true},
                                           DeviceCase{"Pixel 7", false}),
                         [](const auto& info) { return info.param.hint ? "Tv" : "Phone"; });

}  // namespace
}  // namespace Vellicor
