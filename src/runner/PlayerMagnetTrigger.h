#pragma once

#include "platform/core/Component.h"

namespace Platform {
class BoxCollider;
}

namespace Vellicor {

// The magnet's catch volume on the runner, switched on while the magnet runs:
// every coin that enters it flies to the runner from then on, until it is
// collected or switched off. The volume belongs to the runner's body, so it
// finds the coins the runner would, and its contacts reach only itself.
class PlayerMagnetTrigger : public Platform::Component {
  public:
    Platform::BoxCollider* boxCollider = nullptr;

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Vellicor
