/*
 * Runs the shop's three tabs: store packs, boosts with upgrades, and rewards for videos and social
 * pages. Static tables tie each row to its button, save field and events, and shared methods act
 * on a row. Packs and videos go out as requests whose results come back later through handlers
 * registered in Awake and removed in OnDestroy. Boosts are paid from the saved coins at once,
 * while upgrades are left to the upgrade manager. Each OnEnable redraws all three tabs, since
 * switching tabs redraws no amounts, prices or offers.
 */
#include "ui/screens/ShopUIController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "progress/UpgradeManager.h"
#include "runner/InputManager.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/NetworkManager.h"
#include "services/PurchaseManager.h"
#include "ui/screens/PackPrices.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

using Grant = PurchaseManager::Grant;

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

// A borrowed pointer that the shop manager still owns; null without a manager or its data, which
// callers test before reading.
const PurchaseData* Packs() {
    return ShopManager::instance != nullptr ? ShopManager::instance->scriptablePurchaseData.get()
                                            : nullptr;
}

// Binds each button of `buttons` to `action` with its index, captured per button.
template <class Action>
void BindByIndex(const std::vector<Platform::Button*>& buttons, Action action) {
    // A null entry is skipped but keeps its index: in a list of button, null, button, the last one
    // still reports 2, so numbers keep matching the pack rows.
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        if (buttons[j] != nullptr) {
            const int number = static_cast<int>(j);
            buttons[j]->onClick.Add([action, number] { action(number); });
        }
    }
}

// Switches one ribbon on and none off, so a single lit ribbon depends on the others starting
// hidden.
void SwitchOnOneAtRandom(const std::vector<Platform::GameObject*>& ribbons) {
    if (ribbons.empty())
        return;
    // The draw relies on Range leaving out its upper bound: for 3 ribbons, Range(0, 3) has to give
    // 0, 1 or 2.
    Platform::GameObject* chosen =
        ribbons[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(ribbons.size())))];
    if (chosen != nullptr)
        chosen->SetActive(true);
}

// A lookup with a range check: of 6 ids, 0 to 5 give an element, while -1 and 6 give null. The
// pointer leads into the caller's array and must not outlive it.
template <class T, std::size_t N>
const T* At(const std::array<T, N>& ids, int i) {
    return i >= 0 && i < static_cast<int>(N) ? &ids[static_cast<std::size_t>(i)] : nullptr;
}

// The live data, not a copy: a change made through this pointer is written out by the next Save.
// Null before the data manager exists.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

void Save() {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
}

}  // namespace

// --- What tells the rows of the Boosts and Rewards tabs apart ------------------------------

struct ShopUIController::Boost {
    // The currency that one purchase raises by 1.
    Currency item;
    // Event sent when the coins suffice.
    const char* bought;
    // Event sent when they do not; the trailing underscore is needed because `short` is a C++
    // keyword.
    const char* short_;
};

// One upgradeable ability. The entries point to members, not to objects, so the static table needs
// no shop to exist and works for whichever instance applies it with `this->*`.
struct ShopUIController::UpgradeRow {
    AbilityType type;
    Platform::Button* ShopUIController::*button;
    Platform::Image* ShopUIController::*gauge;
    Platform::Text* ShopUIController::*price;
    void (UpgradeManager::*buy)();
};

// One rewarded-video offer. AskForVideo uses the button, the kind and the pressed event; the
// paying methods use the paid event and the next time; SetFreebiesRewardStatus uses the label and
// the time.
struct ShopUIController::VideoOffer {
    Platform::Button* ShopUIController::*button;
    const char* openLabel;
    AdRewards kind;
    // The save's field for the UTC time from which the offer is open again.
    Platform::DateTime ShopDailyTimer::*next;
    const char* pressed;
    const char* paid;
};

// One social page. The claimed flag lives in the save, so a page that has paid stays claimed after
// a restart.
struct ShopUIController::SocialReward {
    Platform::Button* ShopUIController::*button;
    bool Social::*claimed;
    const char* claimedLabel;
    // A field of the shop, so the address is read from the instance when the reward is claimed and
    // is not fixed in the table.
    std::string ShopUIController::*address;
    const char* reached;     // sent when the page is reached; none for the shop's own probe
    // ClaimSocialWhenOnline sends this without a null test, so a row that has none must use the
    // shop's own probe.
    const char* noInternet;  // sent when it is not
};

namespace {

using Shop = ShopUIController;

// The two boosts share one price, kBoostPrice; their rows differ only in the currency credited and
// the events.
const Shop::Boost kHoverboardBoost{Currency::Hoverboards,
                                   "Button_Pressed____Shop_Boost_Hoverboard_Buy_Success",
                                   "Button_Pressed____Shop_Boost_Hoverboard_Buy_Failed_Store_Redirect"};
const Shop::Boost kRollBoost{Currency::ToiletPaperRolls,
                             "Button_Pressed____Shop_Boost_ToiletPaper_Buy_Success",
                             "Button_Pressed____Shop_Boost_ToiletPaper_Buy_Failed_Store_Redirect"};

// The upgrade button actions pick rows by position, 0 for the magnet to 4 for the hoverboard, so
// moving or inserting a row here changes what they buy.
const Shop::UpgradeRow kUpgradeRows[] = {
    {AbilityType::Magnet, &Shop::magnetUpgradeButton, &Shop::magnetUpgradeStatus,
     &Shop::magnetUpgradePriceText, &UpgradeManager::UpgradeMagnet},
    {AbilityType::JetpackLevel, &Shop::jetPackUpgradeButton, &Shop::jetPackUpgradeStatus,
     &Shop::jetPackUpgradePriceText, &UpgradeManager::UpgradeJetpack},
    {AbilityType::Multiplier_2X_Level, &Shop::multiplier2xUpgradeButton,
     &Shop::multiplier2xUpgradeStatus, &Shop::multiplier2xUpgradePriceText,
     &UpgradeManager::UpgradeMultiplier},
    {AbilityType::SuperJumpLevel, &Shop::superJumpUpgradeButton, &Shop::superJumpUpgradeStatus,
     &Shop::superJumpUpgradePriceText, &UpgradeManager::UpgradeSuperjump},
    {AbilityType::Hoverboard, &Shop::hoverboardUpgradeButton, &Shop::hoverboardUpgradeStatus,
     &Shop::hoverboardUpgradePriceText, &UpgradeManager::UpgradeHoverboard},
};

// The kind needs a reward handler in Awake: that handler is the link from a watched video to the
// method that pays this offer.
const Shop::VideoOffer kDailyCoins{&Shop::dailyVideoCoinButton, "Watch Ad", AdRewards::DailyFreeCoin,
                                   &ShopDailyTimer::nextDailyCoinTime,
                                   "Button_Pressed____Shop_Reward_DailyFreeCoin",
                                   "Button_Pressed____Shop_Reward_DailyFreeCoin_Success"};
const Shop::VideoOffer kDailyGems{&Shop::dailyVideoGemButton, "Watch Ad", AdRewards::DailyFreeGem,
                                  &ShopDailyTimer::nextDailyGemTime,
                                  "Button_Pressed____Shop_Reward_DailyFreeGem",
                                  "Button_Pressed____Shop_Reward_DailyFreeGem_Success"};
// This offer and the rolls below pay a fixed 3 items through PayFreeItems, where the coin and gem
// offers draw an amount.
const Shop::VideoOffer kFreeHoverboards{&Shop::freeHoverboardVideoButton, "Free",
                                        AdRewards::HoverBoardFreebies,
                                        &ShopDailyTimer::nextDailyHoverboardTime,
                                        "Button_Pressed____Shop_Reward_FreeHoverboard",
                                        "Button_Pressed____Shop_Reward_FreeHoverboard_Success"};
const Shop::VideoOffer kFreeRolls{&Shop::freeToiletpaperVideoButton, "Free",
                                  AdRewards::ToiletPaperFreebies,
                                  &ShopDailyTimer::nextDailyToiletpaperTime,
                                  "Button_Pressed____Shop_Reward_FreeToiletPaper",
                                  "Button_Pressed____Shop_Reward_FreeToiletPaper_Success"};
// The list that SetFreebiesRewardStatus walks; an offer missing here would not have its button
// closed after paying or opened again later.
const Shop::VideoOffer* const kVideoOffers[] = {&kDailyCoins, &kDailyGems, &kFreeHoverboards,
                                                &kFreeRolls};

const Shop::SocialReward kFacebook{&Shop::facebookButton, &Social::facebookLiked, "Liked",
                                   &Shop::facebookPageAddress,
                                   "Button_Pressed____Shop_Reward_Facebook_Success",
                                   "Button_Pressed____Shop_Reward_Facebook_No_Internet"};
// With no events of its own, this row goes through CheckInternetConnection of this class, as
// Instagram's does.
const Shop::SocialReward kTwitter{&Shop::twitterButton, &Social::twitterFollowed, "Followed",
                                  &Shop::twitterPageAddress, nullptr, nullptr};
const Shop::SocialReward kInstagram{&Shop::instagramButton, &Social::instagramFollowed, "Followed",
                                    &Shop::instagramPageAddress, nullptr, nullptr};
const Shop::SocialReward kYoutube{&Shop::youtubeButton, &Social::youtubeSubscribed, "Subscribed",
                                  &Shop::youtubeChannelAddress,
                                  "Button_Pressed____Shop_Reward_Youtube_Success",
                                  "Button_Pressed____Shop_Reward_Youtube_No_Internet"};
// Walked by SetSocialRewardStatus to mark the claimed pages.
const Shop::SocialReward* const kSocialRewards[] = {&kFacebook, &kTwitter, &kInstagram, &kYoutube};

// A button the scene leaves out is skipped, so a shop with fewer controls can use the same wiring.
void Bind(Platform::Button* button, ShopUIController* shop, void (ShopUIController::*action)()) {
    if (button != nullptr)
        button->onClick.Add(shop, action);
}

}  // namespace

// Despite their names, these arrays hold product ids. Position ties things together: element 2 is
// priced on row 2 and requested by button 2 with the number 2, so the order must match both the
// button lists and the pack data.
ShopUIController::ShopUIController()
    : coinPackPriceText{PurchaseManager::coinPack001, PurchaseManager::coinPack002,
                        PurchaseManager::coinPack003, PurchaseManager::coinPack004,
                        PurchaseManager::coinPack005, PurchaseManager::coinPack006},
      gemPackPriceText{PurchaseManager::gemPack001, PurchaseManager::gemPack002,
                       PurchaseManager::gemPack003, PurchaseManager::gemPack004,
                       PurchaseManager::gemPack005, PurchaseManager::gemPack006},
      bundlePackPriceText{PurchaseManager::bundlePack001, PurchaseManager::bundlePack002,
                          PurchaseManager::bundlePack003} {}

void ShopUIController::Awake() {
    // The first shop to wake takes the slot and a later one leaves it alone. The handlers below
    // are registered by each instance, with itself as owner.
    if (instance == nullptr)
        instance = this;
    AddButtonEvents();

    // The Rewards tab's watched videos are paid here.
    AdController::SetRewardHandler(AdRewards::DailyFreeCoin, this,
                                   [this] { GiftForDailyCoinVideoSuccess(); });
    AdController::SetRewardHandler(AdRewards::DailyFreeGem, this,
                                   [this] { GiftForDailyGemVideoSuccess(); });
    AdController::SetRewardHandler(AdRewards::HoverBoardFreebies, this,
                                   [this] { FreeHoverboardVideoAdSuccess(); });
    AdController::SetRewardHandler(AdRewards::ToiletPaperFreebies, this,
                                   [this] { FreeToiletPaperVideoAdSuccess(); });

    // The store's results of the packs bought from the menu (bundles from anywhere).
    PurchaseManager::SetGrantHandler(Grant::CoinPackInShop, this,
                                     [this](int pack) { CoinPackPurchaseSuccess(pack); });
    PurchaseManager::SetGrantHandler(Grant::GemPackInShop, this,
                                     [this](int pack) { GemPackPurchaseSuccess(pack); });
    PurchaseManager::SetGrantHandler(Grant::BundlePack, this,
                                     [this](int pack) { BundlePackPurchaseSuccess(pack); });
}

// Meant to run once per shop, from Awake: a second run would add the handlers again and could
// light a second ribbon.
void ShopUIController::AddButtonEvents() {
    // Wrapped because the tab actions take a flag: a press asks for the click sound, while calls
    // from code pass false.
    if (storeButton != nullptr)
        storeButton->onClick.Add([this] { StoreButtonAction(true); });
    if (boostsButton != nullptr)
        boostsButton->onClick.Add([this] { BoostsButtonAction(true); });
    if (rewardsButton != nullptr)
        rewardsButton->onClick.Add([this] { RewardsButtonAction(true); });
    BindByIndex(coinPackButton, [this](int j) { CoinPackButtonAction(j); });
    BindByIndex(gemPackButton, [this](int j) { GemPackButtonAction(j); });
    BindByIndex(bundlePackButton, [this](int j) { BundlePackButtonAction(j); });
    // Drawn at wiring time and not at each opening, so the ribbon stays on the same pack for as
    // long as this shop lives.
    SwitchOnOneAtRandom(coinRibbon);
    SwitchOnOneAtRandom(gemRibbon);
    Bind(buyHoverboardButton, this, &ShopUIController::BuyHoverboardButtonAction);
    Bind(buyToiletPaperButton, this, &ShopUIController::BuyToiletPaperButtonAction);
    Bind(magnetUpgradeButton, this, &ShopUIController::MagnetUpgradeButtonAction);
    Bind(jetPackUpgradeButton, this, &ShopUIController::JetPackUpgradeButtonAction);
    Bind(multiplier2xUpgradeButton, this, &ShopUIController::Multiplier2xUpgradeButtonAction);
    Bind(superJumpUpgradeButton, this, &ShopUIController::SuperJumpUpgradeButtonAction);
    Bind(hoverboardUpgradeButton, this, &ShopUIController::HoverboardUpgradeButtonAction);
    Bind(dailyVideoGemButton, this, &ShopUIController::DailyVideoGemButtonAction);
    Bind(dailyVideoCoinButton, this, &ShopUIController::DailyVideoCoinButtonAction);
    Bind(freeHoverboardVideoButton, this, &ShopUIController::FreeHoverboardVideoButtonAction);
    Bind(freeToiletpaperVideoButton, this, &ShopUIController::FreeToiletpaperVideoButtonAction);
    Bind(facebookButton, this, &ShopUIController::FacebookButtonAction);
    Bind(twitterButton, this, &ShopUIController::TwitterButtonAction);
    Bind(instagramButton, this, &ShopUIController::InstagramButtonAction);
    Bind(youtubeButton, this, &ShopUIController::YoutubeButtonAction);
}

void ShopUIController::OnEnable() {
    // Each opening starts on the Store tab, without a click since no tab button was pressed.
    StoreButtonAction(false);
    SetCurrentStoreValueStatus();
    SetCurrentBoostCountStatus();
    SetCurrentBoostUpgradeStatus();
    SetFreebiesRewardStatus();
    SetSocialRewardStatus();
    if (SelectedUIControlller::AmazonTvChecker() && UIManager::instance != nullptr)
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
}

// The handlers capture this shop, so they have to go with it; one left behind would let a late
// purchase or video result call into a destroyed object. Passing the owner names whose handler is
// to be cleared.
void ShopUIController::OnDestroy() {
    for (const Grant grant : {Grant::CoinPackInShop, Grant::GemPackInShop, Grant::BundlePack})
        PurchaseManager::ClearGrantHandler(grant, this);
    for (const AdRewards kind : {AdRewards::DailyFreeCoin, AdRewards::DailyFreeGem,
                                 AdRewards::HoverBoardFreebies, AdRewards::ToiletPaperFreebies})
        AdController::ClearRewardHandler(kind, this);
    // Only the shop that holds the slot empties it, so destroying another one leaves `instance` as
    // it was.
    if (instance == this)
        instance = nullptr;
}

// --- The tabs -------------------------------------------------------------------------

void ShopUIController::ShowTab(Platform::GameObject* shown, Platform::ScrollRect* list,
                               Platform::Button* selected) {
    // The panels are switched before the search below, which looks for an active button inside the
    // shown one.
    for (Platform::GameObject* tab : {storePanel, boostsPanel, rewardsPanel}) {
        if (tab != nullptr)
            tab->SetActive(tab == shown);
    }
    // 1 is the top of the list, so a tab opens unscrolled wherever it was left.
    if (list != nullptr)
        list->SetVerticalNormalizedPosition(1.0f);
    // The selection goes to the tab's first control.
    if (shown != nullptr) {
        if (Platform::GameObject* first = DefaultSelectable::FirstActiveButton(*shown))
            SelectedUIControlller::UpdatedSelectionToEventSystem(first);
    }
    // Each tab button is coloured anew, so the one selected before loses its highlight without
    // being remembered.
    for (Platform::Button* tab : {storeButton, boostsButton, rewardsButton}) {
        if (tab != nullptr && tab->image() != nullptr)
            tab->image()->color = tab == selected ? tabSelectedColor : tabColor;
    }
}

// OnEnable and a refused boost call this too, so its event counts those as well as presses of the
// tab button.
void ShopUIController::StoreButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store");
    if (buttonSound)
        Click();
    ShowTab(storePanel, scrollRectOfStore, storeButton);
}

void ShopUIController::BoostsButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Boost");
    if (buttonSound)
        Click();
    ShowTab(boostsPanel, scrollRectOfBoost, boostsButton);
}

void ShopUIController::RewardsButtonAction(bool buttonSound) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Reward");
    if (buttonSound)
        Click();
    ShowTab(rewardsPanel, scrollRectOfReward, rewardsButton);
}

// --- The Store tab ----------------------------------------------------------------------

// The lists follow the pack data; a pack without a button or label is skipped.
void ShopUIController::SetCurrentStoreValueStatus() {
    // Runs at each opening, so a price shown from the pack data gives way to the store's own at
    // the first opening after the store has started.
    const PurchaseData* data = Packs();
    if (data == nullptr)
        return;
    for (std::size_t i = 0; i < data->coinsData.size(); ++i) {
        const CoinData& pack = data->coinsData[i];
        ShowPackRow(i, coinPackCountText, coinPackButton, coinPackPriceText,
                    PackAmountText(pack.coinAmount, "Coins"), pack.coinPrice);
    }
    for (std::size_t i = 0; i < data->gemsData.size(); ++i) {
        const GemData& pack = data->gemsData[i];
        ShowPackRow(i, gemPackCountText, gemPackButton, gemPackPriceText,
                    PackAmountText(pack.gemAmount, "Gems"), pack.gemPrice);
    }
    for (std::size_t i = 0; i < data->bundlesData.size(); ++i) {
        const BundleData& pack = data->bundlesData[i];
        // One label holds all four amounts: the line breaks sit in the units, and the last unit
        // has none, which gives four lines and no empty one below.
        ShowPackRow(i, bundlePackCountText, bundlePackButton, bundlePackPriceText,
                    PackAmountText(pack.coinAmount, "Coins\n") +
                        PackAmountText(pack.gemAmount, "Gems\n") +
                        PackAmountText(pack.hoverboardAmount, "Hoverboards\n") +
                        PackAmountText(pack.toiletPaperAmount, "Toilet Papers"),
                    pack.bundlePrice);
    }
}

// The word goes into the event's name, the array supplies the product id, and the member pointer
// says which purchase is called.
void ShopUIController::CoinPackButtonAction(int buttonNumber) {
    RequestPack("Coin", coinPackPriceText, buttonNumber, &PurchaseManager::Purchase_CoinPack);
}

void ShopUIController::GemPackButtonAction(int buttonNumber) {
    RequestPack("Gem", gemPackPriceText, buttonNumber, &PurchaseManager::Purchase_GemPack);
}

void ShopUIController::BundlePackButtonAction(int buttonNumber) {
    RequestPack("Bundle", bundlePackPriceText, buttonNumber, &PurchaseManager::Purchase_BundlePack);
}

// A pack's button: its event, the click, then the store's purchase of the
// pack's product (the second shop stops at the click).
template <std::size_t N>
void ShopUIController::RequestPack(const char* kind, const std::array<std::string, N>& ids,
                                   int buttonNumber,
                                   void (PurchaseManager::*purchase)(const std::string&, int)) {
    Platform::Log::Info(buttonNumber);
    // Button 2 of the coin list sends Button_Pressed____Shop_Store_Coin_2; the matching success
    // handler sends the same name with _Success added.
    AnalyticsManager::LogEvent(std::string("Button_Pressed____Shop_Store_") + kind + "_" +
                               std::to_string(buttonNumber));
    Click();
    // A number without a product id, such as 3 against the three bundles, gives null here: the
    // press is logged and heard, but nothing is bought.
    const std::string* id = At(ids, buttonNumber);
    // The inner parentheses are required, since a call binds tighter than `->*`.
    if (UsesStoreAndVideos() && PurchaseManager::instance != nullptr && id != nullptr)
        (PurchaseManager::instance->*purchase)(*id, buttonNumber);
}

// The gifts are the pack data's amounts; Collect credits and saves each.
void ShopUIController::CoinPackPurchaseSuccess(int buttonNumber) {
    // Reached from the store's result and not from the button, so this event marks a completed
    // purchase where RequestPack's marks a press.
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Coin_" + std::to_string(buttonNumber) +
                               "_Success");
    PurchaseManager::GrantCoinPack(buttonNumber);
}

// Follows the coin packs' path, with the gem event and the gem grant.
void ShopUIController::GemPackPurchaseSuccess(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Gem_" + std::to_string(buttonNumber) +
                               "_Success");
    PurchaseManager::GrantGemPack(buttonNumber);
}

// Four gifts, coins, gems, hoverboards, rolls, even of 0.
void ShopUIController::BundlePackPurchaseSuccess(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Bundle_" +
                               std::to_string(buttonNumber) + "_Success");
    PurchaseManager::GrantBundlePack(buttonNumber);
}

// --- The Boosts tab ---------------------------------------------------------------------

void ShopUIController::SetCurrentBoostCountStatus() {
    // Called at opening and after a boost is bought; neither the free-item payment nor the bundle
    // grant in this class calls it.
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    SetText(hoverboardCount, std::to_string(saved->resource.totalHoverboards));
    SetText(toiletPaperCount, std::to_string(saved->resource.totalToiletPaperRolls));
}

// Credited at once, no gift popup; short of the coins, the Store tab.
void ShopUIController::BuyBoost(const Boost& boost) {
    Click();
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // Having exactly the price is enough. On a refusal the Store tab opens without a second click,
    // because this press has already made one.
    if (saved->resource.totalCoins < kBoostPrice) {
        AnalyticsManager::LogEvent(boost.short_);
        StoreButtonAction(false);
        return;
    }
    AnalyticsManager::LogEvent(boost.bought);
    // The payment and the item are both entered before the Save below, so that save holds the two
    // together. The count and the header are redrawn after it, from the new totals.
    Ledger::Change(Currency::Coins, -kBoostPrice, LedgerReason::BoostBought);
    Ledger::Change(boost.item, 1, LedgerReason::BoostBought);
    Save();
    SetCurrentBoostCountStatus();
    HomeHeaderUIController::Refresh();
}

void ShopUIController::BuyHoverboardButtonAction() {
    BuyBoost(kHoverboardBoost);
}

void ShopUIController::BuyToiletPaperButtonAction() {
    BuyBoost(kRollBoost);
}

// Each row's gauge shows the bought level of its steps, its price the next
// level's; at the top level its button goes (levels only rise).
void ShopUIController::SetCurrentBoostUpgradeStatus() {
    const UpgradeManager* upgrades = UpgradeManager::instance;
    const GameData* saved = Saved();
    // Any of the three may be absent; the rows then keep what they last showed.
    if (upgrades == nullptr || saved == nullptr || !upgrades->scriptableUpgradeData)
        return;
    const auto& sets = upgrades->scriptableUpgradeData->upgradeSets;
    if (sets.empty())
        return;
    for (const UpgradeRow& row : kUpgradeRows) {
        // GetIndex gives the set's position for the ability, so the upgrade data need not follow
        // the order of kUpgradeRows.
        const UpgradeSet& set = sets[static_cast<std::size_t>(upgrades->GetIndex(row.type))];
        const int steps = static_cast<int>(set.upgrade.size());
        // A damaged save's level reads the nearest step.
        const int level = std::clamp(saved->abilityStatus.*UpgradeManager::SavedLevelOf(row.type), 0,
                                     std::max(steps - 1, 0));
        // The last step is the top, hence the division by steps - 1: with 6 steps, level 2 fills 2
        // / 5 = 0.4 and level 5 fills the gauge. A set of one step or none has nothing to divide
        // by and shows full.
        if (Platform::Image* gauge = this->*row.gauge) {
            gauge->SetFillAmount(steps > 1 ? static_cast<float>(level) /
                                                 static_cast<float>(steps - 1)
                                           : 1.0f);
        }
    }
    for (const UpgradeRow& row : kUpgradeRows) {
        const UpgradeSet& set = sets[static_cast<std::size_t>(upgrades->GetIndex(row.type))];
        const int steps = static_cast<int>(set.upgrade.size());
        // Read again without the clamp. With 6 steps, level 5 gives 5 + 1 >= 6 and hides the
        // button, while level 2 shows the cost kept in step 2. A negative level changes neither
        // the button nor the price.
        const int level = saved->abilityStatus.*UpgradeManager::SavedLevelOf(row.type);
        if (level + 1 >= steps) {
            SetButtonShown(this->*row.button, false);
        } else if (level >= 0) {
            SetText(this->*row.price,
                    std::to_string(set.upgrade[static_cast<std::size_t>(level)].amountToUpgrade));
        }
    }
}

// The upgrades decide; refused, they turn the shop to its Store tab.
void ShopUIController::Upgrade(const UpgradeRow& row) {
    // The parentheses make the member pointer apply before the call. The redraws below run whether
    // the upgrade was bought or refused, as this method is not told which.
    if (UpgradeManager* upgrades = UpgradeManager::instance)
        (upgrades->*row.buy)();
    SetCurrentBoostUpgradeStatus();
    HomeHeaderUIController::Refresh();
}

// The index is the row's place in kUpgradeRows, here and in the four actions below.
void ShopUIController::MagnetUpgradeButtonAction() {
    Upgrade(kUpgradeRows[0]);
}

void ShopUIController::JetPackUpgradeButtonAction() {
    Upgrade(kUpgradeRows[1]);
}

void ShopUIController::Multiplier2xUpgradeButtonAction() {
    Upgrade(kUpgradeRows[2]);
}

void ShopUIController::SuperJumpUpgradeButtonAction() {
    Upgrade(kUpgradeRows[3]);
}

void ShopUIController::HoverboardUpgradeButtonAction() {
    Upgrade(kUpgradeRows[4]);
}

// --- The Rewards tab: the video offers ------------------------------------------------------

// No timer: an offer that reopens while the shop is shown waits for the next opening.
void ShopUIController::SetFreebiesRewardStatus() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // Read once, so that the four offers are judged at the same moment; in UTC, so that a change
    // of time zone does not move it.
    const Platform::DateTime now = Platform::Clock::UtcNow();
    for (const VideoOffer* offer : kVideoOffers) {
        // `offer->button` is resolved first and `this->*` then turns it into this shop's own
        // button.
        Platform::Button* button = this->*offer->button;
        if (button == nullptr)
            continue;
        // Open from the stored instant on: an offer paid at 10:00 is still closed at 9:59 the next
        // day and open at 10:00.
        const bool open = now >= saved->shopDailyTimer.*offer->next;
        SetButtonText(button, open ? offer->openLabel : "Collected!");
        button->interactable = open;
    }
}

// Only asks for the video. The payment arrives through the handler that Awake registered for this
// kind, so the timer and the label are left alone here.
void ShopUIController::AskForVideo(const VideoOffer& offer) {
    AnalyticsManager::LogEvent(offer.pressed);
    Click();
    // The event and the click have gone out by now; a shop without purchases and videos stops at
    // this point.
    if (!UsesStoreAndVideos())
        return;
    // The pressed button goes along with the request, as the ad side takes it together with the
    // kind of reward.
    if (AdController* ads = AdController::Instance())
        ads->ShowRewardedAdType(offer.kind, this->*offer.button);
}

void ShopUIController::DailyVideoCoinButtonAction() {
    AskForVideo(kDailyCoins);
}

void ShopUIController::DailyVideoGemButtonAction() {
    AskForVideo(kDailyGems);
}

void ShopUIController::FreeHoverboardVideoButtonAction() {
    AskForVideo(kFreeHoverboards);
}

void ShopUIController::FreeToiletpaperVideoButtonAction() {
    AskForVideo(kFreeRolls);
}

// One amount of the pack data's list, doubled by a further video if asked;
// the offer then rests 24 hours.
void ShopUIController::PayDailyGift(const VideoOffer& offer, RewardType type, const char* what) {
    AnalyticsManager::LogEvent(offer.paid);
    const PurchaseData* data = Packs();
    // Any type but CoinPack reads the gem list below, so a third kind of drawn gift would need a
    // branch of its own.
    const std::vector<int>* amounts = nullptr;
    if (data != nullptr)
        amounts = type == RewardType::CoinPack ? &data->dailyVideoCoinData : &data->dailyVideoGemData;
    GameData* saved = Saved();
    // This way out leaves the timer unmoved, so the offer stays open.
    if (amounts == nullptr || amounts->empty() || saved == nullptr) {
        Platform::Log::Error("Shop: no daily gift amounts to draw from");
        return;
    }
    // Each position in the list can be drawn, so an amount listed twice comes up more often.
    const int n = (*amounts)[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(amounts->size())))];
    Platform::Log::Info(n);
    // For n = 100 the text reads "Collect 100 Coins!". The final true lets the popup offer the
    // doubling.
    if (UIManager::instance != nullptr)
        UIManager::instance->DemoGift(type, "Collect " + std::to_string(n) + " " + what + "!", n, true);
    // Counted from the payment, so a video paid at 18:00 reopens the offer at 18:00 the next day.
    // It must be set before the redraw below, which reads this field to close the button.
    saved->shopDailyTimer.*offer.next = Platform::Clock::UtcNow() + Platform::TimeSpan::FromHours(24);
    Save();
    SetFreebiesRewardStatus();
}

// Differs from PayDailyGift in its fixed amount of 3 and in offering no doubling. It reads no pack
// data, so an empty amount list does not stop it.
void ShopUIController::PayFreeItems(const VideoOffer& offer, RewardType type, const char* what) {
    AnalyticsManager::LogEvent(offer.paid);
    Platform::Log::Info(3);
    if (UIManager::instance != nullptr)
        UIManager::instance->DemoGift(type, std::string("Collect 3 ") + what + "!", 3, false);
    if (GameData* saved = Saved())
        saved->shopDailyTimer.*offer.next = Platform::Clock::UtcNow() + Platform::TimeSpan::FromHours(24);
    Save();
    SetFreebiesRewardStatus();
}

// The reward type given here also decides which amount list is drawn from.
void ShopUIController::GiftForDailyCoinVideoSuccess() {
    PayDailyGift(kDailyCoins, RewardType::CoinPack, "Coins");
}

void ShopUIController::GiftForDailyGemVideoSuccess() {
    PayDailyGift(kDailyGems, RewardType::GemPack, "Gems");
}

void ShopUIController::FreeHoverboardVideoAdSuccess() {
    PayFreeItems(kFreeHoverboards, RewardType::HoverBoardPack, "Hoverboard");
}

void ShopUIController::FreeToiletPaperVideoAdSuccess() {
    PayFreeItems(kFreeRolls, RewardType::ToiletPaperRollPack, "Toiletpaper");
}

// --- The Rewards tab: the social pages ---------------------------------------------------------

void ShopUIController::SetSocialRewardStatus() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // Changes claimed pages only: an unclaimed button keeps its own text and stays pressable, and
    // nothing here reopens a claimed one.
    for (const SocialReward* social : kSocialRewards) {
        Platform::Button* button = this->*social->button;
        if (button == nullptr || !(saved->social.*social->claimed))
            continue;
        SetButtonText(button, social->claimedLabel);
        button->interactable = false;
    }
}

// A second answer for a page already claimed (two presses before the first
// answer came) pays nothing: each page pays once.
void ShopUIController::ClaimSocial(const SocialReward& social) {
    GameData* saved = Saved();
    // Tests the saved flag and not the button, because a check started by an earlier press can
    // still answer after the button has gone dead.
    if (saved == nullptr || saved->social.*social.claimed)
        return;
    if (social.reached != nullptr)
        AnalyticsManager::LogEvent(social.reached);
    // Paid whether or not the page could be opened.
    Platform::Application::OpenURL(this->*social.address);
    // Set and saved before the gift is asked for, so an answer that arrives later finds the flag
    // and returns at the test above.
    saved->social.*social.claimed = true;
    Save();
    if (UIManager::instance != nullptr) {
        UIManager::instance->DemoGift(RewardType::CoinPack,
                                      "Collect " + std::to_string(kSocialReward) + " Coins!",
                                      kSocialReward, false);
    }
    SetSocialRewardStatus();
}

// The page's reward once the connection check answers online; offline sends
// the page's own event.
void ShopUIController::ClaimSocialWhenOnline(const SocialReward& social) {
    // Heard at the press; the check's answer may take some time to come.
    Click();
    NetworkManager* network = NetworkManager::instance;
    if (network == nullptr)
        return;
    // The callback keeps a reference to the row across the whole check. That holds because the
    // rows are static objects; a row built as a local would be gone before the answer came.
    StartCoroutine(network->CheckInternetConnection(
        [this, &social](bool online) {
            if (!online) {
                AnalyticsManager::LogEvent(social.noInternet);
                return;
            }
            ClaimSocial(social);
        },
        true));
}

void ShopUIController::FacebookButtonAction() {
    ClaimSocialWhenOnline(kFacebook);
}

void ShopUIController::YoutubeButtonAction() {
    ClaimSocialWhenOnline(kYoutube);
}

// Takes the shop's own probe, so an offline press sends no event and leaves the page unclaimed.
void ShopUIController::TwitterButtonAction() {
    StartCoroutine(CheckInternetConnection([this](bool online) {
        if (online)
            ClaimSocial(kTwitter);
    }));
}

// Same path as Twitter's, with the probe's result also written to the log.
void ShopUIController::InstagramButtonAction() {
    StartCoroutine(CheckInternetConnection([this](bool online) {
        Platform::Log::Info(online);
        if (online)
            ClaimSocial(kInstagram);
    }));
}

// One GET of the probe page. It gives up as the connection check does, so
// that a request left unanswered never holds the button's reward for ever.
Platform::Routine ShopUIController::CheckInternetConnection(std::function<void(bool)> callback) {
    const NetworkManager* network = NetworkManager::instance;
    // The platform's probe address is preferred, and the network manager's is used when that one
    // is empty.
    std::string address = Platform::WebRequest::probeAddress();
    if (address.empty() && network != nullptr)
        address = network->probeAddress;
    // Without a network manager the probe still runs, with a limit of 5 s.
    const float timeout = network != nullptr ? network->probeTimeout : 5.0f;
    const std::shared_ptr<const Platform::WebRequest::Operation> request =
        Platform::WebRequest::Get(address, timeout);
    // A deadline of its own beside the request's timeout: started at time 100 with 5 s, the loop
    // ends at about 105 even if the request never reports being done. Each pass gives up one
    // frame, so the game keeps running.
    const double giveUpAt = Platform::Time::timeAsDouble() + timeout;
    while (!request->isDone() && Platform::Time::timeAsDouble() < giveUpAt)
        co_await Platform::NextFrame();
    // Tested again because the loop may have ended on the deadline; an unfinished request counts
    // as offline even while its error is still empty.
    const bool online = request->isDone() && request->error().empty();
    // Taken by value, so the function lives in the coroutine across the waits, after the button
    // action that passed it has returned. An empty one is skipped.
    if (callback)
        callback(online);
}

}  // namespace Vellicor
