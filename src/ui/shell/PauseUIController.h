#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
}

namespace Vellicor {

// The pause panel. For now its two buttons, which the pause UI binds.
class PauseUIController : public Platform::Component {
  public:
    Platform::Button* resumeButton = nullptr;
    Platform::Button* backToHomeButton = nullptr;
};

}  // namespace Vellicor
