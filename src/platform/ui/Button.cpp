/*
 * Runs a button's listeners for a press, provided it is interactable.
 */
#include "platform/ui/Button.h"

namespace Platform {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

}  // namespace Platform
