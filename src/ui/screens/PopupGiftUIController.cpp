#include "ui/screens/PopupGiftUIController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/WordManager.h"
#include "services/AdController.h"
#include "services/AudioManager.h"
#include "ui/screens/CoinGemsPopupUI.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

PendingGift* PendingEntry(GameData& saved, int id) {
    const auto found = std::find_if(saved.pendingGifts.begin(), saved.pendingGifts.end(),
                                    [id](const PendingGift& gift) { return gift.id == id; });
    return found != saved.pendingGifts.end() ? &*found : nullptr;
}

}  // namespace

// When the popup first shows: at once for the head of the queue, later for one
// that waited.
void PopupGiftUIController::Start() {
    if (collectButton != nullptr)
        collectButton->onClick.Add(this, &PopupGiftUIController::CollectButtonAction);
    if (collect2XButton == nullptr)
        return;
    const bool offered = doubleOptionEnabled && !SelectedUIControlller::AmazonTvChecker();
    collect2XButton->gameObject()->SetActive(offered);
    if (offered)
        collect2XButton->onClick.Add(this, &PopupGiftUIController::Collect2XButtonAction);
}

// The ad policy gives the double button back once it has asked for the video
// (shown or not); Collect comes back with it. While a video plays, the ad
// blocker lies over both.
void PopupGiftUIController::Update() {
    if (!waitingForVideo_ || collected_ || collect2XButton == nullptr ||
        !collect2XButton->interactable)
        return;
    waitingForVideo_ = false;
    if (collectButton != nullptr)
        collectButton->interactable = true;
}

void PopupGiftUIController::CollectButtonAction() {
    if (collected_)
        return;
    collected_ = true;
    for (Platform::Button* button : {collectButton, collect2XButton}) {
        if (button != nullptr)
            button->interactable = false;
    }
    Click();
    if (GameDataManager* data = GameDataManager::instance) {
        GameData& saved = data->gameData;
        // Cards and the unknown credit nothing.
        if (const std::optional<Currency> currency = CurrencyOf(rewardType))
            Ledger::Change(*currency, giftAmount, creditReason);
        std::erase_if(saved.pendingGifts,
                      [this](const PendingGift& gift) { return gift.id == pendingId; });
        data->SaveGameData();
    }
    HomeHeaderUIController::Refresh();
    if (giftPopUpAnim != nullptr)
        giftPopUpAnim->Play("GiftPopup-anim-rev");
    StartCoroutine(DelayGiftPopupButton());
}

void PopupGiftUIController::Collect2XButtonAction() {
    if (collected_)
        return;
    Click();
    waitingForVideo_ = true;
    if (collectButton != nullptr)
        collectButton->interactable = false;
    if (AdController* ads = AdController::Instance()) {
        ads->ShowRewardedAdType(AdRewards::Free2X, collect2XButton);
    } else if (collectButton != nullptr) {
        waitingForVideo_ = false;
        collectButton->interactable = true;
    }
}

// Nothing is credited or saved here; a later save keeps the doubled gift.
void PopupGiftUIController::GiftFor2XVideoItem() {
    if (collect2XButton != nullptr)
        collect2XButton->gameObject()->SetActive(false);
    giftAmount *= 2;
    const std::string text =
        std::to_string(giftAmount) + " " + std::string(Platform::NameOf(rewardType)) + "!";
    if (giftText != nullptr)
        giftText->text = text;
    if (GameDataManager::instance != nullptr) {
        if (PendingGift* entry = PendingEntry(GameDataManager::instance->gameData, pendingId)) {
            entry->giftAmount = giftAmount;
            entry->giftText = text;
            entry->doubleOption = false;
        }
    }
    if (!collected_ && collectButton != nullptr)
        collectButton->interactable = true;
    waitingForVideo_ = false;
}

Platform::Routine PopupGiftUIController::DelayGiftPopupButton() {
    co_await Platform::Seconds(1.0f);
    UIManager* ui = UIManager::instance;
    if (ui == nullptr)
        co_return;
    switch (ui->uIPopupState) {
        case UIPopupState::HoverboardPopup:
        case UIPopupState::ToiletpaperPopup:
        case UIPopupState::GameEndPanelPopup:
            // The coin and gem popup's totals follow what was collected.
            if (ui->CoinGemPopup != nullptr) {
                if (auto* popup = ui->CoinGemPopup->GetComponent<CoinGemsPopupUI>())
                    popup->RefreshCoinGemCount();
            }
            break;
        case UIPopupState::WordAutoRewardCollectPopup:
            // The end-of-run screen that waited for the word's gift comes next.
            if (WordManager::instance != nullptr && WordManager::instance->levelStatusActivatorCallback)
                WordManager::instance->levelStatusActivatorCallback();
            break;
        case UIPopupState::MainMenuDailyReward:
        case UIPopupState::MainMenuAchievement:
            ui->uIPopupState = UIPopupState::MainMenuPopup;
            ui->HomeButtonPressed(false);
            break;
        case UIPopupState::MainMenuSpinner:
            ui->uIPopupState = UIPopupState::MainMenuPopup;
            break;
        default:
            break;
    }
    ui->RemoveGiftItem(this);
    // Set while another gift waits, so that the back key never acts behind it.
    ui->hasPopedUpGift = !ui->giftItems.empty();
    Platform::Destroy(gameObject());
}

}  // namespace Vellicor
