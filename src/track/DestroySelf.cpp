/*
 * Hands the object to its world's delayed Destroy once, at Start.
 */
#include "track/DestroySelf.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Vellicor {

void DestroySelf::Start() {
    gameObject()->world()->Destroy(gameObject(), lifeTime);
}

}  // namespace Vellicor
