#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "services/AdRewards.h"

namespace Platform {
class Button;
}

/*
 * The game's ad policy over the ad-mediation service, outside the game's
 * namespace as the store editions expect it.
 *
 * - Banner: requested at the bottom centre (at most 320 x 50) and the power-up
 *   row moved out of its way; hidden and destroyed again. Nothing while
 *   remove-ads is owned.
 * - Interstitial: shown only when at least two minutes (local clock) have
 *   passed since the last one was dismissed, remove-ads is not owned and one
 *   is loaded (otherwise one is requested and the moment passes); its dismissal
 *   restarts the gap, zeroes the failed-level count and requests the next one.
 *   The run flow decides when to ask, with the counters below.
 * - Rewarded video: asked for with a kind; the asking button is off while the
 *   request is tested; a video that started pays its kind's handler when it
 *   closes; one that is not shown lets a paused continue countdown run on.
 *
 * The flags of the save record are read at each call. Every answer of the
 * service arrives on the main thread in a later frame. Until the service has
 * reported that it is ready (StartInitializeAd), banners and interstitials do
 * nothing and no video is ready, and no unit that the scene left unset is
 * ever asked for.
 *
 * Paying a reward: each rewarded kind has a slot that the screen paying it
 * fills with its handler while it exists (SetRewardHandler); a kind whose
 * screen has not come yet is met by a stand-in that only logs.
 */
class AdController : public Platform::Component {
  public:
    static AdController* Instance() { return instance_; }
    static void SetInstance(AdController* controller) { instance_ = controller; }

    // Ad units, as the scene sets them; the test set when TestAdEnabled.
    std::string AndroidBannerID;
    std::string AndroidInterstitialID;
    std::string AndroidVideoID;
    std::string AndroidBannerID_Test;
    std::string AndroidInterstitialID_Test;
    std::string AndroidVideoID_Test;
    bool TestAdEnabled = false;

    std::vector<std::string> _bannerAdUnits;
    std::vector<std::string> _interstitialAdUnits;
    std::vector<std::string> _rewardedVideoAdUnits;

    int minLvlCompleteLimitForInterestitial = 3;
    int maxLvlFailedCountForInterestitial = 3;
    int currentLvlFailedCount = 0;
    Platform::DateTime lastInterestitialShownTime = Platform::DateTime::MinValue();
    Platform::TimeSpan minInterestitialTimeGap = Platform::TimeSpan::FromMinutes(2);
    Vellicor::AdRewards currentAdRewards = Vellicor::AdRewards::Unset;
    int currentRewardDay = 0;
    bool shouldGetReward = false;
    bool rewardAdReady = false;

    using RewardHandler = std::function<void()>;
    // The screen that pays `kind` puts its handler here; the last one set is
    // called, and only its owner takes it out again. A ContinueDailyReward
    // handler reads the day from `currentRewardDay`.
    static void SetRewardHandler(Vellicor::AdRewards kind, const void* owner,
                                 RewardHandler handler);
    static void ClearRewardHandler(Vellicor::AdRewards kind, const void* owner);
    static bool HasRewardHandler(Vellicor::AdRewards kind);
    // The screen's handler each rewarded kind is paid by, as the stand-in
    // names it ("" for Unset, Revive and values outside the kinds).
    static const char* RewardHandlerName(Vellicor::AdRewards kind);

    void Awake() override;
    void OnDestroy() override;

    // Bound to the ad-mediation service's initialised notification.
    void StartInitializeAd();

    void ShowBannerAd();
    void HideAndDestroyBanner();
    void ShowInterestitialAd();
    void ShowRewardedAdType(Vellicor::AdRewards reward, Platform::Button* button);
    void ShowRewardedAdType(Vellicor::AdRewards reward, int i, Platform::Button* button);
    bool RewardAdReady();
    void GiveRewardAdGift();

    void LoadBannerAd();
    void HideBannerAd();
    void LoadInterestitialAd();
    void LoadRewardedVideo();
    void ShowRewardedVideo(Platform::Button* button);

    // The service's events.
    void OnAdLoadedEvent(const std::string& adUnitId, float height);
    void OnAdFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnRewardedVideoLoadedEvent(const std::string& adUnitId);
    void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedVideoClosedEvent(const std::string& adUnitId);
    void OnRewardedVideoShownEvent(const std::string& adUnitId);
    // Not subscribed.
    void AdFailed(const std::string& adUnitId, const std::string& action, const std::string& error);

    bool isInitialized() const { return initialized_; }

  private:
    static inline AdController* instance_ = nullptr;
    struct RewardSlot {
        const void* owner = nullptr;
        RewardHandler handler;
    };
    static constexpr std::size_t kRewardKinds = 13;  // Revive 0 to ContinueRun 12
    static std::array<RewardSlot, kRewardKinds>& RewardSlots();
    static RewardSlot* SlotOf(Vellicor::AdRewards kind);
    // Pays `kind` through its screen's handler, or the stand-in's log line.
    void Pay(Vellicor::AdRewards kind);
    // The unit of a kind in use, nullptr before initialisation or when unset.
    const std::string* Unit(const std::vector<std::string>& units) const;
    bool initialized_ = false;

    // The connection check's answer for a rewarded request.
    void OnConnectionChecked(bool online, Platform::Button* button);
    // A rewarded video that was asked for and not shown: a paused continue
    // countdown runs on.
    void RewardNotShown();
    void Subscribe();
    void Unsubscribe();
    bool subscribed_ = false;
};
