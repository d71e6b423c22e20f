#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Platform {

// The ad-mediation service's own object in a scene: switching it on starts the
// service, and `onInitialized` is raised once the service reports that it is
// ready (in a later frame). The scene binds the game's ad policy to it.
class AdMediationManager : public Component {
  public:
    Event<> onInitialized;

    void Awake() override;
    void OnDestroy() override;

  private:
    // Let go when the object goes, so that a late answer reaches nothing.
    std::shared_ptr<bool> token_;
};

}  // namespace Platform
