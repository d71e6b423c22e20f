/*
 * Publishes the latest component to wake as the instance and withdraws it on destruction.
 */
#include "flow/GameStateManager.h"

namespace Vellicor {

void GameStateManager::Awake() {
    instance = this;
}

void GameStateManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
