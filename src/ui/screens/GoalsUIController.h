#pragma once

#include "platform/core/Component.h"
#include "ui/screens/UIPicture.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Vellicor {

/*
 * The goals screen behind the navigation bar's Missions button: two tabs,
 * Missions (the missions panel, on the menu) and Awards (the achievements
 * list), exactly one shown, and Missions on every opening. On a TV the back
 * key returns to the home panel. It sizes the achievements list to the
 * content and scrolls it to the achievement that waits to be collected.
 */
class GoalsUIController : public Platform::Component {
  public:
    static inline GoalsUIController* instance = nullptr;

    Platform::Button* missionsButton = nullptr;
    Platform::Button* awardsButton = nullptr;
    UIPicture missionButtonSelectedON, missionButtonSelectedOFF;
    UIPicture awardButtonSelectedON, awardButtonSelectedOFF;
    Platform::GameObject* missionsPanel = nullptr;
    Platform::GameObject* awardsPanel = nullptr;
    Platform::GameObject* missionSets = nullptr;  // no code reads it
    // Carries the achievements list; its first child holds the items.
    Platform::GameObject* achievementSets = nullptr;
    // The Awards scroll view's content.
    Platform::GameObject* content_AchievementSets = nullptr;

    // The list's measures: the content grows by these for each achievement.
    static constexpr float kContentStep = 330.0f;
    static constexpr float kItemStep = 380.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void MissionButtonPressAction();
    void AwardsButtonPressAction();
    void SetAchievementSize();
    void SetAchievementPosition();
};

}  // namespace Vellicor
