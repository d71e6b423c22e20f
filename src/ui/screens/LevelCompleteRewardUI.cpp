/*
 * Grants a small bonus as soon as the view appears, then offers a larger one of the same kind for
 * a video. OnEnable picks the kind and keeps it in rewardType, which the later video reward reads.
 * The button only requests the video; the handler registered in Awake queues the gift.
 */
#include "ui/screens/LevelCompleteRewardUI.h"

#include <optional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/DailySpinManager.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void LevelCompleteRewardUI::Awake() {
    if (reward3XButton != nullptr)
        reward3XButton->onClick.Add(this, &LevelCompleteRewardUI::Reward3XButtonAction);
    AdController::SetRewardHandler(AdRewards::LevelReward3X, this, [this] { GiftForReward3X(); });
}

// Withdraws the handler, whose lambda holds this component's pointer.
void LevelCompleteRewardUI::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::LevelReward3X, this);
}

// The saved level is already the next level's.
void LevelCompleteRewardUI::OnEnable() {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr)
        return;
    GameData& saved = data->gameData;
    // Completing level 9 leaves 10 saved, and 10 % 10 is 0, so that showing gives a gem.
    if (saved.levelData.currentLevel % 10 == 0) {
        rewardType = RewardType::GemPack;
    } else {
        rewardType = Platform::Random::Range(0, 2) == 1 ? RewardType::ToiletPaperRollPack
                                                        : RewardType::HoverBoardPack;
    }
    SetText(rewardCountText, "Free 1");
    // The prize wheel's manager holds the reward icons.
    if (rewardIcon != nullptr)
        rewardIcon->sprite = DailySpinManager::RewardTypeIcon(rewardType);
    // A kind that maps to no currency credits nothing here.
    if (const std::optional<Currency> currency = CurrencyOf(rewardType))
        Ledger::Change(*currency, 1, LedgerReason::LevelReward);
    // Saved after the credit, so the item is part of what is written.
    data->SaveGameData();
    SetButtonShown(reward3XButton, !SelectedUIControlller::AmazonTvChecker());
}

void LevelCompleteRewardUI::Reward3XButtonAction() {
    AnalyticsManager::LogEvent("Button_Pressed____Level_Status_Reward3X");
    if (UIManager::instance != nullptr)
        UIManager::instance->uIPopupState = UIPopupState::LevelReward3X;
    if (AdController* ads = AdController::Instance())
        ads->ShowRewardedAdType(AdRewards::LevelReward3X, reward3XButton);
}

// The three are credited when the gift is collected.
void LevelCompleteRewardUI::GiftForReward3X() {
    AnalyticsManager::LogEvent("Button_Pressed____Level_Status_DoubleCoin_Success");
    if (UIManager::instance != nullptr) {
        // Uses the kind chosen at this showing, so a collected gift brings the total to 1 + 3 = 4
        // of one item.
        UIManager::instance->DemoGift(
            rewardType, "Collect 3 " + std::string(Platform::NameOf(rewardType)) + "!", 3, false);
    }
    // Allows one video reward per showing; the next OnEnable decides afresh whether the button
    // appears.
    SetButtonShown(reward3XButton, false);
}

}  // namespace Vellicor
