#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

// Chooses between two sets of effects at creation: the TV set on a TV device,
// the phone set everywhere else, the other set switched off.
class ParticleGroupSelector : public Platform::Component {
  public:
    std::vector<Platform::GameObject*> particleGroupTV;
    std::vector<Platform::GameObject*> particleGroupAndroid;

    void Awake() override;

    void EnableGroup(const std::vector<Platform::GameObject*>& group);
    void DisableGroup(const std::vector<Platform::GameObject*>& group);
};

}  // namespace Vellicor
