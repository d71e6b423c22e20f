/*
 * Schedules and withdraws a responder's reset through the same method pointer, so Cancel names
 * exactly the call that Queue made.
 */
#include "track/PoolResponder.h"

#include "platform/core/Component.h"

namespace Vellicor {

void PoolResponder::Queue(Platform::Component* responder) {
    if (responder != nullptr)
        responder->Invoke(&PoolResponder::ResetObject, 0.0f);
}

void PoolResponder::Cancel(Platform::Component* responder) {
    if (responder != nullptr)
        responder->CancelInvoke(&PoolResponder::ResetObject);
}

}  // namespace Vellicor
