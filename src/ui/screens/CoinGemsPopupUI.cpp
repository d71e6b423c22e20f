/*
 * Shows coin or gem packs according to the current popup state and passes presses on to the
 * purchase service. The pack number is the thread through it: it indexes the buttons, count labels
 * and product ids, travels with the purchase request, and is what the grant handlers set in Awake
 * receive when a purchase succeeds. Opening reads the state to choose the packs, and closing reads
 * it again to choose what to show next, so the state has to stay unchanged while the popup is
 * open.
 */
#include "ui/screens/CoinGemsPopupUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/MinifyNumber.h"
#include "progress/PurchaseData.h"
#include "progress/ShopManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/PurchaseManager.h"
#include "ui/screens/PackPrices.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

// The pack data is borrowed from the ShopManager, which keeps it alive. Null when there is no
// manager or it has no data; the rows are then left untouched.
const PurchaseData* Packs() {
    return ShopManager::instance != nullptr ? ShopManager::instance->scriptablePurchaseData.get()
                                            : nullptr;
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

}  // namespace

// The position in each array is the pack number the buttons send, counted from 0 while the ids
// count from 1: button 0 asks for coinPack001, button 5 for coinPack006. Reordering an array would
// sell a different pack from the one pressed.
CoinGemsPopupUI::CoinGemsPopupUI()
    : coinPackPriceText{PurchaseManager::coinPack001, PurchaseManager::coinPack002,
                        PurchaseManager::coinPack003, PurchaseManager::coinPack004,
                        PurchaseManager::coinPack005, PurchaseManager::coinPack006},
      gemPackPriceText{PurchaseManager::gemPack001, PurchaseManager::gemPack002,
                       PurchaseManager::gemPack003, PurchaseManager::gemPack004,
                       PurchaseManager::gemPack005, PurchaseManager::gemPack006} {}

void CoinGemsPopupUI::Awake() {
    // The first popup to wake keeps the instance; a later one does not replace it.
    if (instance == nullptr)
        instance = this;
    // The store's results of the packs bought in a run or a mission popup.
    PurchaseManager::SetGrantHandler(PurchaseManager::Grant::CoinPackInGame, this,
                                     [this](int pack) { CoinPackPurchaseSuccessInGame(pack); });
    PurchaseManager::SetGrantHandler(PurchaseManager::Grant::GemPackInGame, this,
                                     [this](int pack) { GemPackPurchaseSuccessInGame(pack); });
}

// The handlers capture this, so they are cleared here, each under the grant and owner it was set
// with. The instance is released only by the popup that holds it, so destroying a second one does
// not unset the first.
void CoinGemsPopupUI::OnDestroy() {
    PurchaseManager::ClearGrantHandler(PurchaseManager::Grant::CoinPackInGame, this);
    PurchaseManager::ClearGrantHandler(PurchaseManager::Grant::GemPackInGame, this);
    if (instance == this)
        instance = nullptr;
}

void CoinGemsPopupUI::OnEnable() {
    RefreshCoinGemCount();
    // Without a UIManager the state counts as Unset and falls to the default case.
    const UIPopupState state =
        UIManager::instance != nullptr ? UIManager::instance->uIPopupState : UIPopupState::Unset;
    switch (state) {
        case UIPopupState::HoverboardPopup:
        case UIPopupState::ToiletpaperPopup:
        case UIPopupState::MissionPopupCoin:
            // One pack group is shown and the other hidden each time, because the popup is reused
            // and may still show the group from its last opening.
            SetShown(coinPack, true);
            SetShown(gemPack, false);
            RefreshCoinValues();
            break;
        case UIPopupState::GameEndPanelPopup:
        case UIPopupState::MissionPopupGem:
            SetShown(gemPack, true);
            SetShown(coinPack, false);
            RefreshGemValues();
            break;
        // In other states neither group is switched or refilled, so the popup keeps whatever it
        // showed before; only the wallet is fresh.
        default:
            break;
    }
}

void CoinGemsPopupUI::Start() {
    for (std::size_t i = 0; i < coinPackButton.size(); ++i) {
        // An empty slot is skipped but still counted, so the buttons after it keep their pack
        // numbers.
        if (Platform::Button* button = coinPackButton[i]) {
            // A copy made for the listener: each button then keeps its own number as a plain int,
            // the type the action takes.
            const int number = static_cast<int>(i);
            button->onClick.Add([this, number] { CoinPackButtonAction(number); });
        }
    }
    for (std::size_t i = 0; i < gemPackButton.size(); ++i) {
        if (Platform::Button* button = gemPackButton[i]) {
            const int number = static_cast<int>(i);
            button->onClick.Add([this, number] { GemPackButtonAction(number); });
        }
    }
    if (closeButton != nullptr)
        closeButton->onClick.Add(this, &CoinGemsPopupUI::CloseButtonPressed);
}

void CoinGemsPopupUI::OnDisable() {
    HomeHeaderUIController::Refresh();
}

void CoinGemsPopupUI::RefreshCoinGemCount() {
    if (GameDataManager::instance == nullptr)
        return;
    // Only a view of the saved wallet, formatted the same way as in the boost offers. It is read
    // at opening, so a later credit needs another call to appear.
    const Resource& wallet = GameDataManager::instance->gameData.resource;
    SetText(coinCount, MinifyNumber::Minify(wallet.totalCoins, MinifyType::Three_Two));
    SetText(gemCount, MinifyNumber::Minify(wallet.totalGems, MinifyType::One_One));
}

// A pack the data lacks leaves its row as the template made it.
void CoinGemsPopupUI::RefreshCoinValues() {
    const PurchaseData* data = Packs();
    if (data == nullptr)
        return;
    // Runs over the packs in the data, not over the buttons, so the data decides how many rows are
    // filled.
    for (std::size_t i = 0; i < data->coinsData.size(); ++i) {
        const CoinData& pack = data->coinsData[i];
        // The same i picks the pack's count label, button and product id, so the lists must all be
        // in pack order.
        ShowPackRow(i, coinPackCountText, coinPackButton, coinPackPriceText,
                    PackAmountText(pack.coinAmount, "Coins"), pack.coinPrice);
    }
}

void CoinGemsPopupUI::RefreshGemValues() {
    const PurchaseData* data = Packs();
    if (data == nullptr)
        return;
    for (std::size_t i = 0; i < data->gemsData.size(); ++i) {
        const GemData& pack = data->gemsData[i];
        ShowPackRow(i, gemPackCountText, gemPackButton, gemPackPriceText,
                    PackAmountText(pack.gemAmount, "Gems"), pack.gemPrice);
    }
}

void CoinGemsPopupUI::CoinPackButtonAction(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_PopUp_Coin_" + std::to_string(buttonNumber));
    Click();
    // The press is logged and clicks in any case; the purchase has more conditions. The button
    // list can be longer than the six product ids, so the range check keeps a button number 6 from
    // reading past the array. CoinGemsPopupUI1 stops here through RequestsPurchases.
    if (RequestsPurchases() && PurchaseManager::instance != nullptr && buttonNumber >= 0 &&
        buttonNumber < static_cast<int>(coinPackPriceText.size())) {
        PurchaseManager::instance->Purchase_CoinPack(
            coinPackPriceText[static_cast<std::size_t>(buttonNumber)], buttonNumber);
    }
}

void CoinGemsPopupUI::GemPackButtonAction(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_PopUp_Gem_" + std::to_string(buttonNumber));
    Click();
    // The same conditions as for coins, checked against the gem ids.
    if (RequestsPurchases() && PurchaseManager::instance != nullptr && buttonNumber >= 0 &&
        buttonNumber < static_cast<int>(gemPackPriceText.size())) {
        // Product id and pack number are passed together and must belong to the same pack: the id
        // names the product, the number its place in the lists.
        PurchaseManager::instance->Purchase_GemPack(
            gemPackPriceText[static_cast<std::size_t>(buttonNumber)], buttonNumber);
    }
}

// Credited and saved when the player collects the gift.
void CoinGemsPopupUI::CoinPackPurchaseSuccessInGame(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_PopUp_Coin_" + std::to_string(buttonNumber) +
                               "_Success");
    PurchaseManager::GrantCoinPack(buttonNumber);
}

// Reached through the GemPackInGame handler, not from the button: the press is logged on the
// click, the success only here.
void CoinGemsPopupUI::GemPackPurchaseSuccessInGame(int buttonNumber) {
    AnalyticsManager::LogEvent("Button_Pressed____Shop_PopUp_Gem_" + std::to_string(buttonNumber) +
                               "_Success");
    PurchaseManager::GrantGemPack(buttonNumber);
}

void CoinGemsPopupUI::CloseButtonPressed() {
    if (UIManager* ui = UIManager::instance) {
        // Each case brings back the screen that gave way to this popup. For a boost offer, being
        // shown again runs its OnEnable, which redraws the wallet with any coins gained meanwhile.
        // The mission states open nothing here.
        switch (ui->uIPopupState) {
            case UIPopupState::GameEndPanelPopup:
                SetShown(ui->GameEndPanelHeader, true);
                break;
            case UIPopupState::ToiletpaperPopup:
                SetShown(ui->ToiletpaperPopup, true);
                break;
            case UIPopupState::HoverboardPopup:
                SetShown(ui->HoverboardPopup, true);
                break;
            default:
                break;
        }
    }
    // Outside the check for the UIManager, so the popup closes even without one. Hiding it runs
    // OnDisable and with it the header refresh.
    gameObject()->SetActive(false);
}

}  // namespace Vellicor
