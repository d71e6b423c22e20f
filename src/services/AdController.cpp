/*
 * Runs banners, interstitials and rewarded videos over one mediation service. StartInitializeAd
 * fills the unit lists, requests the first full-screen ads and subscribes; until then Unit keeps
 * the other requests idle. A rewarded request goes from ShowRewardedAdType through the connection
 * check to OnConnectionChecked, which starts the video or gives up through RewardNotShown. The
 * shown event sets shouldGetReward, and the closed event turns that flag into a payment through
 * GiveRewardAdGift and Pay. currentAdRewards carries the kind from request to payment, and the
 * handlers sit in static slots that all controllers share.
 */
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
#include "services/NetworkManager.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/UIManager.h"

using Platform::AdMediationService;
using Vellicor::AbilityController;
using Vellicor::AdRewards;
using Vellicor::GameDataManager;
using Vellicor::UIManager;

namespace {

// Without a data manager this answers false, so ads stay on.
bool RemoveAdsOwned() {
    return GameDataManager::instance != nullptr && GameDataManager::instance->gameData.isRemoveAds;
}

// Without a data manager the level is 0, which fails the "above 3" tests below and leaves the
// banner up.
int SavedLevel() {
    return GameDataManager::instance != nullptr
               ? GameDataManager::instance->gameData.levelData.currentLevel
               : 0;
}

constexpr const char* kAdsNotAvailable = "Ads Not Available. Please Try Later.";

// Does nothing in a scene that has no UI manager or no loading canvas, so callers need no check of
// their own.
void ShowAdLoadingCanvas(bool shown) {
    if (UIManager::instance != nullptr && UIManager::instance->adLoadingCanvas != nullptr)
        UIManager::instance->adLoadingCanvas->SetActive(shown);
}

}  // namespace

// The first controller stays; a later one takes its own object away.
void AdController::Awake() {
    // The return matters: a duplicate must not reach the assignment below and replace the first
    // controller.
    if (instance_ != nullptr && instance_ != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

// A duplicate removed by Awake passes through here too, so the instance is cleared only when it is
// this object. Clearing initialized_ makes Unit answer nullptr, which turns any later request into
// a no-op.
void AdController::OnDestroy() {
    Unsubscribe();
    initialized_ = false;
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
    // Must be set before the loop and the requests: Unit answers nullptr until then, so all three
    // kinds would be logged as missing and both first loads skipped.
    initialized_ = true;
    for (const auto* units : {&_bannerAdUnits, &_interstitialAdUnits, &_rewardedVideoAdUnits}) {
        if (Unit(*units) == nullptr)
            Platform::Log::Error("Ads: the scene sets no ad unit of one kind; that kind stays off");
    }
    AdMediationService::LoadBannerPlugins(_bannerAdUnits);
    AdMediationService::LoadInterstitialPlugins(_interstitialAdUnits);
    // Remove-ads spares the player only the interstitial here; rewarded videos are still loaded,
    // since the player asks for those.
    if (!RemoveAdsOwned())
        LoadInterestitialAd();
    AdMediationService::LoadRewardedVideoPlugins(_rewardedVideoAdUnits);
    LoadRewardedVideo();
    // Subscribing after the first requests loses no answer, because the service replies in a later
    // frame.
    Subscribe();
}

// Every operation uses a kind's first unit.
const std::string* AdController::Unit(const std::vector<std::string>& units) const {
    // The pointer returned leads into the list itself, so it holds only until that list is
    // assigned again.
    if (!initialized_ || units.empty() || units.front().empty())
        return nullptr;
    return &units.front();
}

void AdController::Subscribe() {
    // A second StartInitializeAd would otherwise add every handler twice, and each event would
    // then be handled twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    // Each event added here has its matching Remove in Unsubscribe; keep the two lists in step.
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
    // The same test as in LoadBannerAd, made here as well so that the power-up row moves only when
    // a banner is really requested.
    if (RemoveAdsOwned() || Unit(_bannerAdUnits) == nullptr)
        return;
    LoadBannerAd();
    if (AbilityController::instance != nullptr)
        AbilityController::instance->MakeBannerGap();
}

// Undoes ShowBannerAd: the row moves back, then the banner is hidden and destroyed. Also called
// before a full-screen ad from level 4 on.
void AdController::HideAndDestroyBanner() {
    const std::string* unit = Unit(_bannerAdUnits);
    if (RemoveAdsOwned() || unit == nullptr)
        return;
    if (AbilityController::instance != nullptr)
        AbilityController::instance->RemoveBannerGap();
    HideBannerAd();
    AdMediationService::DestroyBanner(*unit);
}

void AdController::LoadBannerAd() {
    const std::string* unit = Unit(_bannerAdUnits);
    if (RemoveAdsOwned() || unit == nullptr)
        return;
    AdMediationService::RequestBanner(*unit, AdMediationService::BannerPosition::BottomCenter,
                                      320.0f, 50.0f);
}

void AdController::HideBannerAd() {
    if (const std::string* unit = Unit(_bannerAdUnits))
        AdMediationService::HideBanner(*unit);
}

// --- Interstitial ----------------------------------------------------------------

void AdController::ShowInterestitialAd() {
    const std::string* unit = Unit(_interstitialAdUnits);
    if (unit == nullptr)
        return;
    // The comparison is strict: after a dismissal at 12:00:00 a call at 12:01:59 is refused and
    // one at 12:02:00 goes on. The starting MinValue lets the first call of a session through.
    if (Platform::Clock::Now() - lastInterestitialShownTime < minInterestitialTimeGap ||
        RemoveAdsOwned()) {
        return;
    }
    // The ad requested here doesn't show itself once it arrives, as the loaded event does nothing;
    // it waits for the next call.
    if (!AdMediationService::IsInterstitialReady(*unit)) {
        LoadInterestitialAd();
        return;
    }
    // A saved level of 3 keeps the banner under the ad, and 4 takes it down first.
    if (SavedLevel() > 3)
        HideAndDestroyBanner();
    AdMediationService::ShowInterstitial(*unit);
}

// Doesn't look at remove-ads itself; each caller here has tested it beforehand, and a new caller
// should too.
void AdController::LoadInterestitialAd() {
    if (const std::string* unit = Unit(_interstitialAdUnits))
        AdMediationService::RequestInterstitial(*unit, "", "");
}

// The gap runs from this moment, so the time spent watching the ad doesn't count towards it,
// whatever the field's name suggests.
void AdController::OnInterstitialDismissedEvent(const std::string&) {
    lastInterestitialShownTime = Platform::Clock::Now();
    currentLvlFailedCount = 0;
    if (!RemoveAdsOwned())
        LoadInterestitialAd();
}

// --- Rewarded video ----------------------------------------------------------------

void AdController::ShowRewardedAdType(AdRewards reward, Platform::Button* button) {
    // Off before the connection check starts, so a second tap can't begin another request
    // meanwhile; OnConnectionChecked turns it on again whatever the outcome.
    if (button != nullptr)
        button->interactable = false;
    currentAdRewards = reward;
    ShowRewardedVideo(button);
}

void AdController::ShowRewardedAdType(AdRewards reward, int i, Platform::Button* button) {
    if (button != nullptr)
        button->interactable = false;
    currentAdRewards = reward;
    // Stored before the request, because the day's handler reads it only when the video closes.
    currentRewardDay = i;
    ShowRewardedVideo(button);
}

void AdController::ShowRewardedVideo(Platform::Button* button) {
    Vellicor::NetworkManager* network = Vellicor::NetworkManager::instance;
    // Answered as if offline, so the button comes back on and a paused continue countdown isn't
    // left waiting.
    if (network == nullptr) {
        Platform::Log::Error("Rewarded video: the scene has no connection check");
        OnConnectionChecked(false, button);
        return;
    }
    // The answer comes through the callback, so the kind and day set by the caller must stay in
    // the fields until then.
    StartCoroutine(network->CheckInternetConnection(
        [this, button](bool online) { OnConnectionChecked(online, button); }, true));
}

void AdController::OnConnectionChecked(bool online, Platform::Button* button) {
    // Offline, RewardAdReady isn't called, so no video is requested either. When it answers true
    // it has just found the unit, which is why the dereference below needs no test.
    if (online && RewardAdReady()) {
        if (SavedLevel() > 3)
            HideAndDestroyBanner();
        ShowAdLoadingCanvas(true);
        AdMediationService::ShowRewardedVideo(*Unit(_rewardedVideoAdUnits));
        Vellicor::AnalyticsManager::LogEvent("Reward_Video_Ad_View");
    } else {
        // The event and the toast are for a working connection without a loaded video; offline,
        // only RewardNotShown runs here.
        if (online) {
            Vellicor::AnalyticsManager::LogEvent("Reward_Ad_Not_Available");
            if (Vellicor::NetworkManager::instance != nullptr)
                Vellicor::NetworkManager::instance->showToastOnUiThread(kAdsNotAvailable);
        }
        RewardNotShown();
    }
    // Reached on both paths, even while the video is starting.
    if (button != nullptr)
        button->interactable = true;
}

void AdController::RewardNotShown() {
    // Only a continue has something to resume: its countdown is set back to Started. Unset passes
    // silently.
    if (currentAdRewards == AdRewards::ContinueRun) {
        if (UIManager::instance != nullptr && UIManager::instance->gameOverUIWaitTimer != nullptr) {
            UIManager::instance->gameOverUIWaitTimer->countDownState =
                Vellicor::GameOverUIWaitTimer::CountDown::Started;
        }
    } else if (currentAdRewards != AdRewards::Unset) {
        Platform::Log::Error("current reward unknown");
    }
}

// More than a query: a false answer also requests a video, so a later call may find one loaded.
// The result is kept in rewardAdReady as well.
bool AdController::RewardAdReady() {
    const std::string* unit = Unit(_rewardedVideoAdUnits);
    rewardAdReady = unit != nullptr && AdMediationService::HasRewardedVideo(*unit);
    if (!rewardAdReady)
        LoadRewardedVideo();
    return rewardAdReady;
}

void AdController::LoadRewardedVideo() {
    if (const std::string* unit = Unit(_rewardedVideoAdUnits))
        AdMediationService::RequestRewardedVideo(*unit);
}

// Starting the video earns its reward.
void AdController::OnRewardedVideoShownEvent(const std::string&) {
    Platform::Log::Info("Reward user");
    // Only noted here; the payment waits for the closed event, so the player is back in the game
    // when the handler runs.
    shouldGetReward = true;
}

// A video that closes without having been shown pays nothing and counts as not shown. Either way
// the next video is requested at the end.
void AdController::OnRewardedVideoClosedEvent(const std::string&) {
    if (shouldGetReward) {
        // Dropped before paying, so one start pays once even if another closed event follows.
        shouldGetReward = false;
        ShowAdLoadingCanvas(false);
        GiveRewardAdGift();
    } else {
        RewardNotShown();
        ShowAdLoadingCanvas(false);
    }
    LoadRewardedVideo();
}

// Requests nothing itself; the next RewardAdReady asks for a video if none is loaded.
void AdController::OnRewardedVideoFailedToPlayEvent(const std::string&, const std::string&) {
    RewardNotShown();
    ShowAdLoadingCanvas(false);
}

// Chooses by currentAdRewards, the kind of the latest request. Unset and Revive pay nothing, and
// the other kinds go on to Pay.
void AdController::GiveRewardAdGift() {
    switch (currentAdRewards) {
        case AdRewards::Unset:
        case AdRewards::Revive:
            break;
        case AdRewards::ContinueRun:
            // Already hidden when the closed event leads here; this covers a direct call, as the
            // method is public.
            ShowAdLoadingCanvas(false);
            Pay(currentAdRewards);
            break;
        case AdRewards::Coin:
        case AdRewards::Hoverboard:
        case AdRewards::Toiletpaper:
        case AdRewards::DailyFreeCoin:
        case AdRewards::DailyFreeGem:
        case AdRewards::HoverBoardFreebies:
        case AdRewards::ToiletPaperFreebies:
        case AdRewards::ContinueDailyReward:
        case AdRewards::SpinFree:
        case AdRewards::Free2X:
        case AdRewards::LevelReward3X:
            Pay(currentAdRewards);
            break;
        // The named cases cover every kind that has a slot, so this catches a value outside them,
        // or a kind added later without a case.
        default:
            Platform::Log::Error("Ads Gift Unknown");
            break;
    }
}

// --- The reward slots ----------------------------------------------------------------

std::array<AdController::RewardSlot, AdController::kRewardKinds>& AdController::RewardSlots() {
    // Created on first use and kept for the program's life, so a screen can set its handler before
    // a controller exists, and the handler outlasts a change of scene.
    static std::array<RewardSlot, kRewardKinds> slots;
    return slots;
}

AdController::RewardSlot* AdController::SlotOf(AdRewards kind) {
    const int index = static_cast<int>(kind);
    // With 13 slots, index 12 is the last one accepted and 13 gives nullptr. Every caller tests
    // for that.
    if (index < 0 || index >= static_cast<int>(kRewardKinds))
        return nullptr;
    return &RewardSlots()[static_cast<std::size_t>(index)];
}

void AdController::SetRewardHandler(AdRewards kind, const void* owner, RewardHandler handler) {
    // Replaces owner and handler together, so an earlier owner loses the slot without being told.
    // A kind without a slot is ignored.
    if (RewardSlot* slot = SlotOf(kind))
        *slot = {owner, std::move(handler)};
}

void AdController::ClearRewardHandler(AdRewards kind, const void* owner) {
    RewardSlot* slot = SlotOf(kind);
    // If screen A sets a handler, B then sets its own and A clears last, the owner is B and B's
    // handler stays. Without the owner test a closing screen would remove its successor's.
    if (slot != nullptr && slot->owner == owner)
        *slot = {};
}

bool AdController::HasRewardHandler(AdRewards kind) {
    const RewardSlot* slot = SlotOf(kind);
    // A slot whose handler is an empty function counts as having none, the same rule Pay follows.
    return slot != nullptr && static_cast<bool>(slot->handler);
}

// Serves only the log line in Pay and calls nothing; a new kind needs its name added here or the
// line shows a blank.
const char* AdController::RewardHandlerName(AdRewards kind) {
    switch (kind) {
        case AdRewards::Coin: return "LevelStatusUIController::GiftCoinDoubleForRewardAds";
        case AdRewards::Hoverboard: return "HoverboardPopupUI::GiftHoverboardForRewardAds";
        case AdRewards::Toiletpaper: return "ToiletpaperPopupUI::GiftToiletPaperForRewardAds";
        case AdRewards::DailyFreeCoin: return "ShopUIController::GiftForDailyCoinVideoSuccess";
        case AdRewards::DailyFreeGem: return "ShopUIController::GiftForDailyGemVideoSuccess";
        case AdRewards::HoverBoardFreebies: return "ShopUIController::FreeHoverboardVideoAdSuccess";
        case AdRewards::ToiletPaperFreebies:
            return "ShopUIController::FreeToiletPaperVideoAdSuccess";
        case AdRewards::ContinueDailyReward:
            return "DailyChallengesUIController::RewardForDailyRewardUnlock";
        case AdRewards::SpinFree: return "SpinUIController::GiftForSpinVideoSuccess";
        case AdRewards::Free2X: return "PopupGiftUIController::GiftFor2XVideoItem";
        case AdRewards::LevelReward3X: return "LevelCompleteRewardUI::GiftForReward3X";
        case AdRewards::ContinueRun: return "GameOverUIWaitTimer::ContinueWithAdSuccess";
        default: return "";
    }
}

void AdController::Pay(AdRewards kind) {
    const RewardSlot* slot = SlotOf(kind);
    // Tested before the call because invoking an empty std::function throws.
    if (slot == nullptr || !slot->handler) {
        // The stand-in of a screen still to come.
        Platform::Log::Info("Reward for ", RewardHandlerName(kind), ": no screen pays it yet");
        return;
    }
    // A copy: the handler may hand its slot over (a popup closing, the next opening).
    const RewardHandler handler = slot->handler;
    handler();
}

// The service's other answers need nothing of the policy.
void AdController::OnAdLoadedEvent(const std::string&, float) {}
// No failed load is retried from these events. Interstitials and videos are requested again when
// the next attempt to show one finds nothing ready.
void AdController::OnAdFailedEvent(const std::string&, const std::string&) {}
void AdController::OnInterstitialLoadedEvent(const std::string&) {}
void AdController::OnInterstitialFailedEvent(const std::string&, const std::string&) {}
void AdController::OnRewardedVideoLoadedEvent(const std::string&) {}
void AdController::OnRewardedVideoFailedEvent(const std::string&, const std::string&) {}
void AdController::AdFailed(const std::string&, const std::string&, const std::string&) {}
