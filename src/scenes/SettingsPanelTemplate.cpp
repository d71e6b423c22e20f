// The settings screen: sound, music, haptics and the policy pages.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneReferences.h"
#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template SettingsPanelTemplate() {
    return StandInTab("Settings Panel", "SETTINGS", Icons::kNavSettings,
                      [](Platform::GameObject& panel) {
                          if (ReferenceManager* references = ReferencesFor(panel))
                              references->settingsPanel = &panel;
                      });
}

}  // namespace Vellicor::Scenes
