/*
 * Simulates an ad service in memory: requests succeed or fail by a switch, and ads close after a
 * set time or when the player closes them. The state is static and so shared by all callers.
 * Requests and shows change it at once, while their events are raised from calls queued through
 * Post, so a caller is not re-entered from its own request. Two counters discard stale calls:
 * generation_ those queued before a Reset, show_ those belonging to an earlier ad.
 */
#include "platform/services/AdMediationService.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Time.h"

namespace Platform {

namespace {

constexpr const char* kNoFill = "No fill";
constexpr float kBannerHeight = 50.0f;

// A request needs its ad unit: a real service refuses one without.
bool WithoutUnit(const std::string& unit, const char* what) {
    if (!unit.empty())
        return false;
    Log::Error("Ad service: ", what, " without an ad unit, refused");
    return true;
}

}  // namespace

// Queues an answer stamped with the current generation. If Reset raises generation_ from 0 to 1
// before the answer runs, the stamps differ and it is dropped.
template <class F>
void AdMediationService::Post(F answer) {
    MainThreadQueue::Post([generation = generation_, answer = std::move(answer)] {
        if (generation == generation_)
            answer();
    });
}

void AdMediationService::Initialize(std::function<void()> onInitialized) {
    Post([onInitialized = std::move(onInitialized)] {
        // Set before the callback, so that code run from it already finds the service initialised.
        // An empty callback is allowed.
        initialized_ = true;
        if (onInitialized)
            onInitialized();
    });
}

void AdMediationService::LoadBannerPlugins(const std::vector<std::string>&) {}
void AdMediationService::LoadInterstitialPlugins(const std::vector<std::string>&) {}
void AdMediationService::LoadRewardedVideoPlugins(const std::vector<std::string>&) {}

// The banner counts as existing and visible from the request on, but as loaded only once a filled
// answer arrives. Position and offsets are ignored.
void AdMediationService::RequestBanner(const std::string& unit, BannerPosition, float, float) {
    if (WithoutUnit(unit, "a banner request"))
        return;
    ++bannerRequests_;
    bannerExists_ = true;
    bannerLoaded_ = false;
    bannerVisible_ = true;
    // Taken now, so that changing fill_ later does not alter a request already under way.
    const bool fill = fill_;
    Post([unit, fill] {
        // The banner was destroyed while the answer waited, so no event is raised.
        if (!bannerExists_)
            return;
        if (fill) {
            bannerLoaded_ = true;
            onBannerLoaded.Invoke(unit, kBannerHeight);
        } else {
            onBannerFailed.Invoke(unit, kNoFill);
        }
    });
}

void AdMediationService::ShowBanner(const std::string&) {
    if (bannerExists_)
        bannerVisible_ = true;
}

void AdMediationService::HideBanner(const std::string&) {
    // The banner still exists and stays loaded, so ShowBanner can bring it back without a new
    // request.
    bannerVisible_ = false;
}

void AdMediationService::DestroyBanner(const std::string&) {
    bannerExists_ = false;
    bannerLoaded_ = false;
    bannerVisible_ = false;
}

void AdMediationService::RequestInterstitial(const std::string& unit, const std::string&,
                                             const std::string&) {
    if (WithoutUnit(unit, "an interstitial request"))
        return;
    ++interstitialRequests_;
    const bool fill = fill_;
    Post([unit, fill] {
        if (fill) {
            interstitialReady_ = true;
            onInterstitialLoaded.Invoke(unit);
        } else {
            onInterstitialFailed.Invoke(unit, kNoFill);
        }
    });
}

bool AdMediationService::IsInterstitialReady(const std::string&) {
    return interstitialReady_;
}

void AdMediationService::ShowInterstitial(const std::string& unit) {
    if (!interstitialReady_ || interstitialShowing_)
        return;
    // Showing uses up the loaded ad; the next show needs another request to fill first.
    interstitialReady_ = false;
    interstitialShowing_ = true;
    interstitialUnit_ = unit;
    ++interstitialsShown_;
    shownAt_ = Time::timeAsDouble();
    // The new show number makes any check still queued for an earlier ad give up.
    CloseWhenDue(++show_, false);
}

void AdMediationService::DismissInterstitial() {
    if (!interstitialShowing_)
        return;
    // Lowered at once, so a queued CloseWhenDue check finds the ad down and does not raise the
    // dismissal a second time.
    interstitialShowing_ = false;
    Post([] { onInterstitialDismissed.Invoke(interstitialUnit_); });
}

// Called from a queued check, so it raises the event directly instead of posting it again.
void AdMediationService::EndInterstitial() {
    interstitialShowing_ = false;
    onInterstitialDismissed.Invoke(interstitialUnit_);
}

void AdMediationService::RequestRewardedVideo(const std::string& unit) {
    if (WithoutUnit(unit, "a rewarded video request"))
        return;
    ++rewardedRequests_;
    const bool fill = fill_;
    Post([unit, fill] {
        if (fill) {
            rewardedReady_ = true;
            onRewardedVideoLoaded.Invoke(unit);
        } else {
            onRewardedVideoFailed.Invoke(unit, kNoFill);
        }
    });
}

bool AdMediationService::HasRewardedVideo(const std::string&) {
    return rewardedReady_;
}

// Showing happens in two steps: the ad is marked as up now, and a queued call then plays out the
// outcome chosen at this moment. rewardedStarted_ stays false between the two.
void AdMediationService::ShowRewardedVideo(const std::string& unit) {
    if (!rewardedReady_ || rewardedShowing_)
        return;
    rewardedReady_ = false;
    rewardedShowing_ = true;
    rewardedStarted_ = false;
    rewardedUnit_ = unit;
    ++rewardedShown_;
    const int show = ++show_;
    const RewardedOutcome outcome = outcome_;
    Post([show, outcome] {
        if (show != show_ || !rewardedShowing_)
            return;  // closed before it could start
        switch (outcome) {
            case RewardedOutcome::FailsToPlay:
                // Lowered before the event, so listeners already see the ad as closed.
                rewardedShowing_ = false;
                onRewardedVideoFailedToPlay.Invoke(rewardedUnit_, "Failed to play");
                return;
            case RewardedOutcome::ClosedBeforeStart:
                rewardedShowing_ = false;
                onRewardedVideoClosed.Invoke(rewardedUnit_);
                return;
            case RewardedOutcome::Watched:
                rewardedStarted_ = true;
                // The watch time runs from the actual start, not from the call to
                // ShowRewardedVideo.
                shownAt_ = Time::timeAsDouble();
                onRewardedVideoShown.Invoke(rewardedUnit_);
                CloseWhenDue(show, true);
                return;
        }
    });
}

void AdMediationService::CloseRewardedVideo() {
    if (!rewardedShowing_)
        return;
    rewardedShowing_ = false;
    rewardedStarted_ = false;
    Post([] { onRewardedVideoClosed.Invoke(rewardedUnit_); });
}

void AdMediationService::EndRewardedVideo() {
    rewardedShowing_ = false;
    rewardedStarted_ = false;
    onRewardedVideoClosed.Invoke(rewardedUnit_);
}

// Gives the full length while a video waits to start and 0 when none is up. A 30-second video
// started at 100 has 30 - 12 = 18 left at 112.
float AdMediationService::rewardedSecondsLeft() {
    if (!rewardedStarted_)
        return rewardedShowing_ ? rewardedSeconds_ : 0.0f;
    const double left = rewardedSeconds_ - (Time::timeAsDouble() - shownAt_);
    return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

// The lengths are read at each check, so a change also applies to an ad already up.
void AdMediationService::SetShowSeconds(float interstitialSeconds, float rewardedSeconds) {
    interstitialSeconds_ = interstitialSeconds;
    rewardedSeconds_ = rewardedSeconds;
}

// One check a frame while the ad is up; a window's player closes it instead.
void AdMediationService::CloseWhenDue(int show, bool rewarded) {
    if (playerCloses_)
        return;
    Post([show, rewarded] {
        const bool up = rewarded ? rewardedShowing_ : interstitialShowing_;
        // Ends the chain of checks if another ad has been shown, this one has closed, or closing
        // has passed to the player.
        if (show != show_ || !up || playerCloses_)
            return;
        const double seconds = rewarded ? rewardedSeconds_ : interstitialSeconds_;
        // An ad shown at 10.0 for 5 seconds is checked again at 14.9 and closed at the first check
        // from 15.0 on.
        if (Time::timeAsDouble() - shownAt_ < seconds) {
            CloseWhenDue(show, rewarded);
            return;
        }
        if (rewarded)
            EndRewardedVideo();
        else
            EndInterstitial();
    });
}

void AdMediationService::Reset() {
    // Invalidates the answers still queued, which would otherwise change the fresh state. show_ is
    // left counting, so its numbers are not reused.
    ++generation_;
    initialized_ = false;
    bannerExists_ = bannerLoaded_ = bannerVisible_ = false;
    interstitialReady_ = interstitialShowing_ = false;
    rewardedReady_ = rewardedShowing_ = rewardedStarted_ = false;
    shownAt_ = 0.0;
    bannerRequests_ = interstitialRequests_ = interstitialsShown_ = 0;
    rewardedRequests_ = rewardedShown_ = 0;
    fill_ = true;
    playerCloses_ = false;
    interstitialSeconds_ = kDefaultInterstitialSeconds;
    rewardedSeconds_ = kDefaultRewardedSeconds;
    outcome_ = RewardedOutcome::Watched;
    interstitialUnit_.clear();
    rewardedUnit_.clear();
    // Listeners go too, so whoever needs events after a Reset must subscribe again.
    onBannerLoaded.RemoveAll();
    onBannerFailed.RemoveAll();
    onInterstitialLoaded.RemoveAll();
    onInterstitialFailed.RemoveAll();
    onInterstitialDismissed.RemoveAll();
    onRewardedVideoLoaded.RemoveAll();
    onRewardedVideoFailed.RemoveAll();
    onRewardedVideoFailedToPlay.RemoveAll();
    onRewardedVideoClosed.RemoveAll();
    onRewardedVideoShown.RemoveAll();
}

}  // namespace Platform
