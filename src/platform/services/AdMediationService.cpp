#include "platform/services/AdMediationService.h"

#include <utility>

#include "platform/core/MainThreadQueue.h"

namespace Platform {

namespace {

constexpr const char* kNoFill = "No fill";
constexpr float kBannerHeight = 50.0f;

}  // namespace

template <class F>
void AdMediationService::Post(F answer) {
    MainThreadQueue::Post([generation = generation_, answer = std::move(answer)] {
        if (generation == generation_)
            answer();
    });
}

void AdMediationService::Initialize(std::function<void()> onInitialized) {
    Post([onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        if (onInitialized)
            onInitialized();
    });
}

void AdMediationService::LoadBannerPlugins(const std::vector<std::string>&) {}
void AdMediationService::LoadInterstitialPlugins(const std::vector<std::string>&) {}
void AdMediationService::LoadRewardedVideoPlugins(const std::vector<std::string>&) {}

void AdMediationService::RequestBanner(const std::string& unit, BannerPosition, float, float) {
    ++bannerRequests_;
    bannerExists_ = true;
    bannerLoaded_ = false;
    bannerVisible_ = true;
    const bool fill = fill_;
    Post([unit, fill] {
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
    bannerVisible_ = false;
}

void AdMediationService::DestroyBanner(const std::string&) {
    bannerExists_ = false;
    bannerLoaded_ = false;
    bannerVisible_ = false;
}

void AdMediationService::RequestInterstitial(const std::string& unit, const std::string&,
                                             const std::string&) {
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
    interstitialReady_ = false;
    interstitialShowing_ = true;
    interstitialUnit_ = unit;
    ++interstitialsShown_;
    if (autoDismiss_) {
        Post([unit] {
            if (!interstitialShowing_)
                return;
            interstitialShowing_ = false;
            onInterstitialDismissed.Invoke(unit);
        });
    }
}

void AdMediationService::DismissInterstitial() {
    if (!interstitialShowing_)
        return;
    interstitialShowing_ = false;
    Post([] { onInterstitialDismissed.Invoke(interstitialUnit_); });
}

void AdMediationService::RequestRewardedVideo(const std::string& unit) {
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

void AdMediationService::ShowRewardedVideo(const std::string& unit) {
    if (!rewardedReady_ || rewardedShowing_)
        return;
    rewardedReady_ = false;
    rewardedShowing_ = true;
    ++rewardedShown_;
    const RewardedOutcome outcome = outcome_;
    Post([unit, outcome] {
        if (outcome == RewardedOutcome::FailsToPlay) {
            rewardedShowing_ = false;
            onRewardedVideoFailedToPlay.Invoke(unit, "Failed to play");
            return;
        }
        if (outcome == RewardedOutcome::Watched)
            onRewardedVideoShown.Invoke(unit);
        // The player closes it in the next frame.
        Post([unit] {
            rewardedShowing_ = false;
            onRewardedVideoClosed.Invoke(unit);
        });
    });
}

void AdMediationService::Reset() {
    ++generation_;
    initialized_ = false;
    bannerExists_ = bannerLoaded_ = bannerVisible_ = false;
    interstitialReady_ = interstitialShowing_ = false;
    rewardedReady_ = rewardedShowing_ = false;
    bannerRequests_ = interstitialRequests_ = interstitialsShown_ = 0;
    rewardedRequests_ = rewardedShown_ = 0;
    fill_ = true;
    autoDismiss_ = true;
    outcome_ = RewardedOutcome::Watched;
    interstitialUnit_.clear();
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
