#include "ui/shell/InGameHeaderUIController.h"

#include "platform/core/GameObject.h"

namespace Vellicor {

void InGameHeaderUIController::Awake() {
    if (instance == nullptr)
        instance = this;
}

void InGameHeaderUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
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
