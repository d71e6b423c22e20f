/*
 * Picks one of two effect groups when the component awakes, by asking whether the device is a TV,
 * and switches the other off. Null entries are skipped. The chosen group is enabled first, so an
 * object listed in both groups ends switched off.
 */
#include "track/ParticleGroupSelector.h"

#include "platform/core/GameObject.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

void ParticleGroupSelector::Awake() {
    if (SelectedUIControlller::AmazonTvChecker()) {
        EnableGroup(particleGroupTV);
        DisableGroup(particleGroupAndroid);
    } else {
        EnableGroup(particleGroupAndroid);
        DisableGroup(particleGroupTV);
    }
}

void ParticleGroupSelector::EnableGroup(const std::vector<Platform::GameObject*>& group) {
    for (Platform::GameObject* object : group) {
        if (object != nullptr)
            object->SetActive(true);
    }
}

void ParticleGroupSelector::DisableGroup(const std::vector<Platform::GameObject*>& group) {
    for (Platform::GameObject* object : group) {
        if (object != nullptr)
            object->SetActive(false);
    }
}

}  // namespace Vellicor
