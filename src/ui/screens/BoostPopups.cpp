// The two in-run boost offers, HoverboardPopupUI and ToiletpaperPopupUI: twins
// that differ only in the item, its price and their names, told here once.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/MinifyNumber.h"
#include "runner/ThrowRoll.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/BoostOfferUI.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/PanelControls.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// What tells one offer from the other.
struct Offer {
    Currency item;
    // A pointer to a member, not a price: it names which field of FixedPriceAmount to read, so the
    // amount comes from the saved data at each use and the offer itself can stay constexpr.
    int FixedPriceAmount::*price;
    // Must match the reward kind the popup registers its handler for in Awake, or the watched
    // video would not come back to that popup.
    AdRewards video;
    const char* buySuccess;
    const char* buyFailed;
    const char* videoPressed;
    const char* videoSuccess;
};

constexpr Offer kHoverboard{Currency::Hoverboards,
                            &FixedPriceAmount::hoverboardValue,
                            AdRewards::Hoverboard,
                            "Button_Pressed____Popup_Hoverboard_Buy_Success",
                            "Button_Pressed____Popup_Hoverboard_Buy_Failed_Redirect_Popup_Store",
                            "Button_Pressed____Popup_Hoverboard_Ad",
                            "Button_Pressed____Popup_Hoverboard_Ad_Success"};

constexpr Offer kToiletPaper{Currency::ToiletPaperRolls,
                             &FixedPriceAmount::toiletPaperValue,
                             AdRewards::Toiletpaper,
                             "Button_Pressed____Popup_ToiletPaper_Buy_Success",
                             "Button_Pressed____Popup_ToiletPaper_Buy_Failed_Redirect_Popup_Store",
                             "Button_Pressed____Popup_ToiletPaper_Ad",
                             "Button_Pressed____Popup_ToiletPaper_Ad_Success"};

// Null until the GameDataManager exists. A non-null result also proves that the instance is there,
// which Buy relies on when it saves.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

// Writes the price from the saved price table and the owned amount from the Ledger. Without saved
// data both labels keep their present text.
void ShowItem(const Offer& offer, Platform::Text* count, Platform::Text* price) {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // The member access binds first, so this reads as (saved->fixedPriceAmount).*(offer.price).
    SetText(price, std::to_string(saved->fixedPriceAmount.*offer.price));
    SetText(count, std::to_string(Ledger::Amount(offer.item)));
}

// Bought for coins, or, short of them, off to the coin packs (whose close
// brings `popup` back). False when the coins fell short.
bool Buy(const Offer& offer, Platform::GameObject& popup) {
    // Works on the saved record directly. Without one nothing is bought, logged or opened, and the
    // popup stays as it is.
    GameData* saved = Saved();
    if (saved == nullptr)
        return false;
    const int price = saved->fixedPriceAmount.*offer.price;
    // Strictly less, so a wallet that exactly covers the price buys: at a price of 500, 499 coins
    // lead to the coin packs, while 500 coins buy and leave 0.
    if (saved->resource.totalCoins < price) {
        AnalyticsManager::LogEvent(offer.buyFailed);
        // The coin popup shows its coin packs: the screen context still names this offer.
        if (UIManager::instance != nullptr && UIManager::instance->CoinGemPopup != nullptr)
            UIManager::instance->CoinGemPopup->SetActive(true);
        // Hiding the popup runs its OnDisable, which refreshes the menu header.
        popup.SetActive(false);
        return false;
    }
    AnalyticsManager::LogEvent(offer.buySuccess);
    // The price goes in as a negative change: at 500 the Ledger gets -500 coins and then +1 of the
    // item, both under the same reason.
    Ledger::Change(Currency::Coins, -price, LedgerReason::BoostBought);
    Ledger::Change(offer.item, 1, LedgerReason::BoostBought);
    // Saved after both changes, so that the payment and the item are written together; a save
    // between them could keep the one without the other.
    GameDataManager::instance->SaveGameData();
    return true;
}

// Only asks for the video. Nothing is paid here; the item arrives through the handler the popup
// set in Awake.
void AskForVideo(const Offer& offer, Platform::Button* button) {
    AnalyticsManager::LogEvent(offer.videoPressed);
    if (AdController* ads = AdController::Instance())
        ads->ShowRewardedAdType(offer.video, button);
}

// Three at once; the next save of the record keeps them.
void PayVideo(const Offer& offer) {
    AnalyticsManager::LogEvent(offer.videoSuccess);
    Ledger::Change(offer.item, 3, LedgerReason::GiftCollected);
}

}  // namespace

// --- What both share ----------------------------------------------------------------------

void BoostOfferUI::OnEnable() {
    // Runs at each opening, so changes made to the wallet or the item elsewhere while the offer
    // was closed show up. UpdateCount is left to the offer itself, since each has its own labels.
    ShowWallet();
    UpdateCount();
}

void BoostOfferUI::Start() {
    // The listeners name the base class's virtual methods, so a click lands in the override of the
    // offer at hand. They belong in Start and not in OnEnable, where each reopening would add them
    // again and one click would buy several times.
    if (coinBuyButton != nullptr)
        coinBuyButton->onClick.Add(this, &BoostOfferUI::CoinBuyButtonPressed);
    if (videoAdButton != nullptr)
        videoAdButton->onClick.Add(this, &BoostOfferUI::VideoAdButtonPressed);
}

void BoostOfferUI::OnDisable() {
    HomeHeaderUIController::Refresh();
}

void BoostOfferUI::ShowWallet() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // Coins and gems are shortened in different styles, so the two calls are not interchangeable.
    SetText(coinCount, MinifyNumber::Minify(saved->resource.totalCoins, MinifyType::Three_Two));
    SetText(gemCount, MinifyNumber::Minify(saved->resource.totalGems, MinifyType::One_One));
}

// --- The hoverboard's offer ---------------------------------------------------------------

void HoverboardPopupUI::Awake() {
    // Set in Awake and kept while the popup is hidden, since only OnDestroy clears it. The handler
    // captures this, so the clearing there must name the same reward kind and owner, or a late
    // reward would call into a destroyed popup.
    AdController::SetRewardHandler(AdRewards::Hoverboard, this,
                                   [this] { GiftHoverboardForRewardAds(); });
}

void HoverboardPopupUI::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::Hoverboard, this);
}

void HoverboardPopupUI::UpdateHoverBoardCount() {
    ShowItem(kHoverboard, hoverBoardCount, hoverBoardButtonValueText);
}

void HoverboardPopupUI::CoinBuyButtonPressed() {
    // The result is not needed: the labels are redrawn either way. When the coins fell short, the
    // popup is already hidden at this point and the redraw changes nothing that can be seen.
    Buy(kHoverboard, *gameObject());
    ShowWallet();
    UpdateHoverBoardCount();
}

void HoverboardPopupUI::VideoAdButtonPressed() {
    AskForVideo(kHoverboard, videoAdButton);
}

void HoverboardPopupUI::GiftHoverboardForRewardAds() {
    // Paid before the redraw, because the count label reads the Ledger: with 2 owned it now shows
    // 5.
    PayVideo(kHoverboard);
    UpdateHoverBoardCount();
}

// --- The roll's offer ----------------------------------------------------------------------

void ToiletpaperPopupUI::Awake() {
    // Same pairing as the hoverboard's: the kind and owner given here are the ones OnDestroy
    // clears.
    AdController::SetRewardHandler(AdRewards::Toiletpaper, this,
                                   [this] { GiftToiletPaperForRewardAds(); });
}

void ToiletpaperPopupUI::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::Toiletpaper, this);
}

// Called after a purchase and after a video reward, so the offer and the throw button show the
// same amount. ThrowRoll may be absent, and then only the popup's labels change.
void ToiletpaperPopupUI::UpdateToiletPaperCount() {
    ShowItem(kToiletPaper, toiletPaperCount, toiletPaperButtonValueText);
    // The throw button's roll label follows.
    if (ThrowRoll::instance != nullptr)
        ThrowRoll::instance->UpdateAmount();
}

void ToiletpaperPopupUI::CoinBuyButtonPressed() {
    Buy(kToiletPaper, *gameObject());
    ShowWallet();
    UpdateToiletPaperCount();
}

void ToiletpaperPopupUI::VideoAdButtonPressed() {
    AskForVideo(kToiletPaper, videoAdButton);
}

void ToiletpaperPopupUI::GiftToiletPaperForRewardAds() {
    PayVideo(kToiletPaper);
    UpdateToiletPaperCount();
}

}  // namespace Vellicor
