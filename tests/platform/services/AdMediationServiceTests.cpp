// The ad-mediation stand-in: every answer arrives later on the main thread,
// never inside the call; headless an ad closes itself after its set time, in a
// window it waits for the player's close; without fill requests fail; a reset
// drops what was still on its way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/World.h"
#include "platform/services/AdMediationService.h"

using Platform::AdMediationService;
using Platform::MainThreadQueue;

namespace {

// The tests drive the ad service through requests, shows and closes and compare the order of its
// reports with a list of short strings. Heard resets the service's shared state when it is built
// and again when it goes, hooks recorders to the events and owns the world whose steps deliver the
// answers. A show finds an ad only after the frame that answered its request, so the tests step
// the world between the two. Settings such as the outcome or the show length are made after Heard
// is built, since its constructor resets the service.
struct Heard {
    Platform::World world;  // its frames run the service's answers, in game time
    std::vector<std::string> events;
    Heard() {
        AdMediationService::Reset();
        // The queue is shared by all tests, so an answer left by an earlier one would otherwise
        // run in this one's first step.
        MainThreadQueue::Clear();
        // The handlers capture this, so a Heard must stay in place, neither copied nor moved,
        // while events can still fire.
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
    // Members are destroyed after this body, so the world and the event list still exist during
    // the reset.
    ~Heard() { AdMediationService::Reset(); }
    // Steps until `done` holds; the frames it took.
    template <class F>
    int StepUntil(F done, int limit = 1000) {
        // The condition is tested before the first step: one that already holds gives 0, and one
        // that never holds gives the limit instead of hanging the run.
        int frames = 0;
        while (!done() && frames < limit) {
            world.Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST(AdMediationService, AnInterstitialLoadsInTheNextFrameAndClosesItselfAfterItsTime) {
    Heard heard;
    AdMediationService::RequestInterstitial("between", "", "");
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(AdMediationService::IsInterstitialReady("between"));
    heard.world.Step();
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded between"});
    AdMediationService::ShowInterstitial("between");
    EXPECT_TRUE(AdMediationService::interstitialShowing());
    EXPECT_FALSE(AdMediationService::IsInterstitialReady("between")) << "one show per load";
    const int frames = heard.StepUntil([] { return !AdMediationService::interstitialShowing(); });
    // A world step is a sixtieth of a second, so seconds times 60 gives frames. The slack of 2
    // keeps the test from depending on the exact frame in which the timer starts or ends.
    EXPECT_NEAR(frames, AdMediationService::kDefaultInterstitialSeconds * 60, 2);
    EXPECT_EQ(heard.events.back(), "dismissed between");
    EXPECT_EQ(AdMediationService::interstitialsShown(), 1);

    AdMediationService::SetFill(false);
    AdMediationService::RequestInterstitial("between", "", "");
    heard.world.Step();
    EXPECT_EQ(heard.events.back(), "failed between");
    // The first load was spent by its show and the second request failed, so no ad is left to
    // show.
    AdMediationService::ShowInterstitial("between");
    EXPECT_FALSE(AdMediationService::interstitialShowing()) << "nothing to show";
}

TEST(AdMediationService, InAWindowAnInterstitialStaysUntilThePlayerClosesIt) {
    Heard heard;
    AdMediationService::SetPlayerCloses(true);
    AdMediationService::RequestInterstitial("between", "", "");
    heard.world.Step();
    AdMediationService::ShowInterstitial("between");
    // These are 10 seconds of game time, and the ad must still be up after them.
    heard.world.Step(600);
    EXPECT_TRUE(AdMediationService::interstitialShowing());
    // The showing state falls inside this call, while the event waits for the next frame.
    AdMediationService::DismissInterstitial();
    EXPECT_FALSE(AdMediationService::interstitialShowing());
    EXPECT_EQ(heard.events.back(), "loaded between") << "the answer comes in the next frame";
    heard.world.Step();
    EXPECT_EQ(heard.events.back(), "dismissed between");
}

TEST(AdMediationService, ARewardedVideoReportsItsOutcomeAndPlaysForItsLength) {
    struct Case {
        AdMediationService::RewardedOutcome outcome;
        std::vector<std::string> events;
        int frames;  // from the show to the last event
    };
    using O = AdMediationService::RewardedOutcome;
    // With a length of 1 second, a watched video takes 1 frame to start and 60 to play, 61 in all;
    // the other two outcomes end in the first frame.
    const Case cases[] = {{O::Watched, {"shown", "closed"}, 1 + 60},
                          {O::ClosedBeforeStart, {"closed"}, 1},
                          {O::FailsToPlay, {"failed to play"}, 1}};
    for (const Case& c : cases) {
        Heard heard;
        AdMediationService::SetShowSeconds(1.0f, 1.0f);
        AdMediationService::SetRewardedOutcome(c.outcome);
        AdMediationService::RequestRewardedVideo("video");
        heard.world.Step();
        ASSERT_TRUE(AdMediationService::HasRewardedVideo("video"));
        AdMediationService::ShowRewardedVideo("video");
        // The list is emptied after the show, so an outcome reported inside that call would be
        // lost here and the comparison below would fail.
        heard.events.clear();
        const int frames =
            heard.StepUntil([] { return !AdMediationService::rewardedVideoShowing(); });
        EXPECT_NEAR(frames, c.frames, 1);
        // Extra frames let an event still queued arrive, and would also expose a repeated one.
        heard.world.Step(3);
        EXPECT_EQ(heard.events, c.events);
        EXPECT_FALSE(AdMediationService::HasRewardedVideo("video")) << "one show per load";
    }
}

TEST(AdMediationService, APlayerMayCloseAVideoBeforeItsEndOrBeforeItStarts) {
    for (const bool afterStart : {true, false}) {
        Heard heard;
        AdMediationService::SetPlayerCloses(true);
        AdMediationService::RequestRewardedVideo("video");
        heard.world.Step();
        AdMediationService::ShowRewardedVideo("video");
        EXPECT_EQ(AdMediationService::rewardedSecondsLeft(),
                  AdMediationService::kDefaultRewardedSeconds);
        if (afterStart) {
            // One frame starts the video and 60 play it, so one second is gone. The tolerance of
            // 0.02 is just over one frame, about 0.0167.
            heard.world.Step(61);
            EXPECT_TRUE(AdMediationService::rewardedVideoStarted());
            EXPECT_NEAR(AdMediationService::rewardedSecondsLeft(),
                        AdMediationService::kDefaultRewardedSeconds - 1.0f, 0.02f);
        }
        heard.events.clear();
        AdMediationService::CloseRewardedVideo();
        heard.world.Step(3);
        EXPECT_EQ(heard.events, std::vector<std::string>{"closed"})
            << (afterStart ? "after" : "before") << " it started";
    }
}

TEST(AdMediationService, AResetDropsTheAnswersStillOnTheirWay) {
    Heard heard;
    AdMediationService::RequestBanner("banner", AdMediationService::BannerPosition::BottomCenter,
                                      320, 50);
    AdMediationService::RequestInterstitial("between", "", "");
    AdMediationService::Reset();
    // An answer that survived the reset would run here and set one of the two states checked
    // below.
    MainThreadQueue::RunPending();
    EXPECT_FALSE(AdMediationService::bannerShowing());
    EXPECT_FALSE(AdMediationService::IsInterstitialReady("between"));
}

TEST(AdMediationService, ARequestWithoutAnAdUnitIsRefused) {
    Heard heard;
    AdMediationService::RequestBanner("", AdMediationService::BannerPosition::BottomCenter, 320,
                                      50);
    AdMediationService::RequestInterstitial("", "", "");
    AdMediationService::RequestRewardedVideo("");
    heard.world.Step();
    // Refused requests are not even counted; the counters are added up so that one check covers
    // all three kinds.
    EXPECT_EQ(AdMediationService::bannerRequests() + AdMediationService::interstitialRequests() +
                  AdMediationService::rewardedVideoRequests(),
              0);
    EXPECT_FALSE(AdMediationService::bannerExists());
    // An interstitial refused this way reports no failure, unlike one that finds no fill.
    EXPECT_TRUE(heard.events.empty());
}
