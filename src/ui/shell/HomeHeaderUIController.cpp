/*
 * Writes the saved counters into the header's labels and opens the shop at the tab that fits the
 * shortcut pressed. Nothing is polled: the labels change when RefreshHomeHeaderUI runs, first from
 * Start and later when other code asks for it. The shortcuts are wired in Awake, then unwired and
 * wired again from outside as panels open and close.
 */
#include "ui/shell/HomeHeaderUIController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/MinifyNumber.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/screens/ShopUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void Show(Platform::Text* label, int value, MinifyType style) {
    if (label != nullptr)
        label->text = MinifyNumber::Minify(value, style);
}

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

}  // namespace

void HomeHeaderUIController::Awake() {
    if (instance == nullptr)
        instance = this;
    AddCoinGemHoverRollButtonListener();
}

void HomeHeaderUIController::Start() {
    RefreshHomeHeaderUI();
}

void HomeHeaderUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void HomeHeaderUIController::RefreshHomeHeaderUI() {
    // Without a save the labels keep the text they have.
    if (GameDataManager::instance == nullptr)
        return;
    const GameData& saved = GameDataManager::instance->gameData;
    Show(totalCoinCountText, saved.resource.totalCoins, MinifyType::Three_Two);
    Show(totalGemCountText, saved.resource.totalGems, MinifyType::One_One);
    Show(highScoreText, saved.score.highestScore, MinifyType::Three_Two);
    Show(totalHoverboardText, saved.resource.totalHoverboards, MinifyType::One_One);
    Show(totalToiletPaperText, saved.resource.totalToiletPaperRolls, MinifyType::One_One);
}

// Adds without looking for an earlier listener: two calls with no removal between them would make
// one press log and open the shop twice.
void HomeHeaderUIController::AddCoinGemHoverRollButtonListener() {
    if (coinGemShopButton != nullptr) {
        coinGemShopButton->onClick.Add(this, &HomeHeaderUIController::CoinGemShopButtonPressed);
        coinGemShopButton->interactable = true;
    }
    if (hoverboardToiletPaperShopButton != nullptr) {
        hoverboardToiletPaperShopButton->onClick.Add(
            this, &HomeHeaderUIController::HoverboardPaperShopButtonPressed);
        hoverboardToiletPaperShopButton->interactable = true;
    }
}

void HomeHeaderUIController::RemoveCoinGemHoverRollButtonListener() {
    for (Platform::Button* shortcut : {coinGemShopButton, hoverboardToiletPaperShopButton}) {
        if (shortcut != nullptr) {
            // Drops every listener on the button, not only this class's own; the add above
            // restores just the one.
            shortcut->onClick.RemoveAll();
            shortcut->interactable = false;
        }
    }
}

void HomeHeaderUIController::CoinGemShopButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Home_Header_Coin_Gem");
    Click();
    UIManager::instance->ShopButtonPressed(false);
    // Looked up only after the shop has been opened, so that a shop which registers itself on its
    // first showing is found too.
    if (ShopUIController* shop = ShopUIController::instance)
        shop->StoreButtonAction(false);
}

void HomeHeaderUIController::HoverboardPaperShopButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Home_Header_Hover_Paper");
    Click();
    UIManager::instance->ShopButtonPressed(false);
    if (ShopUIController* shop = ShopUIController::instance)
        shop->BoostsButtonAction(false);
}

}  // namespace Vellicor
