/*
 * Decides whether a free spin is due, hands a won slot to the gift popup and finds pictures for
 * reward types. Awake loads whatever data the scene left unset and then compares the saved next
 * spin time with the UTC clock. That check needs GameDataManager to exist already; without it the
 * spin fields stay as they were. GiveSpinGift works from the slot number alone and doesn't consult
 * the free spin flag.
 */
#include "progress/DailySpinManager.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "progress/GameDataManager.h"
#include "runner/InputManager.h"
#include "ui/screens/SpinUIController.h"
#include "ui/shell/Icons.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Each suffix starts with a space because it is joined straight after the amount; other types add
// nothing.
const char* SuffixOf(RewardType type) {
    switch (type) {
        case RewardType::CoinPack: return " Coins!";
        case RewardType::GemPack: return " Gems!";
        case RewardType::HoverBoardPack: return " Hoverboards!";
        case RewardType::ToiletPaperRollPack: return " Toiletpapers!";
        default: return "";
    }
}

}  // namespace

void DailySpinManager::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptableSpinnerData)
        scriptableSpinnerData = Platform::Resources::Load<SpinnerData>(SpinnerData::kPath);
    if (!scriptableRewardTypeIcons) {
        scriptableRewardTypeIcons =
            Platform::Resources::Load<RewardTypeIcons>(RewardTypeIcons::kPath);
    }
    CheckFreeSpinAvaiable();
}

void DailySpinManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void DailySpinManager::CheckFreeSpinAvaiable() {
    if (GameDataManager::instance == nullptr)
        return;
    const GameData& saved = GameDataManager::instance->gameData;
    const Platform::DateTime now = Platform::Clock::UtcNow();
    // Seconds until the next free spin: 60 when it is a minute away, zero or negative once it is
    // due.
    timeLeft = static_cast<float>((saved.nextDailySpinTime - now).TotalSeconds());
    // The exact moment counts as due. The video ad amount is copied only in this branch, so
    // otherwise it keeps its earlier value.
    if (now >= saved.nextDailySpinTime) {
        freeSpinAvailable = true;
        freeSpinByVideoAd = saved.freeAdSpinAmount;
    } else {
        freeSpinAvailable = false;
    }
}

void DailySpinManager::GiveSpinGift(int itemNumber) {
    const std::vector<Spin>* slots = scriptableSpinnerData ? scriptableSpinnerData->Slots() : nullptr;
    // Slots count from 0, so with eight of them 0 to 7 are accepted and 8 is logged and dropped.
    if (slots == nullptr || itemNumber < 0 || itemNumber >= static_cast<int>(slots->size())) {
        Platform::Log::Error("Prize wheel: no slot ", itemNumber, " to pay");
        return;
    }
    const Spin& slot = (*slots)[static_cast<std::size_t>(itemNumber)];
    // A CoinPack slot of 50 gives the text "Collect 50 Coins!".
    if (UIManager* ui = UIManager::instance) {
        ui->DemoGift(slot.rewardType,
                     "Collect " + std::to_string(slot.rewardAmount_Int) + SuffixOf(slot.rewardType),
                     slot.rewardAmount_Int, true);
    }
    if (SpinUIController* popup = SpinUIController::instance) {
        popup->ShowSpinCloseButton();
        popup->InitializeRewardDate();
        if (SelectedUIControlller::AmazonTvChecker())
            InputManager::SubscribeSingleMethodToBackButton(popup,
                                                            &SpinUIController::SpinCloseButtonAction);
    }
}

const char* DailySpinManager::RewardTypeIcon(RewardType type) {
    std::shared_ptr<const RewardTypeIcons> icons =
        instance != nullptr ? instance->scriptableRewardTypeIcons : nullptr;
    // Covers both a missing manager and one whose icons are null.
    if (icons == nullptr)
        icons = Platform::Resources::Load<RewardTypeIcons>(RewardTypeIcons::kPath);
    if (icons != nullptr) {
        if (const std::string* sprite = icons->SpriteOf(type))
            return sprite->c_str();
    }
    Platform::Log::Error("No icon for reward type ", Platform::NameOf(type),
                         "; a placeholder shows");
    return Icons::kPlaceholder;
}

}  // namespace Vellicor
