// The vault popup: what a locked vault needs.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template VaultPopupTemplate() {
    return StandInPopup("Vault Popup", "VAULT", Icons::kLock, StandInPanel::Kind::Popup);
}

}  // namespace Vellicor::Scenes
