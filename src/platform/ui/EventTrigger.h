#pragma once

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

// Pointer events on an object for code or the scene to bind: enter and exit
// as a pointer comes over the object and leaves it (a finger leaves when it is
// lifted), down when it is pressed there, and up when that press ends,
// wherever the pointer is then.
class EventTrigger : public UIBehaviour {
  public:
    UIEvent<> pointerEnter;
    UIEvent<> pointerExit;
    UIEvent<> pointerDown;
    UIEvent<> pointerUp;

    void OnDisable() override;
};

}  // namespace Platform
