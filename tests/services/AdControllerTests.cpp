// The ad policy over the ad-mediation stand-in, in the game scene: nothing
// before the service is ready, the failed levels' count before interstitials,
// the two minutes between them, remove-ads, the rewarded continue with each
// way a video can go, and every rewarded kind paid to its screen's handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/WebRequest.h"
#include "services/AdController.h"
#include "services/NetworkManager.h"
#include "support/LogRecorder.h"
#include "ui/screens/GameOverUIWaitTimer.h"

using Platform::AdMediationService;
using Platform::AndroidBridge;
using Platform::DateTime;
using Platform::TimeSpan;
using Platform::WebRequest;
using Testing::FlowScene;
using Vellicor::AdRewards;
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

int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Steps until no ad shows; the frames it took.
int UntilNoAdShows(FlowScene& f, int limit = 600) {
    int frames = 0;
    while ((AdMediationService::interstitialShowing() ||
            AdMediationService::rewardedVideoShowing()) &&
           frames < limit) {
        f.world.Step();
        ++frames;
    }
    return frames;
}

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

// A handler of a test in a kind's slot, counting its calls.
struct Handler {
    AdRewards kind;
    int calls = 0;
    explicit Handler(AdRewards k) : kind(k) {
        AdController::SetRewardHandler(kind, this, [this] { ++calls; });
    }
    ~Handler() { AdController::ClearRewardHandler(kind, this); }
};

}  // namespace

TEST(AdPolicy, StartsWithTheServiceAndLoadsAnInterstitialAndAVideo) {
    FlowScene f;
    EXPECT_EQ(AdController::Instance(), f.world.FindObjectOfType<AdController>());
    f.world.Step(3);
    EXPECT_TRUE(Ads().isInitialized());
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

// Before the service says it is ready the policy asks it nothing: no banner,
// no interstitial, and a video asked for is "not available".
TEST(AdPolicy, BeforeTheServiceIsReadyNothingIsAskedAndNoVideoIsReady) {
    Platform::World world;
    AdMediationService::Reset();
    AndroidBridge::ForgetToasts();
    world.CreateGameObject("Network")->AddComponent<Vellicor::NetworkManager>();
    auto* ads = world.CreateGameObject("Ads")->AddComponent<AdController>();
    ads->AndroidBannerID = "b";
    ads->AndroidInterstitialID = "i";
    ads->AndroidVideoID = "v";
    world.Step();
    ads->ShowBannerAd();
    ads->HideAndDestroyBanner();
    ads->ShowInterestitialAd();
    EXPECT_FALSE(ads->RewardAdReady());
    ads->ShowRewardedAdType(AdRewards::SpinFree, nullptr);
    world.Step(3);
    EXPECT_EQ(AdMediationService::bannerRequests(), 0);
    EXPECT_EQ(AdMediationService::interstitialRequests(), 0);
    EXPECT_EQ(AdMediationService::rewardedVideoRequests(), 0);
    EXPECT_EQ(AndroidBridge::toastsShown(),
              std::vector<std::string>{"Ads Not Available. Please Try Later."});

    // A kind the scene leaves without a unit stays off after the start too.
    ads->AndroidBannerID = "";
    ads->StartInitializeAd();
    ads->ShowBannerAd();
    EXPECT_EQ(AdMediationService::bannerRequests(), 0);
    EXPECT_EQ(AdMediationService::interstitialRequests(), 1);
}

TEST(AdPolicy, ThreeFailedLevelsCountAndEveryLaterOneAsksUntilAnInterstitialIsDismissed) {
    FlowScene f;
    f.world.Step(3);
    AdMediationService::SetPlayerCloses(true);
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
    UntilNoAdShows(f);  // dismissed after its time on the fixed clock's minute
    f.world.Step(2);    // and the next one loaded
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
    EXPECT_TRUE(AdMediationService::rewardedVideoShowing());
    UntilNoAdShows(f);
    f.world.Step(2);
    EXPECT_EQ(f.current(), S::GameRunning);
    EXPECT_EQ(f.session().adUseCount, 1);
    EXPECT_EQ(AdMediationService::bannerRequests(), 0) << "the banner untouched";
}

struct VideoCase {
    const char* name;
    AdMediationService::RewardedOutcome outcome;
    bool fill;
    WebRequest::Mode network;
    bool paid;
    std::vector<std::string> toasts;
};

class ContinueVideo : public ::testing::TestWithParam<VideoCase> {};

// A video that started pays; one that was not shown, or not earned, lets the
// paused countdown run on from where it stood.
TEST_P(ContinueVideo, PaysWhenStartedAndOtherwiseLetsTheCountdownRunOn) {
    const VideoCase& c = GetParam();
    FlowScene f;
    if (!c.fill) {
        f.world.Step(3);
        AdMediationService::SetFill(false);
        // The loaded one is used up first, played out at once.
        AdMediationService::SetShowSeconds(0.0f, 0.0f);
        AdMediationService::ShowRewardedVideo(Ads()._rewardedVideoAdUnits[0]);
        UntilNoAdShows(f);
        AdMediationService::SetShowSeconds(AdMediationService::kDefaultInterstitialSeconds,
                                           AdMediationService::kDefaultRewardedSeconds);
    }
    UpToTheContinuePanel(f);
    Vellicor::GameOverUIWaitTimer& panel = *f.ui().gameOverUIWaitTimer;
    AdMediationService::SetRewardedOutcome(c.outcome);
    WebRequest::SetMode(c.network);
    f.world.Step(30);
    const float timer = panel.timer;
    const int requests = AdMediationService::rewardedVideoRequests();
    panel.ContinueButtonWithAd_Pressed();
    EXPECT_FALSE(panel.continueWithAdButton->interactable) << "off while the request is tested";
    f.world.Step(2);
    EXPECT_TRUE(panel.continueWithAdButton->interactable) << "back on once it is tested";
    UntilNoAdShows(f);
    f.world.Step(2);
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(Count(events, "Button_Pressed____Game_End_ContinueWith_Ad_1"), 1);
    EXPECT_EQ(AndroidBridge::toastsShown(), c.toasts);
    if (c.paid) {
        EXPECT_EQ(f.current(), S::GameRunning);
        EXPECT_EQ(f.session().adUseCount, 1);
        EXPECT_EQ(Count(events, "Button_Pressed____Game_End_ContinueWith_Ad_1_Success"), 1);
        EXPECT_EQ(AdMediationService::rewardedVideoRequests(), requests + 1) << "the next one";
        return;
    }
    EXPECT_EQ(f.current(), S::GameDying);
    EXPECT_EQ(panel.countDownState, CountDown::Started);
    EXPECT_LT(panel.timer, timer) << "runs on from where it stood";
    EXPECT_GT(panel.timer, timer - 0.5f);
    EXPECT_EQ(f.session().adUseCount, 0);
    EXPECT_EQ(Count(events, "Reward_Ad_Not_Available"),
              c.fill || c.network == WebRequest::Mode::Offline ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ContinueVideo,
    ::testing::Values(
        VideoCase{"Watched", AdMediationService::RewardedOutcome::Watched, true,
                  WebRequest::Mode::Online, true, {}},
        VideoCase{"ClosedBeforeStart", AdMediationService::RewardedOutcome::ClosedBeforeStart, true,
                  WebRequest::Mode::Online, false, {}},
        VideoCase{"FailsToPlay", AdMediationService::RewardedOutcome::FailsToPlay, true,
                  WebRequest::Mode::Online, false, {}},
        VideoCase{"NoneLoaded", AdMediationService::RewardedOutcome::Watched, false,
                  WebRequest::Mode::Online, false, {"Ads Not Available. Please Try Later."}},
        VideoCase{"Offline", AdMediationService::RewardedOutcome::Watched, true,
                  WebRequest::Mode::Offline, false, {"No Internet Connection"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each kind a screen asks a video for is paid to the handler in its slot,
// once; the daily calendar's form also keeps the day.
TEST(AdPolicy, EveryRewardedKindReachesItsScreensHandler) {
    const AdRewards kinds[] = {AdRewards::Coin,
                               AdRewards::Hoverboard,
                               AdRewards::Toiletpaper,
                               AdRewards::DailyFreeCoin,
                               AdRewards::DailyFreeGem,
                               AdRewards::HoverBoardFreebies,
                               AdRewards::ToiletPaperFreebies,
                               AdRewards::ContinueDailyReward,
                               AdRewards::SpinFree,
                               AdRewards::Free2X,
                               AdRewards::LevelReward3X,
                               AdRewards::ContinueRun};
    FlowScene f;
    f.world.Step(3);
    AdMediationService::SetShowSeconds(0.5f, 0.5f);
    for (const AdRewards kind : kinds) {
        SCOPED_TRACE(AdController::RewardHandlerName(kind));
        Handler handler(kind);
        if (kind == AdRewards::ContinueDailyReward)
            Ads().ShowRewardedAdType(kind, 4, nullptr);
        else
            Ads().ShowRewardedAdType(kind, nullptr);
        f.world.Step(3);
        ASSERT_TRUE(AdMediationService::rewardedVideoShowing());
        UntilNoAdShows(f);
        f.world.Step(3);  // and the next video loaded
        EXPECT_EQ(handler.calls, 1);
        if (kind == AdRewards::ContinueDailyReward) {
            EXPECT_EQ(Ads().currentRewardDay, 4);
        }
    }
    EXPECT_EQ(AdMediationService::rewardedVideosShown(), 12);
}

// Closed before its end a video that started still pays, once; one closed
// before it started pays nothing, and either way the next one is asked for.
TEST(AdPolicy, AVideoClosedEarlyPaysOnceAndOneNeverStartedPaysNothing) {
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "closed after it started" : "closed before it started");
        FlowScene f;
        f.world.Step(3);
        AdMediationService::SetPlayerCloses(true);
        Handler handler(AdRewards::SpinFree);
        Ads().ShowRewardedAdType(AdRewards::SpinFree, nullptr);
        f.world.Step(started ? 4 : 1);
        ASSERT_TRUE(AdMediationService::rewardedVideoShowing());
        ASSERT_EQ(AdMediationService::rewardedVideoStarted(), started);
        const int requests = AdMediationService::rewardedVideoRequests();
        AdMediationService::CloseRewardedVideo();
        f.world.Step(120);
        EXPECT_EQ(handler.calls, started ? 1 : 0);
        EXPECT_EQ(AdMediationService::rewardedVideoRequests(), requests + 1);
        EXPECT_FALSE(f.ui().adLoadingCanvas->activeSelf());
    }
}

TEST(AdPolicy, AKindWithoutAScreenMeetsTheStandInAndOneOutsideTheKindsIsUnknown) {
    FlowScene f;
    f.world.Step(3);
    Testing::LogRecorder log;
    Ads().currentAdRewards = AdRewards::SpinFree;
    Ads().GiveRewardAdGift();
    Ads().currentAdRewards = static_cast<AdRewards>(42);
    Ads().GiveRewardAdGift();
    ASSERT_EQ(log.lines().size(), 2u) << log.AllText();
    EXPECT_TRUE(log.Contains("SpinUIController::GiftForSpinVideoSuccess: no screen pays it yet"));
    EXPECT_EQ(log.lines()[1].text, "Ads Gift Unknown");
}
