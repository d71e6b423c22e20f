// The ad policy over the ad-mediation stand-in, in the game scene: the failed
// levels' count before interstitials, the two minutes between them, remove-ads,
// and the rewarded continue with each way a video can go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/services/AdMediationService.h"
#include "services/AdController.h"
#include "ui/screens/GameOverUIWaitTimer.h"

using Platform::AdMediationService;
using Platform::DateTime;
using Platform::TimeSpan;
using Testing::FlowScene;
using S = Vellicor::GameStateName;
using CountDown = Vellicor::GameOverUIWaitTimer::CountDown;

namespace {

AdController& Ads() {
    return *AdController::Instance();
}

// The local clock, fixed for one test.
struct FixedClock {
    explicit FixedClock(DateTime at) { Platform::Clock::SetFixed(at); }
    ~FixedClock() { Platform::Clock::UseSystemClock(); }
};

// A run whose runner has just died, with the continue panel up.
void UpToTheContinuePanel(FlowScene& f) {
    f.Enter(S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
    f.stats().isRunOver = true;
    f.world.Step(140);
    ASSERT_TRUE(f.ui().gameOverUIWaitTimer->gameObject()->activeSelf());
}

}  // namespace

TEST(AdPolicy, StartsWithTheServiceAndLoadsAnInterstitialAndAVideo) {
    FlowScene f;
    EXPECT_EQ(AdController::Instance(), f.world.FindObjectOfType<AdController>());
    f.world.Step(3);
    EXPECT_EQ(Ads()._interstitialAdUnits, std::vector<std::string>{Ads().AndroidInterstitialID});
    EXPECT_TRUE(AdMediationService::IsInterstitialReady(Ads()._interstitialAdUnits[0]));
    EXPECT_TRUE(AdMediationService::HasRewardedVideo(Ads()._rewardedVideoAdUnits[0]));
}

TEST(AdPolicy, ASecondSceneKeepsTheFirstControllerAndItsServiceAnswersThatOne) {
    FlowScene first;
    first.world.Step(3);
    FlowScene second;  // its own controller takes its object away
    second.world.Step(3);
    EXPECT_EQ(AdController::Instance(), first.world.FindObjectOfType<AdController>());
    EXPECT_EQ(second.world.FindObjectOfType<AdController>(), nullptr);
    EXPECT_EQ(Ads()._interstitialAdUnits, std::vector<std::string>{Ads().AndroidInterstitialID});
}

TEST(AdPolicy, ThreeFailedLevelsCountAndEveryLaterOneAsksUntilAnInterstitialIsDismissed) {
    FlowScene f;
    f.world.Step(3);
    AdMediationService::SetInterstitialAutoDismiss(false);
    for (int failure = 1; failure <= 3; ++failure) {
        f.Enter(S::GameEnded);
        EXPECT_EQ(Ads().currentLvlFailedCount, failure);
    }
    EXPECT_EQ(AdMediationService::interstitialsShown(), 0);
    f.Enter(S::GameEnded);
    EXPECT_EQ(AdMediationService::interstitialsShown(), 1);
    f.world.Step();
    f.Enter(S::GameEnded);  // none loaded while one shows: another is asked for
    EXPECT_EQ(Ads().currentLvlFailedCount, 3);
    EXPECT_EQ(AdMediationService::interstitialsShown(), 1);

    AdMediationService::DismissInterstitial();
    f.world.Step(2);
    EXPECT_EQ(Ads().currentLvlFailedCount, 0);
    f.Enter(S::GameEnded);
    EXPECT_EQ(Ads().currentLvlFailedCount, 1);
}

TEST(AdPolicy, AnInterstitialWaitsTwoMinutesAfterTheLastWasDismissed) {
    const DateTime start =
        DateTime::FromCivil(2026, 12, 26, 12, 0, 0, Platform::DateTimeKind::Local);
    FixedClock clock(start);
    FlowScene f;
    f.world.Step(3);
    Ads().ShowInterestitialAd();
    ASSERT_EQ(AdMediationService::interstitialsShown(), 1) << "the first is never held back";
    f.world.Step(3);  // dismissed, and the next one loaded
    ASSERT_EQ(Ads().lastInterestitialShownTime, start);

    Platform::Clock::SetFixed(start + TimeSpan::FromSeconds(119));
    Ads().ShowInterestitialAd();
    EXPECT_EQ(AdMediationService::interstitialsShown(), 1);
    Platform::Clock::SetFixed(start + TimeSpan::FromSeconds(120));
    Ads().ShowInterestitialAd();
    EXPECT_EQ(AdMediationService::interstitialsShown(), 2);
}

TEST(AdPolicy, RemoveAdsLeavesBannersAndInterstitialsOutButStillPaysAVideo) {
    FlowScene f;
    f.saved().isRemoveAds = true;
    f.saved().levelData.currentLevel = 5;
    f.world.Step(3);
    Ads().ShowBannerAd();
    Ads().ShowInterestitialAd();
    EXPECT_EQ(AdMediationService::bannerRequests(), 0);
    EXPECT_EQ(AdMediationService::interstitialsShown(), 0);

    UpToTheContinuePanel(f);
    f.ui().gameOverUIWaitTimer->ContinueButtonWithAd_Pressed();
    f.world.Step(3);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_EQ(f.session().adUseCount, 1);
}

struct VideoCase {
    const char* name;
    AdMediationService::RewardedOutcome outcome;
    bool fill;
    bool paid;
};

class ContinueVideo : public ::testing::TestWithParam<VideoCase> {};

// A video that started pays; one that was not shown, or not earned, lets the
// paused countdown run on from where it stood.
TEST_P(ContinueVideo, PaysWhenStartedAndOtherwiseLetsTheCountdownRunOn) {
    const VideoCase& c = GetParam();
    FlowScene f;
    UpToTheContinuePanel(f);
    Vellicor::GameOverUIWaitTimer& panel = *f.ui().gameOverUIWaitTimer;
    AdMediationService::SetRewardedOutcome(c.outcome);
    if (!c.fill) {
        AdMediationService::SetFill(false);
        // The loaded one is used up first.
        AdMediationService::ShowRewardedVideo(Ads()._rewardedVideoAdUnits[0]);
        f.world.Step(3);
    }
    f.world.Step(30);
    panel.ContinueButtonWithAd_Pressed();
    EXPECT_TRUE(panel.continueWithAdButton->interactable) << "back on once the request is tested";
    f.world.Step(3);
    const auto events = f.analytics.Names("engine");
    EXPECT_NE(
        std::find(events.begin(), events.end(), "Button_Pressed____Game_End_ContinueWith_Ad_1"),
        events.end());
    if (c.paid) {
        EXPECT_EQ(f.current(), S::GameRunning);
        EXPECT_EQ(f.session().adUseCount, 1);
        EXPECT_NE(std::find(events.begin(), events.end(),
                            "Button_Pressed____Game_End_ContinueWith_Ad_1_Success"),
                  events.end());
        return;
    }
    EXPECT_EQ(f.current(), S::GameDying);
    EXPECT_EQ(panel.countDownState, CountDown::Started);
    EXPECT_EQ(f.session().adUseCount, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("Reward_Ad_Not_Available")),
              c.fill ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ContinueVideo,
    ::testing::Values(
        VideoCase{"Watched", AdMediationService::RewardedOutcome::Watched, true, true},
        VideoCase{"ClosedBeforeStart", AdMediationService::RewardedOutcome::ClosedBeforeStart, true,
                  false},
        VideoCase{"FailsToPlay", AdMediationService::RewardedOutcome::FailsToPlay, true, false},
        VideoCase{"NoneLoaded", AdMediationService::RewardedOutcome::Watched, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
