#pragma once

namespace Vellicor {

// The screen context that routes gift popups, purchase results and popup closing.
enum class UIPopupState : int {
    Unset = -1,
    HoverboardPopup = 0,
    ToiletpaperPopup = 1,
    GameEndPanelPopup = 2,
    MainMenuPopup = 3,
    DoubleCoin = 4,
    MissionPopupCoin = 5,
    MissionPopupGem = 6,
    WordAutoRewardCollectPopup = 7,
    LevelReward3X = 8,
    MainMenuDailyReward = 9,
    MainMenuAchievement = 10,
    MainMenuSpinner = 11,
};

}  // namespace Vellicor
