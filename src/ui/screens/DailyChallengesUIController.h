#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The daily reward calendar of the daily challenge screen: one button per
 * calendar day, drawn from its saved state at each opening (a locked day shows
 * a question, an unlocked one its reward, a collected one a tick, a missed one
 * a cross, a day that a video can still unlock the video badge). A press on an
 * unlocked day collects it through a gift popup; on a video day it asks for
 * the rewarded video, whose reward unlocks the day for a second press.
 */
class DailyChallengesUIController : public Platform::Component {
  public:
    static inline DailyChallengesUIController* instance = nullptr;

    // Child d is the button of day d: its background image, a child "Text"
    // and a child "Image".
    Platform::GameObject* buttonHolder = nullptr;
    std::vector<Platform::Button*> dailyRewardGetButtons;
    // Backgrounds by the button's size class (0, 1 or 2).
    std::array<std::string, 3> completeRewardBackground;
    std::array<std::string, 3> getItRewardBackground;
    std::array<std::string, 3> nextRewardBackground;
    Platform::ScrollRect* dailyRewardScroll = nullptr;
    Platform::Button* wordRewardCollectButton = nullptr;
    Platform::Text* rewardAmount = nullptr;
    Platform::Image* rewardIcon = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CreateDailyRewardButtonsValues();
    static int GetButtonSize(int i);
    void DailyRewardButtonAction(int i);
    void RewardForDailyRewardUnlock(int i);
    void UpdateWordStatus() {}
    void UpdateRemaningTime() {}
    void UpdateDailyRewardScroll() {}
};

}  // namespace Vellicor
