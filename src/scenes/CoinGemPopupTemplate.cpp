// The in-run coin and gem packs.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template CoinGemPopupTemplate() {
    return StandInPopup("Coin Gem Popup", "COINS AND GEMS", Icons::kGem, StandInPanel::Kind::Popup);
}

}  // namespace Vellicor::Scenes
