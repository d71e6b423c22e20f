/*
 * Caches the transform on waking and hands resets to PoolResponder's queue.
 */
#include "track/Poolable.h"

#include "track/PoolResponder.h"

namespace Vellicor {

void Poolable::Awake() {
    thisTransform = transform();
}

void Poolable::ResetObject() {
    PoolResponder::Queue(responder);
}

}  // namespace Vellicor
