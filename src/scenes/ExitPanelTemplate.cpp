// The exit question, which the back key opens in the menu.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template ExitPanelTemplate() {
    return StandInPopup("Exit Panel", "EXIT?", Icons::kNavHome, StandInPanel::Kind::Popup);
}

}  // namespace Vellicor::Scenes
