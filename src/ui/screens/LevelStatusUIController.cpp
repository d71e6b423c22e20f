#include "ui/screens/LevelStatusUIController.h"

namespace Vellicor {

void LevelStatusUIController::Awake() {
    if (instance == nullptr)
        instance = this;
}

void LevelStatusUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
