#pragma once

#include "platform/core/Component.h"
#include "runner/SwipeDirection.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

// Marks a tutorial input point: the one input it accepts and its hints.
class ExpectedInput : public Platform::Component {
  public:
    SwipeDirection expectedInput = SwipeDirection::Unset;
    Platform::GameObject* sign = nullptr;
    Platform::GameObject* amazonRemoteSign = nullptr;
};

}  // namespace Vellicor
