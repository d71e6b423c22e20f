// The prize wheel over the real scene and the game's "Spinner Data" (8 slots),
// at fixed UTC times: the free spin due at launch, a spin's six hours and its
// video spins, the wheel's rest on the drawn slot and its gift popup, a free
// spin that falls due while the game runs, and the close that a spin cannot
// be cut by.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Transform.h"
#include "platform/services/AdMediationService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/DailySpinManager.h"
#include "ui/screens/LoadingCircle.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/screens/SpinUIController.h"
#include "ui/shell/HomeUIController.h"

namespace Vellicor {
namespace {

using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;
using Testing::FlowScene;

// The expected times below are worked out from this instant: a free spin taken at 08:00 UTC makes
// the next one due at 14:00, and a clock moved seven hours on reads 15:00, an hour past due.
const DateTime kStart = DateTime::FromCivil(2026, 5, 4, 8, 0, 0, Platform::DateTimeKind::Utc);

// Restores the system clock in the destructor, which also runs when a failed assertion leaves the
// test early, so the fixed time cannot leak into later tests.
struct FixedClock {
    FixedClock() { Clock::SetFixed(kStart); }
    ~FixedClock() { Clock::UseSystemClock(); }
};

// This and the two shortcuts below dereference a singleton at each call, so they may be used only
// while the scene that owns it is alive.
DailySpinManager& Spins() {
    return *DailySpinManager::instance;
}
SpinUIController& Popup() {
    return *SpinUIController::instance;
}
LoadingCircle& Wheel() {
    return *LoadingCircle::instance;
}

// The usual order in a test is Open, a press on the spin button, two steps so that the press takes
// effect, then SpinToRest. Reading the wheel straight after the press would be too early.
class PrizeWheel : public ::testing::Test {
  protected:
    PrizeWheel() {
        f.IntoTheMenu();
        f.world.Step(3);  // the ad policy has a video ready
    }
    GameData& saved() { return f.saved(); }
    // Goes Home first, so it works again after the popup was closed or switched off. 70 frames are
    // about 1.17 seconds at 60 a second, just past the delay of the close button.
    void Open() {
        f.ui().HomeButtonPressed(false);
        f.ui().HomeStuff->GetComponent<HomeUIController>()->SpinnerButtonPressed();
        f.world.Step(70);  // the close button shows a second after the opening
    }
    std::string Caption() {
        return Popup().spinButton->transform()->Find("Text")->gameObject()
            ->GetComponent<Platform::Text>()->text;
    }
    bool Shown(const Platform::Button* button) { return button->gameObject()->activeSelf(); }
    // Steps until the wheel rests, at most 10 seconds.
    int SpinToRest() {
        int frames = 0;
        // The frame limit keeps a wheel that never rests from hanging the run. A wheel that is not
        // turning gives 0 at once.
        while (Wheel().spinning && frames < 600) {
            f.world.Step();
            ++frames;
        }
        return frames;
    }
    // A failed ASSERT leaves this helper alone, not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The last two steps let the reward reach the save before the caller
    // reads it.
    void WatchTheVideo() {
        f.world.Step(4);
        ASSERT_TRUE(Platform::AdMediationService::rewardedVideoShowing());
        for (int i = 0; i < 600 && Platform::AdMediationService::rewardedVideoShowing(); ++i)
            f.world.Step();
        f.world.Step(2);
    }

    // Must stay above the scene: members are built in order, so the time is already fixed when the
    // game starts, and it is released after the scene is gone.
    FixedClock clock;
    FlowScene f;
};

TEST_F(PrizeWheel, AFirstLaunchOffersTheFreeSpin) {
    EXPECT_TRUE(Spins().freeSpinAvailable);
    EXPECT_EQ(Spins().freeSpinByVideoAd, 2);
    Open();
    EXPECT_EQ(Caption(), "Free Spin");
    EXPECT_FALSE(Popup().spinCountDownText->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(Popup().spinCloseButton));
    EXPECT_EQ(f.ui().uIPopupState, UIPopupState::MainMenuSpinner);
}

TEST_F(PrizeWheel, TheFreeSpinSetsTheNextSixHoursAheadAndPaysTheSlotItRestsOn) {
    Open();
    f.Press(Popup().spinButton);
    f.world.Step(2);
    // Checked while the wheel still turns: the spin is charged when it starts, not when it rests.
    EXPECT_EQ(saved().nextDailySpinTime, kStart + TimeSpan::FromHours(6));
    EXPECT_EQ(saved().unUsedAdSpinAmount, 2);
    EXPECT_FALSE(Spins().freeSpinAvailable);
    EXPECT_FALSE(Shown(Popup().spinButton));
    EXPECT_FALSE(Shown(Popup().spinCloseButton)) << "nothing closes the popup mid-spin";
    ASSERT_TRUE(Wheel().spinning);
    const int turns = Wheel().randomTime;
    const int frames = SpinToRest();
    // Three turns, for example, should take 7.5 seconds, or 450 frames; the tolerance allows about
    // three frames either way.
    EXPECT_NEAR(frames / 60.0f, turns * 2.5f, 0.05f) << "half of 5 seconds a turn";
    // The wheel turns towards negative angles, so the sign is flipped and fmod drops the full
    // turns. With 8 slots of 45 degrees, a rest at -855 gives 855 - 720 = 135, which is slot 3.
    const float rest = std::fmod(-Wheel().gameObject()->GetComponent<Platform::RectTransform>()
                                      ->localRotationZ,
                                 360.0f);
    EXPECT_FLOAT_EQ(rest, Wheel().anglePerItem * static_cast<float>(Wheel().itemNumber));
    f.world.Step();
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    const Spin& slot = Spins().scriptableSpinnerData->spinSets[0][static_cast<std::size_t>(
        Wheel().itemNumber)];
    EXPECT_EQ(f.ui().giftItems.front()->giftAmount, slot.rewardAmount_Int);
    EXPECT_TRUE(Shown(Popup().spinCloseButton));
    EXPECT_EQ(Caption(), "Video Spin") << "the next press costs a video";
    EXPECT_TRUE(Popup().spinButtonAdImage->activeSelf());
    EXPECT_TRUE(Popup().spinCountDownText->gameObject()->activeSelf());
    f.world.Step();
    // rfind with position 0 tests for a prefix. The seconds are left open, so 5:59:59 passes and
    // 6:00:00 fails.
    EXPECT_EQ(Popup().spinCountDownText->text.rfind("Next Free 5:59:", 0), 0u)
        << Popup().spinCountDownText->text;
}

TEST_F(PrizeWheel, EachVideoSpinUsesOneOfTheFreeSpinsVideoSpins) {
    Open();
    f.Press(Popup().spinButton);
    f.world.Step(2);
    SpinToRest();
    f.world.Step(2);
    f.Press(f.ui().giftItems.front()->collectButton);  // the prize first
    f.world.Step(64);
    ASSERT_TRUE(f.ui().giftItems.empty());
    EXPECT_EQ(f.ui().uIPopupState, UIPopupState::MainMenuPopup);
    f.Press(Popup().spinButton);
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    EXPECT_EQ(saved().unUsedAdSpinAmount, 1);
    EXPECT_TRUE(Wheel().spinning);
    EXPECT_EQ(saved().nextDailySpinTime, kStart + TimeSpan::FromHours(6)) << "no free spin used";
}

TEST_F(PrizeWheel, AFreeSpinDueWhileTheGameRunsIsOfferedFromTheNextLaunch) {
    Open();
    f.Press(Popup().spinButton);
    f.world.Step(2);
    SpinToRest();
    Clock::SetFixed(kStart + TimeSpan::FromHours(7));
    // Called by hand because the test moves the clock with the popup already open. It rewrites the
    // texts but leaves freeSpinAvailable alone, which is why the caption still asks for a video.
    Popup().InitializeRewardDate();
    EXPECT_FALSE(Popup().spinCountDownText->gameObject()->activeSelf()) << "due, no countdown";
    EXPECT_EQ(Caption(), "Video Spin") << "but a press still costs a video";
    EXPECT_FALSE(Spins().freeSpinAvailable);
    Spins().CheckFreeSpinAvaiable();  // the next launch's creation step
    EXPECT_TRUE(Spins().freeSpinAvailable);
    Popup().InitializeRewardDate();
    EXPECT_EQ(Caption(), "Free Spin");
}

TEST_F(PrizeWheel, APressDuringTheCloseSpendsNothingAndTheNextOpeningSpins) {
    Open();
    f.Press(Popup().spinCloseButton);
    f.world.Step(2);
    EXPECT_FALSE(Shown(Popup().spinButton)) << "hidden with the close";
    // Calls the handler directly, past the hidden button, so the refusal has to come from the
    // handler itself.
    Popup().SpinButtonAction();  // however it is reached
    f.world.Step(70);
    EXPECT_FALSE(f.ui().SpinnerPanel->activeSelf());
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
    EXPECT_TRUE(Spins().freeSpinAvailable);
    // MinValue is what a new save holds, so no spin has been charged.
    EXPECT_EQ(saved().nextDailySpinTime, DateTime::MinValue());
    Open();
    f.Press(Popup().spinButton);
    f.world.Step(2);
    EXPECT_TRUE(Wheel().spinning);
}

TEST_F(PrizeWheel, APopupSwitchedOffMidSpinLeavesAWheelThatTurnsAgain) {
    Open();
    f.Press(Popup().spinButton);
    f.world.Step(10);
    ASSERT_TRUE(Wheel().spinning);
    f.ui().HomeButtonPressed(false);  // Home also closes the wheel
    f.world.Step();
    EXPECT_FALSE(Wheel().spinning);
    // A video spin paid while the popup is closed spends nothing.
    saved().unUsedAdSpinAmount = 2;
    Popup().GiftForSpinVideoSuccess();
    EXPECT_EQ(saved().unUsedAdSpinAmount, 2);
    Open();
    // The wheel was stopped part way through a turn; opening must put it back to zero, or the next
    // rest angle would be off by what was left.
    EXPECT_FLOAT_EQ(Wheel().gameObject()->GetComponent<Platform::RectTransform>()->localRotationZ,
                    0.0f);
    f.Press(Popup().spinButton);
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    EXPECT_TRUE(Wheel().spinning);
    EXPECT_EQ(saved().unUsedAdSpinAmount, 1);
}

TEST_F(PrizeWheel, AWheelWithoutSlotsRefusesToSpinAndSpendsNothing) {
    Open();
    Wheel().prize.clear();
    // Start works out the slot angle from the prize list again. An empty list has to give 0 rather
    // than a division by zero.
    Wheel().Start();
    EXPECT_FLOAT_EQ(Wheel().anglePerItem, 0.0f);
    f.Press(Popup().spinButton);
    f.world.Step(2);
    EXPECT_FALSE(Wheel().spinning);
    EXPECT_TRUE(Spins().freeSpinAvailable);
    EXPECT_TRUE(Shown(Popup().spinCloseButton));
    Wheel().prize.assign(7, 0);
    Wheel().Start();
    // 360 / 7 is 51.43, cut to 51.
    EXPECT_FLOAT_EQ(Wheel().anglePerItem, 51.0f) << "whole degrees";
}

TEST_F(PrizeWheel, ACardSlotsPopupHasNoSuffixAndCreditsNothing) {
    Open();
    const auto& slots = Spins().scriptableSpinnerData->spinSets[0];
    int card = -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].rewardType == RewardType::CardPack)
            card = static_cast<int>(i);
    }
    ASSERT_GE(card, 0);
    const Resource before = saved().resource;
    // Hands out the slot directly, since a real spin draws its slot at random and might miss the
    // card.
    Spins().GiveSpinGift(card);
    f.world.Step();
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    PopupGiftUIController& gift = *f.ui().giftItems.front();
    EXPECT_EQ(gift.giftText->text, "Collect 1");
    f.Press(gift.collectButton);
    f.world.Step(2);
    EXPECT_EQ(saved().resource.totalCoins, before.totalCoins);
    EXPECT_EQ(saved().resource.totalGems, before.totalGems);
}

}  // namespace
}  // namespace Vellicor
