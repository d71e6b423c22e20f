#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

// A pressable control. A pointer press and release on it, or the submit key
// while it has the focus, clicks it.
class Button : public Selectable {
  public:
    UIEvent<> onClick;

    // A press by the player: runs the listeners when the button is shown and
    // interactable. Returns whether it did.
    bool Click();
};

}  // namespace Platform
