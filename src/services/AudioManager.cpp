/*
 * Claims the singleton pointer while it is free and clears it only when this object holds it.
 */
#include "services/AudioManager.h"

namespace Vellicor {

void AudioManager::Awake() {
    if (instance == nullptr)
        instance = this;
}

void AudioManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
