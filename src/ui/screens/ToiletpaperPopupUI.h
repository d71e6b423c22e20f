#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
}

namespace Vellicor {

// The offer of a toilet-paper roll during a run that has none left, opened as the pause
// interface. For now its close button, which carries the paused state's resume.
class ToiletpaperPopupUI : public Platform::Component {
  public:
    Platform::Button* closeButton = nullptr;
    // Its coin and gem labels, toiletPaperCount, toiletPaperButtonValueText, and the buy and video
    // buttons (one for saved fixedPriceAmount.toiletPaperValue coins, three for a video of
    // AdRewards::Toiletpaper) come with the offer's screen; a roll bought there updates the
    // run's counter: ThrowRoll::instance->UpdateAmount().
};

}  // namespace Vellicor
