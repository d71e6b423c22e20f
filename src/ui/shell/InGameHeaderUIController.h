#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

// The in-run header: its labels, and the pause button that the run states bind.
// The score and coin labels follow the run's score every frame; the multiplier
// and level labels are written at start and on the calls below (the
// multiplier's also when 2X starts and ends).
class InGameHeaderUIController : public Platform::Component {
  public:
    static inline InGameHeaderUIController* instance = nullptr;

    Platform::Text* currentScore = nullptr;
    Platform::Text* currentCoins = nullptr;
    Platform::Text* currentXp = nullptr;
    Platform::Text* currentLevel = nullptr;
    Platform::Button* pauseButton = nullptr;
    Platform::UIAnimator* xpAnim = nullptr;

    void Awake() override;
    void Start() override;
    // After every update, so that the labels show this frame's score.
    void LateUpdate() override;
    void OnDestroy() override;

    // Writes all four labels: score, multiplier, coins, level.
    void RefreshInGameHeaderUI();

    // "Lvl " and the saved level, once the level has moved on.
    void UpdateLevelTextOnComplete();

    // The header's own pause: no code calls it, a scene may bind it to a control.
    void PauseGame();
    // "x" and the saved experience level times the runner's score multiplier.
    void UpdateXPText();
    // The multiplier label pulses while 2X doubles the score, and rests after.
    void StartXpAnim();
    void EndXpAnim();

    // Shows or hides the pause button with no handler bound, as the run states
    // leave it between them.
    static void ClearPauseButton(bool show);
    // Shows or hides the pause button and makes `handler` its only handler.
    template <class T>
    static void BindPauseButton(T* receiver, void (T::*handler)(), bool show);

  private:
    static void ShowPauseButton(bool show);
    // The header stands from the scene's first frame, before the start-up
    // switches the save's manager on: its labels wait for the save.
    Platform::Routine RefreshOnceTheSaveIsRead();

    // What the score and coin labels show, so that a frame with no change
    // writes nothing.
    int shownScore_ = -1;
    int shownCoins_ = -1;
};

}  // namespace Vellicor

#include "platform/ui/Button.h"

namespace Vellicor {

template <class T>
void InGameHeaderUIController::BindPauseButton(T* receiver, void (T::*handler)(), bool show) {
    if (instance == nullptr || instance->pauseButton == nullptr)
        return;
    ShowPauseButton(show);
    instance->pauseButton->onClick.Add(receiver, handler);
}

}  // namespace Vellicor
