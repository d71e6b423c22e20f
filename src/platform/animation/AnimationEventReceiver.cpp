/*
 * Looks a clip event's hash up in registration order; the first match runs, a later duplicate does
 * not.
 */
#include "platform/animation/AnimationEventReceiver.h"

namespace Platform {

bool AnimationEventReceiver::ReceiveAnimationEvent(int functionHash) {
    for (const Entry& entry : events_) {
        if (entry.hash == functionHash) {
            entry.member.thunk(this, entry.member.bytes);
            return true;
        }
    }
    return false;
}

}  // namespace Platform
