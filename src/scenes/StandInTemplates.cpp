/*
 * Builds two kinds of simple placeholder panel from a title and a symbol. Both return a template
 * whose builder adds a StandInPanel and marks its kind; the popup also gets a dimmed background
 * and a close button.
 */
#include "scenes/StandInTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InterfaceLook.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;

Platform::Template StandInTab(std::string name, const char* title, const char* icon,
                              std::function<void(GameObject&)> made) {
    // Title and icon are captured as bare pointers, so their strings must outlive the template;
    // literals do.
    return PanelTemplate(std::move(name), [title, icon, made = std::move(made)](GameObject& root) {
        root.AddComponent<StandInPanel>()->kind = StandInPanel::Kind::MenuTab;
        GameObject* box = TabBox(root);
        Title(*box, title, 72, 40);
        Icon(*box, "Symbol", Centred(0, -30, 260, 260), icon);
        // Calling an empty std::function would throw, hence the test. It runs last, so it finds
        // the title and symbol in place.
        if (made)
            made(root);
    });
}

Platform::Template StandInPopup(std::string name, const char* title, const char* icon,
                                StandInPanel::Kind kind) {
    return PanelTemplate(std::move(name), [title, icon, kind](GameObject& root) {
        auto* panel = root.AddComponent<StandInPanel>();
        panel->kind = kind;
        Dim(root);
        GameObject* box = Box(root, 1000, 640, 0, -40);
        Title(*box, title, 72, 40);
        Icon(*box, "Symbol", Centred(0, 20, 220, 220), icon);
        // Only stored on the panel here; no click handler is attached in this builder.
        panel->closeButton = UIFactory::CreateButton(
            *box, "Close Button", At(0.5f, 0, 0, 60, 440, 130), "CLOSE", 52, kSecondary);
    });
}

}  // namespace Vellicor::Scenes
