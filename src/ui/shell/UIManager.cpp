#include "ui/shell/UIManager.h"

namespace Vellicor {

void UIManager::Awake() {
    if (instance == nullptr)
        instance = this;
}

void UIManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
