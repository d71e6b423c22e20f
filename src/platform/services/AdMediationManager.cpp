/*
 * Starts the ad service and passes on its ready signal; the weak token stops a late answer from
 * touching a destroyed object.
 */
#include "platform/services/AdMediationManager.h"

#include <memory>

#include "platform/services/AdMediationService.h"

namespace Platform {

void AdMediationManager::Awake() {
    token_ = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = token_;
    AdMediationService::Initialize([this, alive] {
        if (!alive.expired())
            onInitialized.Invoke();
    });
}

void AdMediationManager::OnDestroy() {
    token_.reset();
}

}  // namespace Platform
