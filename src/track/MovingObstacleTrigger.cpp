/*
 * Passes the player's entry on to one settable callback; ResetTrigger clears that callback, so the
 * owner has to set it again afterwards.
 */
#include "track/MovingObstacleTrigger.h"

#include "platform/physics/Collider.h"

namespace Vellicor {

void MovingObstacleTrigger::ResetTrigger() {
    trigger = nullptr;
    if (thisTransform == nullptr)
        thisTransform = transform();
}

void MovingObstacleTrigger::CacheTransform() {
    thisTransform = transform();
}

void MovingObstacleTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player") && trigger)
        trigger();
}

}  // namespace Vellicor
