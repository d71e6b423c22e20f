// The pause panel: resume, or home.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/shell/PauseUIController.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;

// The recipe adds the controller first, so that each button can be stored in its field as it is
// made. No click handler is attached here.
Platform::Template PausePanelTemplate() {
    return PanelTemplate("Pause Panel", [](GameObject& panel) {
        auto* pause = panel.AddComponent<PauseUIController>();
        Dim(panel);
        GameObject* box = Box(panel, 760, 720);
        Title(*box, "PAUSED", 84, 60);
        pause->resumeButton = UIFactory::CreateButton(
            *box, "Resume Button", Centred(0, 20, 540, 160), "RESUME", 60, kAccent, kDarkText);
        pause->backToHomeButton = UIFactory::CreateButton(
            *box, "Home Button", Centred(0, -200, 540, 150), "HOME", 56, kSecondary);
        // ReferencesFor can give null, and then the panel is still built but is not recorded in
        // any ReferenceManager.
        if (ReferenceManager* references = ReferencesFor(panel))
            references->pausePanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
