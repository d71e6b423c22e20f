/*
 * Publishes the first copy to wake as the instance; a later copy leaves that pointer alone.
 */
#include "flow/ReferenceManager.h"

#include "platform/core/World.h"

namespace Vellicor {

void ReferenceManager::Awake() {
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void ReferenceManager::OnDestroy() {
    // A destroyed duplicate fails this test, so the first copy stays published.
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
