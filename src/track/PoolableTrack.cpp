/*
 * Passes a reset on to the responder, if there is one.
 */
#include "track/PoolableTrack.h"

#include "track/PoolResponder.h"

namespace Vellicor {

void PoolableTrack::ResetObject() {
    PoolResponder::Queue(responder);
}

}  // namespace Vellicor
