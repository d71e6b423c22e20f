// The settings screen: sound, music, haptics and the policy pages; the save
// reset and the version label.
#include "scenes/PanelTemplates.h"

#include "flow/GameDataReset.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "scenes/StandInTemplates.h"
#include "scenes/VersionLabel.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;

// Under the screen's symbol: the reset at the foot of the box, the version in
// its corner.
void AddResetAndVersion(Platform::GameObject& panel) {
    Platform::GameObject* box = panel.transform()->Find("Box")->gameObject();
    Platform::Button* reset = Platform::UIFactory::CreateButton(
        *box, "Reset Game Data Button", At(0.5f, 0, 0, 40, 620, 100), "RESET GAME DATA", kBodyText,
        kSecondary);
    reset->onClick.Add(reset->gameObject()->AddComponent<GameDataReset>(),
                       &GameDataReset::ResetGameData);
    Platform::Text* version = BuildVersionLabel(*box, At(1, 0, -40, 30, 420, 60));
    if (ReferenceManager* references = ReferencesFor(panel))
        references->versionText = version;
}

}  // namespace

Platform::Template SettingsPanelTemplate() {
    return StandInTab("Settings Panel", "SETTINGS", Icons::kNavSettings,
                      [](Platform::GameObject& panel) {
                          if (ReferenceManager* references = ReferencesFor(panel))
                              references->settingsPanel = &panel;
                          AddResetAndVersion(panel);
                      });
}

}  // namespace Vellicor::Scenes
