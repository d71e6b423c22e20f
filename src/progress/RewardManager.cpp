/*
 * Runs the daily reward calendar on top of the saved game data. `Start` makes a
 * `DailyRewardsTime`, which turns the time since the first gift into a day index, compares it with
 * the last unlocked day and calls back into the manager to unlock, mark missed or start over. The
 * day states, the last day and the start time live in the save, so each change is followed by a
 * write. Collecting a day hands coins or gems to a gift popup, while the subscription calendar at
 * the end pays through the ledger.
 */
#include "progress/RewardManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "progress/DailyClock.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Null while no data manager exists, so callers test it before use. The pointer leads into the
// manager's own data: writes through it change the live game data and reach storage only with
// `Save`.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

void Save() {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
}

Platform::TimeSpan Hours(double hours) {
    return Platform::TimeSpan::FromHours(hours);
}

}  // namespace

// --- One evaluation ------------------------------------------------------------------

void DailyRewardsTime::InitializeRewardDate() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // This one reading serves the whole evaluation, so the day index and the 24 and 48 hour limits
    // cannot disagree. It has to be set before `CheckWhichDayItIs` is called.
    now = Platform::Clock::UtcNow();
    if (NeverSet(saved->firstDailyGiftTime)) {
        saved->firstDailyGiftTime = now;
        Save();
        // The start was just set to `now`, so this unlocks day 0.
        manager_.UnlockDailyReward(CheckWhichDayItIs());
    } else {
        CheckNextDayEligibleReward();
    }
}

int DailyRewardsTime::CheckWhichDayItIs() {
    const GameData* saved = Saved();
    // The index follows the stored `now`, not the clock at the time of the call, and is not capped
    // at the calendar's length.
    checkDay = saved != nullptr ? WholeDaysSince(saved->firstDailyGiftTime, now) : 0;
    return checkDay;
}

void DailyRewardsTime::CheckNextDayEligibleReward() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    const int d = CheckWhichDayItIs();
    const int last = saved->lastDailyReward;
    // A clock set back to before the first start also lands here and changes nothing.
    if (now < saved->firstDailyGiftTime + Hours(24)) {
        Platform::Log::Info("Its same reward day!");
    } else if (now < saved->firstDailyGiftTime + Hours(48)) {
        manager_.currentDay = d;
        // A collected second day stays collected: unlocking it again would pay
        // it at every launch until the third day.
        if (manager_.GetDailyRewardStatus(d) != RewardDayType::Collected)
            manager_.UnlockDailyReward(d);
    } else {
        Platform::Log::Info("He Missed The next day!");
        // Set before the branches because `MissedDailyReward` reads it as today's index.
        manager_.currentDay = d;
        Platform::Log::Info(d);
        // With a last unlocked day of 2, today being day 3 unlocks it, day 4 means day 3 was
        // skipped, day 5 starts over, and day 2 leaves everything as it is.
        if (d == last + 1) {
            manager_.UnlockDailyReward(d);
        } else if (d == last + 2 && !SelectedUIControlller::AmazonTvChecker()) {
            manager_.MissedDailyReward();
        } else if (d <= last) {
            // Today is unlocked already (or was collected).
        } else {
            Platform::Log::Info("reset first day");
            ResetToFirstDay();
        }
    }
}

void DailyRewardsTime::ResetToFirstDay() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    saved->lastDailyReward = 0;
    Save();
    manager_.currentDay = 0;
    // Moving the start to `now` is what makes the day computed below come out as 0. The states are
    // locked before that unlock, since filling them afterwards would wipe it.
    saved->firstDailyGiftTime = now;
    std::fill(saved->rewardDayProgress.begin(), saved->rewardDayProgress.end(),
              RewardDayType::Locked);
    Save();
    manager_.UnlockDailyReward(CheckWhichDayItIs());
}

// --- The calendar ---------------------------------------------------------------------

void RewardManager::Awake() {
    // The first manager to wake keeps the role, and assets that were already assigned are not
    // loaded again.
    if (instance == nullptr)
        instance = this;
    if (!scriptableDailyRewards)
        scriptableDailyRewards = Platform::Resources::Load<DailyRewards>(DailyRewards::kPath);
    if (!scriptableDailyRewardIcons) {
        scriptableDailyRewardIcons =
            Platform::Resources::Load<DailyRewardIcons>(DailyRewardIcons::kPath);
    }
}

void RewardManager::Start() {
    // The saved day is only a starting value; the evaluation below may replace it. The evaluation
    // object is kept because `IfAlreadyCollectedDailyRewards` asks it for the day later.
    if (const GameData* saved = Saved())
        currentDay = saved->lastDailyReward;
    dailyRewardsTime = std::make_unique<DailyRewardsTime>(*this);
    dailyRewardsTime->InitializeRewardDate();
}

void RewardManager::OnDestroy() {
    // A second manager going away must not clear the pointer to the first.
    if (instance == this)
        instance = nullptr;
}

int RewardManager::DayCount() const {
    return scriptableDailyRewards ? static_cast<int>(scriptableDailyRewards->dailyRewards.size())
                                  : 0;
}

int RewardManager::ClampToSaved(int i) const {
    const GameData* saved = Saved();
    const int days = saved != nullptr ? static_cast<int>(saved->rewardDayProgress.size()) : 0;
    // Only the upper end is limited: with 7 saved days, index 9 becomes 6, while a negative index
    // passes through. An empty list or no save gives at most -1, so callers test for a result
    // below zero before indexing.
    return std::min(i, days - 1);
}

void RewardManager::UnlockDailyReward(int i) {
    GameData* saved = Saved();
    if (saved == nullptr || saved->rewardDayProgress.empty())
        return;
    currentDay = ClampToSaved(i);
    if (currentDay < 0)
        return;
    saved->rewardDayProgress[static_cast<std::size_t>(currentDay)] = RewardDayType::Unlocked;
    // The clamped index is stored, so the last unlocked day stays inside the saved list even when
    // today has passed its end.
    saved->lastDailyReward = currentDay;
    Save();
}

void RewardManager::MissedDailyReward() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    const int days = std::min(DayCount(), static_cast<int>(saved->rewardDayProgress.size()));
    if (currentDay >= days)
        currentDay = days - 1;
    // With a last unlocked day of 2 and today at 4, the loop runs once: day 3 becomes missed and
    // day 4 is offered for a video. `lastDailyReward` stays at 2 until day 4 is unlocked, so
    // another launch on that day makes the same marks again.
    for (int k = saved->lastDailyReward + 1; k < currentDay; ++k) {
        saved->rewardDayProgress[static_cast<std::size_t>(k)] = RewardDayType::Missed;
        if (currentDay == k + 1) {
            saved->rewardDayProgress[static_cast<std::size_t>(currentDay)] =
                RewardDayType::ContinueWithAd;
            Save();
        }
    }
}

// The day is marked collected before the popup is queued, so that the one
// write that queues the gift keeps both.
void RewardManager::CollectDailyReward(int i) {
    // The index must fit both the content and the saved list, which may differ in length. It is
    // refused here, not clamped as in the reads, so a wrong index cannot collect the last day.
    GameData* saved = Saved();
    if (saved == nullptr || i < 0 || i >= DayCount() ||
        i >= static_cast<int>(saved->rewardDayProgress.size())) {
        Platform::Log::Error("Daily reward: no day ", i, " to collect");
        return;
    }
    const std::vector<Reward>& rewards =
        scriptableDailyRewards->dailyRewards[static_cast<std::size_t>(i)];
    saved->rewardDayProgress[static_cast<std::size_t>(i)] = RewardDayType::Collected;
    // Only the first reward of the day is granted, and a day may have none.
    const Reward* first = rewards.empty() ? nullptr : &rewards.front();
    UIManager* ui = UIManager::instance;
    bool saving = true;
    if (first != nullptr && first->currentReward == RewardType::CoinPack) {
        dailyCoins = first->rewardValue_Int;
        if (ui != nullptr) {
            ui->DemoGift(RewardType::CoinPack,
                         "Collect " + std::to_string(dailyCoins) + " Coins!", dailyCoins, true);
            saving = false;
        }
    } else if (first != nullptr && first->currentReward == RewardType::GemPack) {
        dailyGems = first->rewardValue_Int;
        if (ui != nullptr) {
            ui->DemoGift(RewardType::GemPack, "Collect " + std::to_string(dailyGems) + " Gems!",
                         dailyGems, true);
            saving = false;
        }
    }
    // No gift was queued, because the day is empty, its reward is of another type or there is no
    // UI, so the collected mark needs its own write.
    if (saving)
        Save();
    HomeHeaderUIController::Refresh();
}

RewardDayType RewardManager::GetDailyRewardStatus(int i) const {
    const GameData* saved = Saved();
    const int day = ClampToSaved(i);
    // Without a save or with an empty list there is no day to read, and the answer is `Unset`.
    if (saved == nullptr || day < 0)
        return RewardDayType::Unset;
    return saved->rewardDayProgress[static_cast<std::size_t>(day)];
}

RewardIcons RewardManager::GetDailyRewardIcons(RewardType type) {
    switch (type) {
        case RewardType::CoinPack: return RewardIcons::Coins;
        case RewardType::GemPack: return RewardIcons::Gems;
        default: return RewardIcons::Unset;
    }
}

bool RewardManager::IfAlreadyCollectedDailyRewards() const {
    if (dailyRewardsTime == nullptr)
        return false;
    // True while today is unlocked or on offer for a video; a collected, locked or missed day
    // gives false.
    const RewardDayType today = GetDailyRewardStatus(dailyRewardsTime->CheckWhichDayItIs());
    return today == RewardDayType::Unlocked || today == RewardDayType::ContinueWithAd;
}

float RewardManager::CalculateScolingPosition() const {
    static constexpr std::array<float, 12> kPositions{6 / 7.0f, 6 / 7.0f, 5 / 7.0f, 5 / 7.0f,
                                                      5 / 7.0f, 4 / 7.0f, 4 / 7.0f, 3 / 7.0f,
                                                      3 / 7.0f, 2 / 7.0f, 2 / 7.0f, 1 / 7.0f};
    const GameData* saved = Saved();
    // The table covers last unlocked days 3 to 14: day 3 reads entry 0, which is 6/7, and day 14
    // reads entry 11, which is 1/7. Other days, or no save, give 1.
    const int k = saved != nullptr ? saved->lastDailyReward - 3 : -1;
    return k >= 0 && k < static_cast<int>(kPositions.size())
               ? kPositions[static_cast<std::size_t>(k)]
               : 1.0f;
}

// --- The subscription calendar --------------------------------------------------------

void RewardManager::InitializeSubscriptionRewardDate() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    const Platform::DateTime now = Platform::Clock::UtcNow();
    if (NeverSet(saved->firstDailySubscriptionGiftTime)) {
        saved->firstDailySubscriptionGiftTime = now;
        Save();
        UnlockSubscriptionReward(currentSubscriptionDay);
        return;
    }
    // Each subscription day counts as one minute here: day 2 is due two minutes after the first
    // start.
    const Platform::DateTime due = saved->firstDailySubscriptionGiftTime +
                                   Platform::TimeSpan::FromMinutes(currentSubscriptionDay);
    Platform::Log::Info((due - now).TotalSeconds());
    if (now < due) {
        Platform::Log::Info("Its same day!");
    } else if (now < due + Platform::TimeSpan::FromSeconds(60)) {
        Platform::Log::Info("Its NEXT day!");
        UnlockSubscriptionReward(currentSubscriptionDay);
    } else {
        const int days = static_cast<int>(saved->rewardDaySubscriptionProgress.size());
        currentSubscriptionDay =
            dailyRewardsTime != nullptr ? dailyRewardsTime->CheckWhichDayItIs() : 0;
        // The limits keep the loop inside the list: an empty list gives -1 and the loop does not
        // run, and a negative saved day starts at 0. These days are only marked; nothing is paid
        // for them.
        const int upTo = std::min(currentSubscriptionDay, days - 1);
        for (int k = std::max(saved->lastDailySubscriptionReward, 0); k <= upTo; ++k)
            saved->rewardDaySubscriptionProgress[static_cast<std::size_t>(k)] =
                RewardDayType::Unlocked;
        Save();
    }
}

// Paid straight into the currencies, without a popup.
void RewardManager::UnlockSubscriptionReward(int day) {
    GameData* saved = Saved();
    if (saved == nullptr || !scriptableDailyRewards || day < 0 ||
        day >= static_cast<int>(saved->rewardDaySubscriptionProgress.size()) ||
        day >= static_cast<int>(scriptableDailyRewards->dailySubscriptionRewards.size()))
        return;
    saved->rewardDaySubscriptionProgress[static_cast<std::size_t>(day)] = RewardDayType::Unlocked;
    Save();
    const std::vector<Reward>& rewards =
        scriptableDailyRewards->dailySubscriptionRewards[static_cast<std::size_t>(day)];
    // Rewards are matched by position, not by their type: the first is paid as coins, the second
    // as gems, then hoverboards and paper rolls. A shorter list leaves the remaining amounts
    // untouched, and entries after the fourth are ignored.
    int* amounts[] = {&dailyCoins, &dailyGems, &dailyHoverBoard, &dailyToiletPaperRoll};
    const Currency currencies[] = {Currency::Coins, Currency::Gems, Currency::Hoverboards,
                                   Currency::ToiletPaperRolls};
    for (std::size_t r = 0; r < 4 && r < rewards.size(); ++r) {
        *amounts[r] = rewards[r].rewardValue_Int;
        Ledger::Change(currencies[r], rewards[r].rewardValue_Int, LedgerReason::GiftCollected);
    }
    // Holds the day after the one just paid, which is where the marking loop in
    // `InitializeSubscriptionRewardDate` begins.
    saved->lastDailySubscriptionReward = day + 1;
    Save();
}

}  // namespace Vellicor
