// The help for the TV remote control; nothing in play shows it yet.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template TvRemoteTemplate() {
    return StandInPopup("Tv Remote", "TV REMOTE", Icons::kNavSettings, StandInPanel::Kind::Popup);
}

}  // namespace Vellicor::Scenes
