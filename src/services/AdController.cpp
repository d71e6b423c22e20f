#include "services/AdController.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdMediationService.h"
#include "platform/ui/Button.h"
#include "progress/GameDataManager.h"
#include "runner/AbilityController.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/shell/UIManager.h"

using Platform::AdMediationService;
using Vellicor::AbilityController;
using Vellicor::AdRewards;
using Vellicor::GameDataManager;
using Vellicor::UIManager;

namespace {

bool RemoveAdsOwned() {
    return GameDataManager::instance != nullptr && GameDataManager::instance->gameData.isRemoveAds;
}

int SavedLevel() {
    return GameDataManager::instance != nullptr
               ? GameDataManager::instance->gameData.levelData.currentLevel
               : 0;
}

// Every operation uses a kind's first unit; none before the initialisation.
const std::string& FirstUnit(const std::vector<std::string>& units) {
    static const std::string kNone;
    return units.empty() ? kNone : units.front();
}

void ShowAdLoadingCanvas(bool shown) {
    if (UIManager::instance != nullptr && UIManager::instance->adLoadingCanvas != nullptr)
        UIManager::instance->adLoadingCanvas->SetActive(shown);
}

}  // namespace

// The first controller stays; a later one takes its own object away.
void AdController::Awake() {
    if (instance_ != nullptr && instance_ != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void AdController::OnDestroy() {
    Unsubscribe();
    if (instance_ == this)
        instance_ = nullptr;
}

void AdController::StartInitializeAd() {
    if (TestAdEnabled) {
        _bannerAdUnits = {AndroidBannerID_Test};
        _interstitialAdUnits = {AndroidInterstitialID_Test};
        _rewardedVideoAdUnits = {AndroidVideoID_Test};
    } else {
        _bannerAdUnits = {AndroidBannerID};
        _interstitialAdUnits = {AndroidInterstitialID};
        _rewardedVideoAdUnits = {AndroidVideoID};
    }
    AdMediationService::LoadBannerPlugins(_bannerAdUnits);
    AdMediationService::LoadInterstitialPlugins(_interstitialAdUnits);
    if (!RemoveAdsOwned())
        LoadInterestitialAd();
    AdMediationService::LoadRewardedVideoPlugins(_rewardedVideoAdUnits);
    LoadRewardedVideo();
    Subscribe();
}

void AdController::Subscribe() {
    if (subscribed_)
        return;
    subscribed_ = true;
    AdMediationService::onBannerLoaded.Add(this, &AdController::OnAdLoadedEvent);
    AdMediationService::onBannerFailed.Add(this, &AdController::OnAdFailedEvent);
    AdMediationService::onInterstitialLoaded.Add(this, &AdController::OnInterstitialLoadedEvent);
    AdMediationService::onInterstitialFailed.Add(this, &AdController::OnInterstitialFailedEvent);
    AdMediationService::onInterstitialDismissed.Add(this,
                                                    &AdController::OnInterstitialDismissedEvent);
    AdMediationService::onRewardedVideoLoaded.Add(this, &AdController::OnRewardedVideoLoadedEvent);
    AdMediationService::onRewardedVideoFailed.Add(this, &AdController::OnRewardedVideoFailedEvent);
    AdMediationService::onRewardedVideoFailedToPlay.Add(
        this, &AdController::OnRewardedVideoFailedToPlayEvent);
    AdMediationService::onRewardedVideoClosed.Add(this, &AdController::OnRewardedVideoClosedEvent);
    AdMediationService::onRewardedVideoShown.Add(this, &AdController::OnRewardedVideoShownEvent);
}

// The service outlives a scene: a destroyed controller must not be called.
void AdController::Unsubscribe() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    AdMediationService::onBannerLoaded.Remove(this, &AdController::OnAdLoadedEvent);
    AdMediationService::onBannerFailed.Remove(this, &AdController::OnAdFailedEvent);
    AdMediationService::onInterstitialLoaded.Remove(this, &AdController::OnInterstitialLoadedEvent);
    AdMediationService::onInterstitialFailed.Remove(this, &AdController::OnInterstitialFailedEvent);
    AdMediationService::onInterstitialDismissed.Remove(this,
                                                       &AdController::OnInterstitialDismissedEvent);
    AdMediationService::onRewardedVideoLoaded.Remove(this,
                                                     &AdController::OnRewardedVideoLoadedEvent);
    AdMediationService::onRewardedVideoFailed.Remove(this,
                                                     &AdController::OnRewardedVideoFailedEvent);
    AdMediationService::onRewardedVideoFailedToPlay.Remove(
        this, &AdController::OnRewardedVideoFailedToPlayEvent);
    AdMediationService::onRewardedVideoClosed.Remove(this,
                                                     &AdController::OnRewardedVideoClosedEvent);
    AdMediationService::onRewardedVideoShown.Remove(this, &AdController::OnRewardedVideoShownEvent);
}

// --- Banner --------------------------------------------------------------------

void AdController::ShowBannerAd() {
    if (RemoveAdsOwned())
        return;
    LoadBannerAd();
    if (AbilityController::instance != nullptr)
        AbilityController::instance->MakeBannerGap();
}

void AdController::HideAndDestroyBanner() {
    if (RemoveAdsOwned())
        return;
    if (AbilityController::instance != nullptr)
        AbilityController::instance->RemoveBannerGap();
    HideBannerAd();
    AdMediationService::DestroyBanner(FirstUnit(_bannerAdUnits));
}

void AdController::LoadBannerAd() {
    if (RemoveAdsOwned())
        return;
    AdMediationService::RequestBanner(
        FirstUnit(_bannerAdUnits), AdMediationService::BannerPosition::BottomCenter, 320.0f, 50.0f);
}

void AdController::HideBannerAd() {
    AdMediationService::HideBanner(FirstUnit(_bannerAdUnits));
}

// --- Interstitial ----------------------------------------------------------------

void AdController::ShowInterestitialAd() {
    if (Platform::Clock::Now() - lastInterestitialShownTime < minInterestitialTimeGap ||
        RemoveAdsOwned()) {
        return;
    }
    const std::string& unit = FirstUnit(_interstitialAdUnits);
    if (!AdMediationService::IsInterstitialReady(unit)) {
        LoadInterestitialAd();
        return;
    }
    if (SavedLevel() > 3)
        HideAndDestroyBanner();
    AdMediationService::ShowInterstitial(unit);
}

void AdController::LoadInterestitialAd() {
    AdMediationService::RequestInterstitial(FirstUnit(_interstitialAdUnits), "", "");
}

void AdController::OnInterstitialDismissedEvent(const std::string&) {
    lastInterestitialShownTime = Platform::Clock::Now();
    currentLvlFailedCount = 0;
    if (!RemoveAdsOwned())
        LoadInterestitialAd();
}

// --- Rewarded video ----------------------------------------------------------------

void AdController::ShowRewardedAdType(AdRewards reward, Platform::Button* button) {
    if (button != nullptr)
        button->interactable = false;
    currentAdRewards = reward;
    ShowRewardedVideo(button);
}

void AdController::ShowRewardedAdType(AdRewards reward, int i, Platform::Button* button) {
    if (button != nullptr)
        button->interactable = false;
    currentAdRewards = reward;
    currentRewardDay = i;
    ShowRewardedVideo(button);
}

void AdController::ShowRewardedVideo(Platform::Button* button) {
    // The connection check, with its warning toast, answers here:
    // StartCoroutine(NetworkManager::instance->CheckInternetConnection(
    //     [this, button](bool online) { OnConnectionChecked(online, button); }, true));
    OnConnectionChecked(true, button);
}

void AdController::OnConnectionChecked(bool online, Platform::Button* button) {
    if (online && RewardAdReady()) {
        if (SavedLevel() > 3)
            HideAndDestroyBanner();
        ShowAdLoadingCanvas(true);
        AdMediationService::ShowRewardedVideo(FirstUnit(_rewardedVideoAdUnits));
        Vellicor::AnalyticsManager::LogEvent("Reward_Video_Ad_View");
    } else {
        if (online) {
            Vellicor::AnalyticsManager::LogEvent("Reward_Ad_Not_Available");
            // NetworkManager::instance->showToastOnUiThread("Ads Not Available. Please Try
            // Later.");
        }
        RewardNotShown();
    }
    if (button != nullptr)
        button->interactable = true;
}

void AdController::RewardNotShown() {
    if (currentAdRewards == AdRewards::ContinueRun) {
        if (UIManager::instance != nullptr && UIManager::instance->gameOverUIWaitTimer != nullptr) {
            UIManager::instance->gameOverUIWaitTimer->countDownState =
                Vellicor::GameOverUIWaitTimer::CountDown::Started;
        }
    } else if (currentAdRewards != AdRewards::Unset) {
        Platform::Log::Error("current reward unknown");
    }
}

bool AdController::RewardAdReady() {
    const std::string& unit = FirstUnit(_rewardedVideoAdUnits);
    rewardAdReady = AdMediationService::HasRewardedVideo(unit);
    if (!rewardAdReady)
        LoadRewardedVideo();
    return rewardAdReady;
}

void AdController::LoadRewardedVideo() {
    AdMediationService::RequestRewardedVideo(FirstUnit(_rewardedVideoAdUnits));
}

// Starting the video earns its reward.
void AdController::OnRewardedVideoShownEvent(const std::string&) {
    Platform::Log::Info("Reward user");
    shouldGetReward = true;
}

void AdController::OnRewardedVideoClosedEvent(const std::string&) {
    if (shouldGetReward) {
        shouldGetReward = false;
        ShowAdLoadingCanvas(false);
        GiveRewardAdGift();
    } else {
        RewardNotShown();
        ShowAdLoadingCanvas(false);
    }
    LoadRewardedVideo();
}

void AdController::OnRewardedVideoFailedToPlayEvent(const std::string&, const std::string&) {
    RewardNotShown();
    ShowAdLoadingCanvas(false);
}

void AdController::GiveRewardAdGift() {
    switch (currentAdRewards) {
        case AdRewards::Unset:
        case AdRewards::Revive:
            break;
        case AdRewards::ContinueRun:
            ShowAdLoadingCanvas(false);
            if (UIManager::instance != nullptr && UIManager::instance->gameOverUIWaitTimer)
                UIManager::instance->gameOverUIWaitTimer->ContinueWithAdSuccess();
            break;
        // The screens that ask for the other kinds are paid by their own handlers:
        case AdRewards::Coin:
            // LevelStatusUIController::instance->GiftCoinDoubleForRewardAds();
            break;
        case AdRewards::Hoverboard:
            // UIManager::instance->HoverboardPopup's
            // HoverboardPopupUI->GiftHoverboardForRewardAds();
            break;
        case AdRewards::Toiletpaper:
            // UIManager::instance->ToiletpaperPopup's
            // ToiletpaperPopupUI->GiftToiletPaperForRewardAds();
            break;
        case AdRewards::DailyFreeCoin:
            // ShopUIController::instance->GiftForDailyCoinVideoSuccess();
            break;
        case AdRewards::DailyFreeGem:
            // ShopUIController::instance->GiftForDailyGemVideoSuccess();
            break;
        case AdRewards::HoverBoardFreebies:
            // ShopUIController::instance->FreeHoverboardVideoAdSuccess();
            break;
        case AdRewards::ToiletPaperFreebies:
            // ShopUIController::instance->FreeToiletPaperVideoAdSuccess();
            break;
        case AdRewards::ContinueDailyReward:
            // DailyChallengesUIController::instance->RewardForDailyRewardUnlock(currentRewardDay);
            break;
        case AdRewards::SpinFree:
            // SpinUIController::instance->GiftForSpinVideoSuccess();
            break;
        case AdRewards::Free2X:
            if (UIManager::instance != nullptr && !UIManager::instance->giftItems.empty())
                UIManager::instance->giftItems.front()->GiftFor2XVideoItem();
            break;
        case AdRewards::LevelReward3X:
            // LevelStatusUIController::instance->levelCompleteRewardUI->GiftForReward3X();
            break;
        default:
            Platform::Log::Error("Ads Gift Unknown");
            break;
    }
}

// The service's other answers need nothing of the policy.
void AdController::OnAdLoadedEvent(const std::string&, float) {}
void AdController::OnAdFailedEvent(const std::string&, const std::string&) {}
void AdController::OnInterstitialLoadedEvent(const std::string&) {}
void AdController::OnInterstitialFailedEvent(const std::string&, const std::string&) {}
void AdController::OnRewardedVideoLoadedEvent(const std::string&) {}
void AdController::OnRewardedVideoFailedEvent(const std::string&, const std::string&) {}
void AdController::AdFailed(const std::string&, const std::string&, const std::string&) {}
