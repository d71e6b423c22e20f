#pragma once

#include "platform/core/Component.h"
#include "progress/SaveEnumerations.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The level-complete bonus in the level complete view: each showing grants
 * one item at once and saves it (a gem when the next level's number is a
 * multiple of ten, else a hoverboard or a roll at even odds), and offers three
 * more of it for a rewarded video (never on a TV), paid through the gift
 * popup queue.
 */
class LevelCompleteRewardUI : public Platform::Component {
  public:
    Platform::Image* rewardIcon = nullptr;
    Platform::Text* rewardCountText = nullptr;
    Platform::Button* reward3XButton = nullptr;
    RewardType rewardType = RewardType::Unset;  // the kind granted this time

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Reward3XButtonAction();
    // The ad policy's answer to the watched video.
    void GiftForReward3X();
};

}  // namespace Vellicor
