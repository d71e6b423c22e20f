#pragma once

namespace Vellicor {

// The kind a rewarded video is asked for, which decides who is paid when it
// has been watched.
enum class AdRewards : int {
    Unset = -1,
    Revive = 0,
    Coin = 1,
    Hoverboard = 2,
    Toiletpaper = 3,
    DailyFreeCoin = 4,
    DailyFreeGem = 5,
    HoverBoardFreebies = 6,
    ToiletPaperFreebies = 7,
    ContinueDailyReward = 8,
    SpinFree = 9,
    Free2X = 10,
    LevelReward3X = 11,
    ContinueRun = 12,
};

}  // namespace Vellicor
