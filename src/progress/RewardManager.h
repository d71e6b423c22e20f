#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "progress/DailyRewardIcons.h"
#include "progress/DailyRewards.h"
#include "progress/SaveEnumerations.h"

namespace Vellicor {

class RewardManager;

// One evaluation of the calendar, with one "now" taken at its start. Day d of
// the calendar begins d x 24 hours after its first start.
class DailyRewardsTime {
  public:
    int checkDay = 0;
    bool validDailyReward = false;
    Platform::DateTime now;
    Platform::DateTime lastRewardTime;

    explicit DailyRewardsTime(RewardManager& manager) : manager_(manager) {}

    void InitializeRewardDate();
    void CheckNextDayEligibleReward();
    int CheckWhichDayItIs();
    void ResetToFirstDay();

  private:
    RewardManager& manager_;
};

/*
 * The daily reward calendar, evaluated once per launch (in the start step):
 * today unlocks when the last unlocked day was yesterday; a day skipped on a
 * phone marks it missed and offers today for a rewarded video; a longer gap
 * (or the skipped day on a TV, where no video is offered) starts the calendar
 * again. The calendar screen collects an unlocked day, and unlocks a
 * video-offered day once its video is watched.
 *
 * Today's index passes the calendar's end once its last day is reached: every
 * reader takes the last day in its place.
 */
class RewardManager : public Platform::Component {
  public:
    static inline RewardManager* instance = nullptr;

    std::shared_ptr<const DailyRewards> scriptableDailyRewards;
    std::shared_ptr<const DailyRewardIcons> scriptableDailyRewardIcons;
    std::unique_ptr<DailyRewardsTime> dailyRewardsTime;
    std::unique_ptr<DailyRewardsTime> dailySubscriptionRewardsTime;  // never made
    int currentDay = 0;
    int currentSubscriptionDay = 0;
    // What the last grant paid.
    int dailyCoins = 0;
    int dailyGems = 0;
    int dailyHoverBoard = 0;
    int dailyToiletPaperRoll = 0;
    int dailyCard = 0;
    bool subscriptionEnabled = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UnlockDailyReward(int i);
    void MissedDailyReward();
    void CollectDailyReward(int i);
    RewardDayType GetDailyRewardStatus(int i) const;
    static RewardIcons GetDailyRewardIcons(RewardType type);
    bool IfAlreadyCollectedDailyRewards() const;
    float CalculateScolingPosition() const;
    // The days of the calendar (the content's).
    int DayCount() const;

    // The second calendar, in minutes; nothing starts it.
    void InitializeSubscriptionRewardDate();
    void UnlockSubscriptionReward(int day);

  private:
    // A day index read from the saved list: at or past its end, the last day.
    int ClampToSaved(int i) const;
};

}  // namespace Vellicor
