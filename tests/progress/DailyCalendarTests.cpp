// The daily reward calendar over the real scene and the game's "Daily Rewards"
// (15 days), each launch an evaluation at a fixed UTC time: the day rules from
// a first launch to past the calendar's end, on a phone and on a TV, and the
// calendar screen's collect and continue-by-video, each paid through a gift
// popup with one write of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/ui/EventSystem.h"
#include "ui/shell/DefaultSelectable.h"
#include "platform/core/Clock.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/RewardManager.h"
#include "ui/screens/DailyChallengesUIController.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/shell/Icons.h"

namespace {

using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;
using Testing::FlowScene;
using Vellicor::RewardDayType;
using Vellicor::RewardManager;

bool Sent(const FlowScene& f, const std::string& event) {
    // Matches the whole name against what has been recorded so far, so it tells that an event was
    // sent, not when or how often.
    const std::vector<std::string> names = f.analytics.Names("engine");
    return std::find(names.begin(), names.end(), event) != names.end();
}

// The start is at 08:00, not midnight, so the 40 hour case lands on the second date after it while
// still inside the second 24-hour day.
const DateTime kStart = DateTime::FromCivil(2026, 5, 4, 8, 0, 0, Platform::DateTimeKind::Utc);

struct FixedClock {
    FixedClock() { Clock::SetFixed(kStart); }
    // Also undoes the device model that a TV case sets, so later tests see the default device.
    ~FixedClock() {
        Clock::UseSystemClock();
        Platform::Device::Reset();
    }
};

// The days as letters: Locked, Unlocked, Missed, Collected, A (ContinueWithAd).
std::string Days(const std::vector<RewardDayType>& days) {
    std::string out;
    for (RewardDayType day : days) {
        switch (day) {
            case RewardDayType::Locked: out += 'L'; break;
            case RewardDayType::Unlocked: out += 'U'; break;
            case RewardDayType::Missed: out += 'M'; break;
            case RewardDayType::Collected: out += 'C'; break;
            case RewardDayType::ContinueWithAd: out += 'A'; break;
            // A value without a letter shows up as a mismatch in the compared string.
            default: out += '?'; break;
        }
    }
    return out;
}

std::vector<RewardDayType> FromLetters(const std::string& letters) {
    // The inverse of Days. Letters other than U, M, C and A become Locked, and the string's length
    // becomes the calendar's length, so a full calendar needs 15 letters.
    std::vector<RewardDayType> days;
    for (char c : letters) {
        days.push_back(c == 'U'   ? RewardDayType::Unlocked
                       : c == 'M' ? RewardDayType::Missed
                       : c == 'C' ? RewardDayType::Collected
                       : c == 'A' ? RewardDayType::ContinueWithAd
                                  : RewardDayType::Locked);
    }
    return days;
}

class Calendar : public ::testing::Test {
  protected:
    // Runs after the scene member is built, so these values replace whatever the scene put in the
    // saved data.
    Calendar() {
        // A calendar that has never started, as a first launch finds it.
        saved().firstDailyGiftTime = DateTime::MinValue();
        saved().lastDailyReward = 0;
        saved().rewardDayProgress.assign(saved().rewardDayProgress.size(), RewardDayType::Locked);
    }
    Vellicor::GameData& saved() { return f.saved(); }
    RewardManager& rewards() { return *RewardManager::instance; }
    // A launch `hours` after the calendar's start: its one evaluation.
    void LaunchAt(double hours) {
        // The clock moves first because the evaluation in Start reads the current time.
        Clock::SetFixed(kStart + TimeSpan::FromHours(hours));
        rewards().Start();
    }
    // The calendar as a player left it: started at kStart, `days` and the
    // last unlocked day.
    void Left(const std::string& days, int last) {
        // The three fields belong together: the start time gives today's index, which is weighed
        // against the days and the last unlocked one. With kStart here, the hours given to
        // LaunchAt count from the same moment.
        saved().firstDailyGiftTime = kStart;
        saved().rewardDayProgress = FromLetters(days);
        saved().lastDailyReward = last;
    }

    // Declared before the scene, so the time is already fixed while the scene is built and stays
    // fixed until it is destroyed.
    FixedClock clock;
    FlowScene f;
};

// One launch: the calendar before it, the moment and device, and the calendar expected after it.
// The day strings use the letters of Days, and both day numbers count from zero, so a last of 4
// means the fifth day.
struct Case {
    const char* name;
    const char* before;  // empty: never started
    int last;
    double hours;
    bool tv;
    const char* after;
    int lastAfter;
    bool waiting;  // a reward waits for the menu
};

// Every row gets its own fixture, so no clock, device or calendar state carries over from one row
// to the next.
class CalendarDays : public Calendar, public ::testing::WithParamInterface<Case> {};

TEST_P(CalendarDays, FollowTheDayRules) {
    const Case& c = GetParam();
    if (c.tv)
        Platform::Device::SetModel("Amazon AFTMM");
    // An empty string keeps the never-started calendar made by the fixture's constructor.
    if (*c.before != '\0')
        Left(c.before, c.last);
    LaunchAt(c.hours);
    EXPECT_EQ(Days(saved().rewardDayProgress), c.after);
    EXPECT_EQ(saved().lastDailyReward, c.lastAfter);
    EXPECT_EQ(rewards().IfAlreadyCollectedDailyRewards(), c.waiting);
    // True when the expected string begins with an open first day and the last unlocked day is 0.
    // That covers the first launch as well as a calendar that starts again.
    const bool restarted = std::string(c.after).rfind("UL", 0) == 0 && c.lastAfter == 0;
    if (restarted) {
        EXPECT_EQ(saved().firstDailyGiftTime, Clock::UtcNow()) << "the calendar starts now";
    } else if (*c.before != '\0') {
        // A calendar that goes on must keep its start time, or later day indexes would shift.
        EXPECT_EQ(saved().firstDailyGiftTime, kStart);
    }
}

// Today's index is the number of full 24-hour days since the start. At 6 * 24 + 1 hours it is 6;
// with day index 4 the last one unlocked, index 5 was skipped. A phone marks it missed and offers
// index 6 for a video, leaving the last unlocked day at 4, while a TV starts again. One day later
// two days have been skipped, and the phone starts again too. The case names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Launches, CalendarDays,
    ::testing::Values(
        Case{"FirstLaunch", "", 0, 0, false, "ULLLLLLLLLLLLLL", 0, true},
        Case{"TenHoursLaterTheSameDay", "CLLLLLLLLLLLLLL", 0, 10, false, "CLLLLLLLLLLLLLL", 0,
             false},
        Case{"ThirtyHoursUnlocksDayTwo", "CLLLLLLLLLLLLLL", 0, 30, false, "CULLLLLLLLLLLLL", 1,
             true},
        Case{"FortyHoursKeepsDayTwoUnlocked", "CULLLLLLLLLLLLL", 1, 40, false,
             "CULLLLLLLLLLLLL", 1, true},
        // Unlocked again, a collected second day would pay at every launch.
        Case{"ACollectedDayTwoRelaunchedAtThirtyHoursPaysNothingMore", "CCLLLLLLLLLLLLL", 1, 30,
             false, "CCLLLLLLLLLLLLL", 1, false},
        Case{"DaySixAfterDayFive", "CCCCCLLLLLLLLLL", 4, 5 * 24 + 1, false, "CCCCCULLLLLLLLL", 5,
             true},
        Case{"DaySevenOnAPhoneMissesDaySixAndOffersItsVideo", "CCCCCLLLLLLLLLL", 4, 6 * 24 + 1,
             false, "CCCCCMALLLLLLLL", 4, true},
        Case{"DaySevenOnATvStartsAgain", "CCCCCLLLLLLLLLL", 4, 6 * 24 + 1, true,
             "ULLLLLLLLLLLLLL", 0, true},
        Case{"DayEightStartsAgain", "CCCCCLLLLLLLLLL", 4, 7 * 24 + 1, false, "ULLLLLLLLLLLLLL",
             0, true},
        // Today's index is 15, one past the last day: the last day is read.
        Case{"PastTheEndTheLastDayUnlocksAgain", "CCCCCCCCCCCCCCC", 14, 15 * 24 + 1, false,
             "CCCCCCCCCCCCCCU", 14, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(Calendar, TodayPastTheEndReadsTheLastDay) {
    Left("CCCCCCCCCCCCCCU", 14);
    LaunchAt(16 * 24 + 1);  // day 16: two past the last unlocked day, nothing to miss
    EXPECT_EQ(Days(saved().rewardDayProgress), "CCCCCCCCCCCCCCU");
    // An index past the end is answered with the state of index 14.
    EXPECT_EQ(rewards().GetDailyRewardStatus(16), RewardDayType::Unlocked);
    EXPECT_TRUE(rewards().IfAlreadyCollectedDailyRewards());
}

TEST_F(Calendar, TheScrollFollowsTheLastUnlockedDay) {
    // Position 1 is the top of the list. The first three days stay there and later ones move down
    // in sevenths; index 15, past the last day, gives the top again.
    const std::vector<std::pair<int, float>> table{
        {0, 1.0f}, {2, 1.0f}, {3, 6 / 7.0f}, {5, 5 / 7.0f}, {14, 1 / 7.0f}, {15, 1.0f}};
    for (const auto& [last, position] : table) {
        saved().lastDailyReward = last;
        EXPECT_FLOAT_EQ(rewards().CalculateScolingPosition(), position) << last;
    }
}

// --- The calendar screen ---------------------------------------------------------------

Vellicor::DailyChallengesUIController& Screen() {
    return *Vellicor::DailyChallengesUIController::instance;
}

Platform::GameObject& DayTile(int day) {
    // Children are picked by position, so the holder's order must be the order of the days,
    // counted from zero.
    return *Screen().buttonHolder->transform()->GetChild(day)->gameObject();
}

std::string Picture(int day) {
    // The icon is a child of the tile; the tile's own image is its background.
    return DayTile(day).transform()->Find("Image")->gameObject()->GetComponent<Platform::Image>()
        ->sprite;
}

std::string Background(int day) {
    return DayTile(day).GetComponent<Platform::Image>()->sprite;
}

TEST_F(Calendar, TheScreenDrawsEachDayByItsState) {
    LaunchAt(0);
    f.IntoTheMenu();
    // Set after entering the menu, because entering takes a waiting reward and would change these
    // days. The panel is opened afterwards, so it draws this state.
    Left("CCUMALLLLLLLLLL", 2);
    f.ui().DailyChallengesButtonPressed(false);
    f.world.Step();
    EXPECT_EQ(DayTile(0).transform()->Find("Text")->gameObject()->GetComponent<Platform::Text>()
                  ->text,
              "Day: 1");
    EXPECT_EQ(Picture(1), Vellicor::Icons::kCheck);
    EXPECT_EQ(Background(1), Vellicor::Icons::kDayDone);
    EXPECT_EQ(Picture(2), Vellicor::Icons::kCoin) << "day 3 pays coins";
    EXPECT_EQ(Background(2), Vellicor::Icons::kDayOpen);
    EXPECT_EQ(Picture(3), Vellicor::Icons::kCross);
    EXPECT_EQ(Picture(4), Vellicor::Icons::kVideo);
    // A locked day hides its reward behind a question mark, while the open day above shows its
    // own.
    EXPECT_EQ(Picture(5), Vellicor::Icons::kQuestion);
    EXPECT_EQ(Background(5), Vellicor::Icons::kDayLocked);
    EXPECT_FLOAT_EQ(Screen().dailyRewardScroll->verticalNormalizedPosition(), 1.0f);
    // Pairs of a zero-based day and its size. Indexes outside the calendar, -1 and 15, fall back
    // to size 1.
    const std::vector<std::pair<int, int>> sizes{{0, 0}, {4, 1}, {8, 0}, {9, 1}, {13, 1},
                                                 {14, 2}, {15, 1}, {-1, 1}};
    for (const auto& [day, size] : sizes)
        EXPECT_EQ(Vellicor::DailyChallengesUIController::GetButtonSize(day), size) << day;
}

TEST_F(Calendar, ACollectPaysThroughAGiftPopupWithOneWriteAndItsCollectCreditsOnce) {
    LaunchAt(0);
    f.IntoTheMenu();
    Left("CCULLLLLLLLLLLL", 2);
    f.ui().DailyChallengesButtonPressed(false);
    f.world.Step();
    // Both baselines are read once the panel is open, so only the effects of the press are
    // measured.
    const int coins = saved().resource.totalCoins;
    const int writes = Vellicor::GameDataManager::instance->recordsWritten();
    f.Press(Screen().dailyRewardGetButtons[2]);
    f.world.Step(2);
    // The press saves the day as collected before any coins are credited; the popup then holds the
    // payment.
    EXPECT_EQ(Vellicor::GameDataManager::instance->recordsWritten(), writes + 1);
    EXPECT_EQ(saved().rewardDayProgress[2], RewardDayType::Collected);
    EXPECT_EQ(Picture(2), Vellicor::Icons::kCheck);
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    Vellicor::PopupGiftUIController& gift = *f.ui().giftItems.front();
    EXPECT_EQ(gift.giftText->text, "Collect 200 Coins!");
    EXPECT_TRUE(Sent(f, "Button_Pressed____DailyChallenges_DailyReward_Day_2"));
    EXPECT_EQ(saved().resource.totalCoins, coins) << "credited by the popup's Collect";

    // The day is already marked collected, so a second press must not queue a second gift.
    f.Press(Screen().dailyRewardGetButtons[2]);  // collected: only a click
    f.world.Step(2);
    EXPECT_EQ(f.ui().giftItems.size(), 1u);
    // A new baseline, so that the popup's own write is counted apart from the one made by the
    // day's button.
    const int beforeCollect = Vellicor::GameDataManager::instance->recordsWritten();
    f.Press(gift.collectButton);
    f.world.Step(2);
    EXPECT_EQ(saved().resource.totalCoins, coins + 200);
    EXPECT_EQ(Vellicor::GameDataManager::instance->recordsWritten(), beforeCollect + 1);
}

TEST_F(Calendar, AVideoDayUnlocksAfterItsVideoAndASecondPressCollectsIt) {
    LaunchAt(0);
    f.IntoTheMenu();
    f.world.Step(3);  // the ad policy has a video ready
    Left("CCCCCMALLLLLLLL", 4);
    f.ui().DailyChallengesButtonPressed(false);
    f.world.Step();
    // The day at index 6 is in the video state, so this press starts the video and collects
    // nothing yet.
    f.Press(Screen().dailyRewardGetButtons[6]);
    f.world.Step(4);
    ASSERT_TRUE(Platform::AdMediationService::rewardedVideoShowing());
    // The bound keeps a video that never ends from hanging the test; the checks below would then
    // fail.
    for (int i = 0; i < 600 && Platform::AdMediationService::rewardedVideoShowing(); ++i)
        f.world.Step();
    f.world.Step(2);
    EXPECT_EQ(saved().rewardDayProgress[6], RewardDayType::Unlocked);
    // Watching the video moves the last unlocked day from 4 to 6, past the missed day.
    EXPECT_EQ(saved().lastDailyReward, 6);
    EXPECT_EQ(Picture(6), Vellicor::Icons::kGem) << "day 7 pays gems";
    EXPECT_TRUE(Sent(f, "Button_Pressed____DailyChallenges_DailyReward_Day_Ad_Success_6"));
    // The same button now finds the day unlocked and takes the ordinary collect path, with its own
    // event and a gift popup.
    f.Press(Screen().dailyRewardGetButtons[6]);
    f.world.Step(2);
    EXPECT_TRUE(Sent(f, "Button_Pressed____DailyChallenges_DailyReward_Day_6"));
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    EXPECT_EQ(f.ui().giftItems.front()->giftText->text, "Collect 10 Gems!");
}

TEST_F(Calendar, AReturnToTheMenuOpensTheCalendarWhileTodaysRewardWaits) {
    LaunchAt(0);
    f.IntoTheMenu();  // takes today's reward
    EXPECT_FALSE(f.ui().DailyChallengesPanel->activeSelf());
    // Puts back the reward that entering the menu took, so that one is waiting on the way back.
    saved().rewardDayProgress[0] = RewardDayType::Unlocked;
    f.ui().BackToMainMenu();
    EXPECT_TRUE(f.ui().DailyChallengesPanel->activeSelf());
    EXPECT_EQ(f.ui().uIPopupState, Vellicor::UIPopupState::MainMenuDailyReward);
    // Today's day takes the focus and stays the panel's default.
    Platform::GameObject* today =
        Screen().dailyRewardGetButtons[static_cast<std::size_t>(saved().lastDailyReward)]
            ->gameObject();
    EXPECT_EQ(Platform::EventSystem::current->currentSelectedGameObject(), today);
    EXPECT_EQ(f.ui().DailyChallengesPanel->GetComponent<Vellicor::DefaultSelectable>()
                  ->defaultButtonObject,
              today);
}

}  // namespace
