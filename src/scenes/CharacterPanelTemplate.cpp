// The character panel, opened from the home panel (and by itself once, at level 2).
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template CharacterPanelTemplate() {
    return StandInPopup("Character Panel", "CHARACTERS", Icons::kPortraitFrame,
                        StandInPanel::Kind::HomePopup);
}

}  // namespace Vellicor::Scenes
