#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "progress/SocialMessageData.h"

namespace Platform {
class Text;
}

namespace Vellicor {

// A text that shows one of the authored messages, drawn anew each time it is
// switched on.
class SocialMessage : public Platform::Component {
  public:
    Platform::Text* socialMessageText = nullptr;
    // A scene value may set it; otherwise "Social Message Data" is loaded.
    std::shared_ptr<const SocialMessageData> scriptableSocialMessageData;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Vellicor
