#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace Platform {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled())
        return false;
    onClick.Invoke();
    return true;
}

}  // namespace Platform
