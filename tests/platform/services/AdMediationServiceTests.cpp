// The ad-mediation stand-in: every answer arrives later on the main thread,
// never inside the call; without fill requests fail; a reset drops what was
// still on its way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/AdMediationService.h"

using Platform::AdMediationService;
using Platform::MainThreadQueue;

namespace {

struct Heard {
    std::vector<std::string> events;
    Heard() {
        AdMediationService::Reset();
        MainThreadQueue::Clear();
        AdMediationService::onInterstitialLoaded.Add(
            [this](const std::string& u) { events.push_back("loaded " + u); });
        AdMediationService::onInterstitialFailed.Add(
            [this](const std::string& u, const std::string&) { events.push_back("failed " + u); });
        AdMediationService::onInterstitialDismissed.Add(
            [this](const std::string& u) { events.push_back("dismissed " + u); });
        AdMediationService::onRewardedVideoShown.Add(
            [this](const std::string&) { events.push_back("shown"); });
        AdMediationService::onRewardedVideoClosed.Add(
            [this](const std::string&) { events.push_back("closed"); });
        AdMediationService::onRewardedVideoFailedToPlay.Add(
            [this](const std::string&, const std::string&) { events.push_back("failed to play"); });
    }
    ~Heard() { AdMediationService::Reset(); }
};

}  // namespace

TEST(AdMediationService, AnInterstitialLoadsInTheNextFrameAndIsDismissedInTheOneAfterItShows) {
    Heard heard;
    AdMediationService::RequestInterstitial("between", "", "");
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(AdMediationService::IsInterstitialReady("between"));
    MainThreadQueue::RunPending();
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded between"});
    AdMediationService::ShowInterstitial("between");
    EXPECT_TRUE(AdMediationService::interstitialShowing());
    EXPECT_FALSE(AdMediationService::IsInterstitialReady("between")) << "one show per load";
    MainThreadQueue::RunPending();
    EXPECT_EQ(heard.events.back(), "dismissed between");
    EXPECT_EQ(AdMediationService::interstitialsShown(), 1);

    AdMediationService::SetFill(false);
    AdMediationService::RequestInterstitial("between", "", "");
    MainThreadQueue::RunPending();
    EXPECT_EQ(heard.events.back(), "failed between");
    AdMediationService::ShowInterstitial("between");
    EXPECT_FALSE(AdMediationService::interstitialShowing()) << "nothing to show";
}

TEST(AdMediationService, ARewardedVideoReportsItsOutcomeOverTheNextFrames) {
    struct Case {
        AdMediationService::RewardedOutcome outcome;
        std::vector<std::string> events;
    };
    using O = AdMediationService::RewardedOutcome;
    const Case cases[] = {{O::Watched, {"shown", "closed"}},
                          {O::ClosedBeforeStart, {"closed"}},
                          {O::FailsToPlay, {"failed to play"}}};
    for (const Case& c : cases) {
        Heard heard;
        AdMediationService::SetRewardedOutcome(c.outcome);
        AdMediationService::RequestRewardedVideo("video");
        MainThreadQueue::RunPending();
        ASSERT_TRUE(AdMediationService::HasRewardedVideo("video"));
        AdMediationService::ShowRewardedVideo("video");
        for (int frame = 0; frame < 3; ++frame)
            MainThreadQueue::RunPending();
        EXPECT_EQ(heard.events, c.events);
        EXPECT_FALSE(AdMediationService::rewardedVideoShowing());
        EXPECT_FALSE(AdMediationService::HasRewardedVideo("video")) << "one show per load";
    }
}

TEST(AdMediationService, AResetDropsTheAnswersStillOnTheirWay) {
    Heard heard;
    AdMediationService::RequestBanner("banner", AdMediationService::BannerPosition::BottomCenter,
                                      320, 50);
    AdMediationService::RequestInterstitial("between", "", "");
    AdMediationService::Reset();
    MainThreadQueue::RunPending();
    EXPECT_FALSE(AdMediationService::bannerShowing());
    EXPECT_FALSE(AdMediationService::IsInterstitialReady("between"));
}
