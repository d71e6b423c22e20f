// The rate popup, which the rate prompt opens.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template RatePopupTemplate() {
    return StandInPopup("Rate Popup", "RATE US", Icons::kStar, StandInPanel::Kind::Popup);
}

}  // namespace Vellicor::Scenes
