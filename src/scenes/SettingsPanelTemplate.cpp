// The settings screen: sound, music, haptics and the policy pages.
#include "scenes/PanelTemplates.h"

#include "flow/ReferenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template SettingsPanelTemplate(const InterfaceLinks& links) {
    return StandInTab("Settings Panel", "SETTINGS", Icons::kNavSettings, [references = links.references](Platform::GameObject& panel) {
        if (references != nullptr)
            references->settingsPanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
