/*
 * Switches between two pages by activating one, deactivating the other and swapping the pictures
 * on both tab buttons. Each opening goes through the missions tab's own press handler, so the
 * page, its scroll and the pictures start from a known state. The achievements list is sized once,
 * in Awake, from the achievement manager's count, and its scroll position is worked out separately
 * from the number unlocked.
 */
#include "ui/screens/GoalsUIController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progress/AchievementManager.h"
#include "runner/InputManager.h"
#include "services/AnalyticsManager.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Looks for the scroll view on the page object itself; a missing page or component gives null,
// which callers must check.
Platform::ScrollRect* ScrollOf(Platform::GameObject* page) {
    return page != nullptr ? page->GetComponent<Platform::ScrollRect>() : nullptr;
}

void ShowPicture(Platform::Button* button, const UIPicture& picture) {
    if (button != nullptr)
        picture.ShowOn(button->image());
}

int AchievementCount() {
    return AchievementManager::instance != nullptr ? AchievementManager::instance->Count() : 0;
}

}  // namespace

void GoalsUIController::Awake() {
    // The first controller to wake keeps the shared pointer; OnDestroy clears it only for that
    // one, so the end of a second controller leaves it valid.
    if (instance == nullptr)
        instance = this;
    if (missionsButton != nullptr)
        missionsButton->onClick.Add([this] { MissionButtonPressAction(); });
    if (awardsButton != nullptr)
        awardsButton->onClick.Add([this] { AwardsButtonPressAction(); });
    SetAchievementSize();
}

void GoalsUIController::OnEnable() {
    // Runs the press handler directly, so an opening also logs the missions event without a press.
    MissionButtonPressAction();
    if (SelectedUIControlller::AmazonTvChecker() && UIManager::instance != nullptr)
        InputManager::SubscribeSingleMethodToBackButton(UIManager::instance,
                                                        &UIManager::HomeButtonPressed);
}

void GoalsUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void GoalsUIController::MissionButtonPressAction() {
    AnalyticsManager::LogEvent("Button_Pressed____Goals_Mission");
    if (missionsPanel != nullptr)
        missionsPanel->SetActive(true);
    if (awardsPanel != nullptr)
        awardsPanel->SetActive(false);
    // A normalized position of 1 is the top of the list, so missions start from their first row
    // each time.
    if (Platform::ScrollRect* scroll = ScrollOf(missionsPanel))
        scroll->SetVerticalNormalizedPosition(1.0f);
    ShowPicture(missionsButton, missionButtonSelectedON);
    ShowPicture(awardsButton, awardButtonSelectedOFF);
}

// Unlike the missions tab, this one leaves its scroll where it was.
void GoalsUIController::AwardsButtonPressAction() {
    AnalyticsManager::LogEvent("Button_Pressed____Goals_Achievement");
    if (missionsPanel != nullptr)
        missionsPanel->SetActive(false);
    if (awardsPanel != nullptr)
        awardsPanel->SetActive(true);
    ShowPicture(awardsButton, awardButtonSelectedON);
    ShowPicture(missionsButton, missionButtonSelectedOFF);
}

// A list of fewer than two achievements would come out of negative height.
void GoalsUIController::SetAchievementSize() {
    // Without an achievement manager the count is 0, and both heights below become 0.
    const float n = static_cast<float>(AchievementCount());
    if (content_AchievementSets != nullptr) {
        if (auto* rect = content_AchievementSets->GetComponent<Platform::RectTransform>()) {
            // Ten achievements give (10 - 1.5) * 330 = 2805; a single one would give -165 and is
            // held at 0.
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                            std::max(0.0f, (n - 1.5f) * kContentStep));
        }
    }
    if (achievementSets != nullptr && achievementSets->transform()->childCount() > 0) {
        if (auto* holder = achievementSets->transform()
                               ->GetChild(0)
                               ->gameObject()
                               ->GetComponent<Platform::RectTransform>()) {
            // The item holder takes the full step for each achievement, so ten give 3800.
            holder->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                              n * kItemStep);
        }
    }
}

// Turns the unlocked number into a scroll position, where 1 is the top and 0 the bottom. With 10
// achievements, number 2 gives 8 / 10 = 0.8 and number 10 gives 0. A negative number leaves the
// scroll untouched.
void GoalsUIController::SetAchievementPosition() {
    Platform::ScrollRect* scroll = ScrollOf(awardsPanel);
    if (scroll == nullptr || AchievementManager::instance == nullptr)
        return;
    const int k = AchievementManager::instance->achievementUnlockedNumber;
    const int n = AchievementCount();
    // Zero is handled apart from the division, so it also works for an empty list.
    if (k == 0)
        scroll->SetVerticalNormalizedPosition(1.0f);
    else if (k >= 1 && n > 0)
        scroll->SetVerticalNormalizedPosition(static_cast<float>(n - k) / static_cast<float>(n));
}

}  // namespace Vellicor
