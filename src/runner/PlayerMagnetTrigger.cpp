/*
 * Flags each entering collider tagged as a coin for the magnet, and passes over a tagged object
 * that has no Coin component.
 */
#include "runner/PlayerMagnetTrigger.h"

#include "platform/physics/BoxCollider.h"
#include "track/Coin.h"

namespace Vellicor {

void PlayerMagnetTrigger::Start() {
    boxCollider = GetComponent<Platform::BoxCollider>();
}

void PlayerMagnetTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag("Coin"))
        return;
    if (Coin* coin = other.GetComponent<Coin>())
        coin->magnetTrigger = true;
}

}  // namespace Vellicor
