#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The continue panel after a death: a countdown, the death's tip, and two ways
 * back into the run within the session's limits: a rewarded video (never on a
 * TV) and gems at 1, 2, 4 ... a continue. It decides nothing of the run: the
 * dying state polls `countDownState` and leaves for the level-failed screen
 * once it reads Ended; a paid continue runs the dying state's continue action
 * through UIManager::ContinueGameAfterDeath, restarts scoring and hides the
 * panel.
 *
 * The countdown is a routine of the panel in plain frame time (neither the
 * pause nor the world's speed factor holds it). It restarts from `targetTime`
 * each time the panel is shown, holds while a video is requested (Paused) and
 * stops when the panel is hidden.
 */
class GameOverUIWaitTimer : public Platform::Component {
  public:
    enum class CountDown : int { NotStarted = -1, Started = 1, Paused = 2, Ended = 3 };

    Platform::Image* timerBar = nullptr;
    float targetTime = 5.0f;
    float timer = 0.0f;
    Platform::Text* timerText = nullptr;
    Platform::Text* gemCount = nullptr;
    int gemCostCount = 1;
    Platform::Text* gemCostCountText = nullptr;
    Platform::Text* tipsText = nullptr;
    Platform::Button* continueWithAdButton = nullptr;
    Platform::Button* continueWithGemButton = nullptr;
    float countDownSpeed = 1.0f;
    CountDown countDownState = CountDown::NotStarted;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void ContinueButtonWithAd_Pressed();
    void ContinueButtonWithGem_Pressed();
    // The ad policy's answer to a watched continue video.
    void ContinueWithAdSuccess();
    // Held, the countdown runs four times as fast.
    void SpeedCountDownButton_Pressed() { countDownSpeed = 4.0f; }
    void SpeedCountDownButton_Exit() { countDownSpeed = 1.0f; }

    Platform::Routine CountDownRoutine();

  protected:
    // The buttons' listeners, which the ad service's answer does not need.
    void AddButtonEvents();
    // The video button's press up to the video: the click and, within the
    // session's limit, the press event and the countdown held. Whether the
    // limit allowed it.
    bool HoldForContinueVideo();

  private:
    void ShowTimerNumber(int number);
};

}  // namespace Vellicor
