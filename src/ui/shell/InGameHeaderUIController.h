#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

// The in-run header: its labels, and the pause button that the run states bind.
class InGameHeaderUIController : public Platform::Component {
  public:
    static inline InGameHeaderUIController* instance = nullptr;

    Platform::Text* currentScore = nullptr;
    Platform::Text* currentCoins = nullptr;
    Platform::Text* currentXp = nullptr;
    Platform::Text* currentLevel = nullptr;
    Platform::Button* pauseButton = nullptr;
    Platform::UIAnimator* xpAnim = nullptr;

    // The header's own pause action, which no code calls (a scene may bind it):
    // InGameHeaderUIController::instance->PauseGame() does
    // GameManager::instance->isPaused = true;
    // UIManager::instance->PausePanel->SetActive(true);

    void Awake() override;
    void OnDestroy() override;

    // "Lvl " and the saved level, once the level has moved on.
    void UpdateLevelTextOnComplete();

    // Shows or hides the pause button with no handler bound, as the run states
    // leave it between them.
    static void ClearPauseButton(bool show);
    // Shows or hides the pause button and makes `handler` its only handler.
    template <class T>
    static void BindPauseButton(T* receiver, void (T::*handler)(), bool show);

  private:
    static void ShowPauseButton(bool show);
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
