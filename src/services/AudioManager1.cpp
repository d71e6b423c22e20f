/*
 * Keeps its own singleton pointer, taken by the first instance to wake and cleared when that
 * instance goes.
 */
#include "services/AudioManager1.h"

namespace Vellicor {

void AudioManager1::Awake() {
    if (instance == nullptr)
        instance = this;
}

void AudioManager1::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
