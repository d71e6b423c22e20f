#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Platform {

// A pressable control. Handlers are bound in code with onClick.Add and removed
// with onClick.RemoveAll.
class Button : public Component {
  public:
    Event<> onClick;
    bool interactable = true;

    // A press by the player: runs the handlers when the button is shown and
    // interactable. Returns whether it did.
    bool Click();
};

}  // namespace Platform
