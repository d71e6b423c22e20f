// The row under the run's header where the power-ups' timers show.
#include "scenes/PanelTemplates.h"

#include "scenes/InterfaceLook.h"

namespace Vellicor::Scenes {

Platform::Template AbilityHolderTemplate() {
    return Look::PanelTemplate(
        "Ability Holder", [](Platform::GameObject&) {}, Look::At(0, 1, 40, -220, 600, 120));
}

}  // namespace Vellicor::Scenes
