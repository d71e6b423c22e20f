#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

// The continue panel after a death. For now its parts, and its countdown state,
// which the dying state polls.
class GameOverUIWaitTimer : public Platform::Component {
  public:
    enum class CountDown : int { NotStarted = -1, Started = 1, Paused = 2, Ended = 3 };

    Platform::Image* timerBar = nullptr;
    Platform::Text* timerText = nullptr;
    Platform::Text* gemCount = nullptr;
    Platform::Text* gemCostCountText = nullptr;
    Platform::Text* tipsText = nullptr;
    Platform::Button* continueWithAdButton = nullptr;
    Platform::Button* continueWithGemButton = nullptr;
    CountDown countDownState = CountDown::NotStarted;

    void OnEnable() override;
};

}  // namespace Vellicor
