#include "flow/ReferenceManager.h"

#include "platform/core/World.h"

namespace Vellicor {

void ReferenceManager::Awake() {
    if (instance != nullptr) {
        // Marked at once: the copy takes no further step and goes at the end
        // of the frame, when no call is inside it any more.
        gameObject()->world()->Destroy(gameObject());
        return;
    }
    instance = this;
}

void ReferenceManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
