/*
 * Draws a row of daily reward buttons from the reward content and each day's status, and acts on
 * presses by that status. The day index, counted from 0, picks the content entry, the holder's
 * child and the button alike, so all three must be in the same order. RewardManager owns the
 * status: it is asked at each drawing and again at each press, and nothing is kept here. An
 * unlocked day is collected at once, while a day offered for a video takes a detour through the
 * AdController, whose reward unlocks it and redraws the row.
 */
#include "ui/screens/DailyChallengesUIController.h"

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/DailyRewardIcons.h"
#include "progress/RewardManager.h"
#include "runner/InputManager.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Gives an empty name when there is no RewardManager or it has no icon table, so callers need no
// check of their own.
std::string IconOf(RewardIcons icon) {
    const RewardManager* rewards = RewardManager::instance;
    return rewards != nullptr && rewards->scriptableDailyRewardIcons
               ? rewards->scriptableDailyRewardIcons->SpriteOf(icon)
               : std::string();
}

Platform::Image* Background(Platform::GameObject& button) {
    return button.GetComponent<Platform::Image>();
}

// Every direct child of the button named "Image".
void ShowIcon(Platform::GameObject& button, const std::string& sprite, bool everyOne) {
    // Looks at direct children only. For a button with the children "Text", "Image", "Image",
    // everyOne sets both images; without it the walk ends at the first and the second keeps its
    // sprite.
    Platform::Transform* self = button.transform();
    for (int c = 0; c < self->childCount(); ++c) {
        Platform::GameObject* child = self->GetChild(c)->gameObject();
        if (child->name() != "Image")
            continue;
        if (auto* image = child->GetComponent<Platform::Image>())
            image->sprite = sprite;
        if (!everyOne)
            return;
    }
}

}  // namespace

void DailyChallengesUIController::Awake() {
    if (instance == nullptr)
        instance = this;
    for (std::size_t i = 0; i < dailyRewardGetButtons.size(); ++i) {
        if (Platform::Button* button = dailyRewardGetButtons[i]) {
            // Each listener gets its own copy of the day. Null entries are skipped without
            // shifting the days after them.
            const int day = static_cast<int>(i);
            button->onClick.Add([this, day] { DailyRewardButtonAction(day); });
        }
    }
    // The ad policy keeps the day the video was asked for.
    AdController::SetRewardHandler(AdRewards::ContinueDailyReward, this, [this] {
        // The day is read when the reward arrives, not when the handler is set: one handler serves
        // all days, and at this point no day has been chosen yet.
        if (const AdController* ads = AdController::Instance())
            RewardForDailyRewardUnlock(ads->currentRewardDay);
    });
}

void DailyChallengesUIController::OnDestroy() {
    // The handler captures this, so it must not outlive the controller.
    AdController::ClearRewardHandler(AdRewards::ContinueDailyReward, this);
    if (instance == this)
        instance = nullptr;
}

void DailyChallengesUIController::OnEnable() {
    // Redrawn at each opening, because a day's status can change while the panel is closed.
    CreateDailyRewardButtonsValues();
    // Only where the checker says so is the back button tied to going home; elsewhere its binding
    // is left alone.
    if (SelectedUIControlller::AmazonTvChecker() && UIManager::instance != nullptr)
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
}

// The size class of a day's button, used as an index into the three background lists, so each of
// them needs entries 0 to 2. Index 4 (shown as "Day: 5") and indexes 9 to 13 give 1, index 14
// gives 2, and the other days in the table give 0. An index outside the table falls back to 1.
int DailyChallengesUIController::GetButtonSize(int i) {
    static constexpr std::array<int, 15> kSizes{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    return i >= 0 && i < static_cast<int>(kSizes.size()) ? kSizes[static_cast<std::size_t>(i)] : 1;
}

void DailyChallengesUIController::CreateDailyRewardButtonsValues() {
    const RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr || !rewards->scriptableDailyRewards || buttonHolder == nullptr)
        return;
    const auto& days = rewards->scriptableDailyRewards->dailyRewards;
    Platform::Transform* holder = buttonHolder->transform();
    // Stops at the shorter of the two: with 15 days of content and 10 buttons, 10 are drawn; with
    // more buttons than days, the spare ones stay as they are.
    for (int d = 0; d < static_cast<int>(days.size()) && d < holder->childCount(); ++d) {
        Platform::GameObject& button = *holder->GetChild(d)->gameObject();
        if (Platform::Transform* label = button.transform()->Find("Text")) {
            if (auto* text = label->gameObject()->GetComponent<Platform::Text>())
                text->text = "Day: " + std::to_string(d + 1);
        }
        const auto& day = days[static_cast<std::size_t>(d)];
        // The first reward of the day stands for the whole day. A day without rewards asks for the
        // icon of Unset, since front() on an empty list is undefined.
        const std::string icon = IconOf(RewardManager::GetDailyRewardIcons(
            day.empty() ? RewardType::Unset : day.front().currentReward));
        const int size = GetButtonSize(d);
        Platform::Image* background = Background(button);
        switch (rewards->GetDailyRewardStatus(d)) {
            case RewardDayType::Locked:
                // The real reward stays hidden behind the question icon until the day is unlocked.
                // All images are set, so a button with several does not give one away.
                ShowIcon(button, IconOf(RewardIcons::Next_Question), true);
                if (background != nullptr)
                    background->sprite = nextRewardBackground[static_cast<std::size_t>(size)];
                break;
            case RewardDayType::Unlocked:
                ShowIcon(button, icon, true);
                if (background != nullptr)
                    background->sprite = getItRewardBackground[static_cast<std::size_t>(size)];
                break;
            case RewardDayType::Missed:
                // Changes the first image only and leaves the background and any further images as
                // they were; the ContinueWithAd case does the same.
                ShowIcon(button, IconOf(RewardIcons::Missed), false);
                break;
            case RewardDayType::Collected:
                if (background != nullptr)
                    background->sprite = completeRewardBackground[static_cast<std::size_t>(size)];
                ShowIcon(button, IconOf(RewardIcons::Complete), false);
                break;
            case RewardDayType::ContinueWithAd:
                ShowIcon(button, IconOf(RewardIcons::VideosAd), false);
                break;
            default:
                break;
        }
    }
}

void DailyChallengesUIController::DailyRewardButtonAction(int i) {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr)
        return;
    // The status is asked afresh, so the press follows the day's present state and not the icon
    // last drawn. Days in other states only make the click sound.
    switch (rewards->GetDailyRewardStatus(i)) {
        case RewardDayType::Unlocked: {
            AnalyticsManager::LogEvent("Button_Pressed____DailyChallenges_DailyReward_Day_" +
                                       std::to_string(i));
            // Collected first, then only this button is repainted, in the same look that the
            // Collected case gives at a full redraw. The two places must be kept alike, or the
            // button would change its look at the next opening.
            rewards->CollectDailyReward(i);
            if (buttonHolder != nullptr && i < buttonHolder->transform()->childCount()) {
                Platform::GameObject& button = *buttonHolder->transform()->GetChild(i)->gameObject();
                if (Platform::Image* background = Background(button))
                    background->sprite =
                        completeRewardBackground[static_cast<std::size_t>(GetButtonSize(i))];
                ShowIcon(button, IconOf(RewardIcons::Complete), false);
            }
            break;
        }
        case RewardDayType::ContinueWithAd:
            AnalyticsManager::LogEvent("Button_Pressed____DailyChallenges_DailyReward_Day_Ad_" +
                                       std::to_string(i));
            if (AdController* ads = AdController::Instance()) {
                // The pressed button goes along with the request. If the list has no entry for the
                // day, null is passed and the video is still asked for.
                Platform::Button* button =
                    i >= 0 && i < static_cast<int>(dailyRewardGetButtons.size())
                        ? dailyRewardGetButtons[static_cast<std::size_t>(i)]
                        : nullptr;
                // Nothing is granted yet. The day travels with the request and returns as
                // currentRewardDay in the handler set in Awake.
                ads->ShowRewardedAdType(AdRewards::ContinueDailyReward, i, button);
            }
            break;
        default:
            break;
    }
}

void DailyChallengesUIController::RewardForDailyRewardUnlock(int i) {
    AnalyticsManager::LogEvent("Button_Pressed____DailyChallenges_DailyReward_Day_Ad_Success_" +
                               std::to_string(i));
    // The video unlocks the day but does not collect it. The unlock comes before the redraw, which
    // reads the status again and would otherwise show the day as it was.
    if (RewardManager::instance != nullptr)
        RewardManager::instance->UnlockDailyReward(i);
    CreateDailyRewardButtonsValues();
}

}  // namespace Vellicor
