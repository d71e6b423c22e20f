#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Vellicor {

/*
 * An earlier ad manager, kept in the scene and reached by nothing: no start-up
 * step switches it on. Woken, it notes the device's model; its ad operations
 * do nothing, its video is never ready, and the callbacks of the ad service it
 * was written for are not implemented.
 */
class AdsManager : public Platform::Component {
  public:
    static inline AdsManager* instance = nullptr;

    std::string deviceName;
    // The ad network's game identifier: configuration, a placeholder here.
    std::string androidGameID = "ad-network-game-id-placeholder";

    void Awake() override;
    void OnDestroy() override;

    void ShowBannerAd() {}
    void HideBannerAd() {}
    void ShowInterstitialAd() {}
    void ShowRewardedAd() {}
    bool IsRewardedAdReady() const { return false; }
    // Only takes the ad-loading canvas away.
    void ShowRewardedAdWithCallback();

    // The earlier service's callbacks.
    [[noreturn]] void OnAdsReady(const std::string& placementId);
    [[noreturn]] void OnAdsDidError(const std::string& message);
    [[noreturn]] void OnAdsDidStart(const std::string& placementId);
    [[noreturn]] void OnAdsDidFinish(const std::string& placementId, int showResult);
};

// Interstitial pacing by levels that nothing reads.
struct InterstitialTriggerer {
    static inline int startingLevelLimit = 5;
    static inline int levelInterval = 2;
    static inline int levelPassedCount = 0;
};

}  // namespace Vellicor
