#include "ui/screens/ShopUIController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/MinifyNumber.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "runner/InputManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/PurchaseManager.h"
#include "ui/screens/PackPrices.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

using Grant = PurchaseManager::Grant;

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

const PurchaseData* Packs() {
    return ShopManager::instance != nullptr ? ShopManager::instance->scriptablePurchaseData.get()
                                            : nullptr;
}

// Binds each button of `buttons` to `action` with its index, captured per button.
template <class Action>
void BindByIndex(const std::vector<Platform::Button*>& buttons, Action action) {
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        if (buttons[j] != nullptr) {
            const int number = static_cast<int>(j);
            buttons[j]->onClick.Add([action, number] { action(number); });
        }
    }
}

void SwitchOnOneAtRandom(const std::vector<Platform::GameObject*>& ribbons) {
    if (ribbons.empty())
        return;
    Platform::GameObject* chosen =
        ribbons[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(ribbons.size())))];
    if (chosen != nullptr)
        chosen->SetActive(true);
}

std::string Amount(int amount) {
    return MinifyNumber::Minify(amount, MinifyType::Three_Two);
}

template <class T, std::size_t N>
const T* At(const std::array<T, N>& ids, int i) {
    return i >= 0 && i < static_cast<int>(N) ? &ids[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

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
    if (instance == nullptr)
        instance = this;
    if (storeButton != nullptr)
        storeButton->onClick.Add([this] { StoreButtonAction(true); });
    if (boostsButton != nullptr)
        boostsButton->onClick.Add([this] { BoostsButtonAction(true); });
    if (rewardsButton != nullptr)
        rewardsButton->onClick.Add([this] { RewardsButtonAction(true); });
    BindByIndex(coinPackButton, [this](int j) { CoinPackButtonAction(j); });
    BindByIndex(gemPackButton, [this](int j) { GemPackButtonAction(j); });
    BindByIndex(bundlePackButton, [this](int j) { BundlePackButtonAction(j); });
    SwitchOnOneAtRandom(coinRibbon);
    SwitchOnOneAtRandom(gemRibbon);
    // The Boosts and Rewards buttons are bound here once they exist.

    // The store's results of the packs bought from the menu (bundles from anywhere).
    PurchaseManager::SetGrantHandler(Grant::CoinPackInShop, this,
                                     [this](int pack) { CoinPackPurchaseSuccess(pack); });
    PurchaseManager::SetGrantHandler(Grant::GemPackInShop, this,
                                     [this](int pack) { GemPackPurchaseSuccess(pack); });
    PurchaseManager::SetGrantHandler(Grant::BundlePack, this,
                                     [this](int pack) { BundlePackPurchaseSuccess(pack); });
}

void ShopUIController::OnEnable() {
    StoreButtonAction(false);
    SetCurrentStoreValueStatus();
    // The boosts' and rewards' states are written here once the tabs hold them:
    // SetCurrentBoostCountStatus(), SetCurrentBoostUpgradeStatus(),
    // SetFreebiesRewardStatus(), SetSocialRewardStatus().
    if (SelectedUIControlller::AmazonTvChecker() && UIManager::instance != nullptr)
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
}

void ShopUIController::OnDestroy() {
    for (const Grant grant : {Grant::CoinPackInShop, Grant::GemPackInShop, Grant::BundlePack})
        PurchaseManager::ClearGrantHandler(grant, this);
    if (instance == this)
        instance = nullptr;
}

// --- The tabs -------------------------------------------------------------------------

void ShopUIController::ShowTab(Platform::GameObject* shown, Platform::ScrollRect* list,
                               Platform::Button* selected) {
    for (Platform::GameObject* tab : {storePanel, boostsPanel, rewardsPanel}) {
        if (tab != nullptr)
            tab->SetActive(tab == shown);
    }
    if (list != nullptr)
        list->SetVerticalNormalizedPosition(1.0f);
    // The selection goes to the tab's first control once the TV focus is built:
    // SelectedUIControlller::UpdatedSelectionToEventSystem(its first control).
    for (Platform::Button* tab : {storeButton, boostsButton, rewardsButton}) {
        if (tab != nullptr && tab->image() != nullptr)
            tab->image()->color = tab == selected ? tabSelectedColor : tabColor;
    }
}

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
    const PurchaseData* data = Packs();
    if (data == nullptr)
        return;
    for (std::size_t i = 0; i < data->coinsData.size(); ++i) {
        const CoinData& pack = data->coinsData[i];
        if (i < coinPackCountText.size())
            SetText(coinPackCountText[i], Amount(pack.coinAmount) + " Coins");
        if (i < coinPackButton.size() && i < coinPackPriceText.size())
            SetButtonText(coinPackButton[i], PackPriceText(coinPackPriceText[i], pack.coinPrice));
    }
    for (std::size_t i = 0; i < data->gemsData.size(); ++i) {
        const GemData& pack = data->gemsData[i];
        if (i < gemPackCountText.size())
            SetText(gemPackCountText[i], Amount(pack.gemAmount) + " Gems");
        if (i < gemPackButton.size() && i < gemPackPriceText.size())
            SetButtonText(gemPackButton[i], PackPriceText(gemPackPriceText[i], pack.gemPrice));
    }
    for (std::size_t i = 0; i < data->bundlesData.size(); ++i) {
        const BundleData& pack = data->bundlesData[i];
        if (i < bundlePackCountText.size()) {
            SetText(bundlePackCountText[i], Amount(pack.coinAmount) + " Coins\n" +
                                                Amount(pack.gemAmount) + " Gems\n" +
                                                Amount(pack.hoverboardAmount) + " Hoverboards\n" +
                                                Amount(pack.toiletPaperAmount) + " Toilet Papers");
        }
        if (i < bundlePackButton.size() && i < bundlePackPriceText.size()) {
            SetButtonText(bundlePackButton[i],
                          PackPriceText(bundlePackPriceText[i], pack.bundlePrice));
        }
    }
}

void ShopUIController::CoinPackButtonAction(int buttonNumber) {
    Platform::Log::Info(buttonNumber);
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Coin_" + std::to_string(buttonNumber));
    Click();
    const std::string* id = At(coinPackPriceText, buttonNumber);
    if (PurchaseManager::instance != nullptr && id != nullptr)
        PurchaseManager::instance->Purchase_CoinPack(*id, buttonNumber);
}

void ShopUIController::GemPackButtonAction(int buttonNumber) {
    Platform::Log::Info(buttonNumber);
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Gem_" + std::to_string(buttonNumber));
    Click();
    const std::string* id = At(gemPackPriceText, buttonNumber);
    if (PurchaseManager::instance != nullptr && id != nullptr)
        PurchaseManager::instance->Purchase_GemPack(*id, buttonNumber);
}

void ShopUIController::BundlePackButtonAction(int buttonNumber) {
    Platform::Log::Info(buttonNumber);
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Bundle_" +
                               std::to_string(buttonNumber));
    Click();
    const std::string* id = At(bundlePackPriceText, buttonNumber);
    if (PurchaseManager::instance != nullptr && id != nullptr)
        PurchaseManager::instance->Purchase_BundlePack(*id, buttonNumber);
}

// The gifts are the pack data's amounts; Collect credits and saves each.
void ShopUIController::CoinPackPurchaseSuccess(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_Store_Coin_" + std::to_string(buttonNumber) +
                               "_Success");
    PurchaseManager::GrantCoinPack(buttonNumber);
}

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

}  // namespace Vellicor
