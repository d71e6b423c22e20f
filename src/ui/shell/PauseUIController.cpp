#include "ui/shell/PauseUIController.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void PauseUIController::Awake() {
    if (resumeButton != nullptr)
        resumeButton->onClick.Add(this, &PauseUIController::ResumeGame);
    if (backToHomeButton != nullptr)
        backToHomeButton->onClick.Add(this, &PauseUIController::BackToMainMenu);
}

void PauseUIController::ResumeGame() {
    if (GameManager::instance != nullptr)
        GameManager::instance->isPaused = false;
    gameObject()->SetActive(false);
}

// The paused state's main-menu action enters the main-menu state, whose entry
// lays the menu out: doing it here as well would return to the menu twice (the
// rate prompt's count of menu returns, and the panels it opens by itself).
void PauseUIController::BackToMainMenu() {
    const bool pausedStateLeadsHome =
        backToHomeButton != nullptr && backToHomeButton->onClick.Count() > 1;
    if (!pausedStateLeadsHome && UIManager::instance != nullptr)
        UIManager::instance->BackToMainMenu();
    gameObject()->SetActive(false);
}

}  // namespace Vellicor
