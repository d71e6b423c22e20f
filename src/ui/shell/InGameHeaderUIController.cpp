#include "ui/shell/InGameHeaderUIController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"

namespace Vellicor {

void InGameHeaderUIController::Awake() {
    if (instance == nullptr)
        instance = this;
}

void InGameHeaderUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void InGameHeaderUIController::UpdateLevelTextOnComplete() {
    if (currentLevel != nullptr && GameDataManager::instance != nullptr) {
        currentLevel->text =
            "Lvl " + std::to_string(GameDataManager::instance->gameData.levelData.currentLevel);
    }
}

void InGameHeaderUIController::ShowPauseButton(bool show) {
    instance->pauseButton->gameObject()->SetActive(show);
}

void InGameHeaderUIController::ClearPauseButton(bool show) {
    if (instance == nullptr || instance->pauseButton == nullptr)
        return;
    instance->pauseButton->onClick.RemoveAll();
    ShowPauseButton(show);
}

}  // namespace Vellicor
