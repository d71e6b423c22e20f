#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
}

namespace Vellicor {

// The offer of a hoverboard during a run that has none left, opened as the pause
// interface. For now its close button, which carries the paused state's resume.
class HoverboardPopupUI : public Platform::Component {
  public:
    Platform::Button* closeButton = nullptr;
    // Its coin and gem labels, hoverBoardCount, hoverBoardButtonValueText, and the buy and video
    // buttons (one for saved fixedPriceAmount.hoverboardValue coins, three for a video of
    // AdRewards::Hoverboard) come with the offer's screen.
};

}  // namespace Vellicor
