// The prize wheel, opened from the home panel.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template SpinnerPanelTemplate() {
    return StandInPopup("Spinner Panel", "PRIZE WHEEL", Icons::kWheel,
                        StandInPanel::Kind::HomePopup);
}

}  // namespace Vellicor::Scenes
