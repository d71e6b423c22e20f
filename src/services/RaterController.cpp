#include "services/RaterController.h"

namespace Vellicor {

void RaterController::Awake() {
    if (instance == nullptr)
        instance = this;
}

void RaterController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
