/*
 * Makes the current event system drop a trigger being switched off.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/ui/EventSystem.h"

namespace Platform {

void EventTrigger::OnDisable() {
    if (EventSystem::current != nullptr)
        EventSystem::current->Forget(this);
}

}  // namespace Platform
