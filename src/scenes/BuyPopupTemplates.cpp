// The in-run offers of a hoverboard and of a paper roll, opened as the pause
// interface when the player has none; their offers come with their screens.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;

template <class Popup>
Platform::Template BuyPopup(const char* name, const char* title, const char* icon) {
    return PanelTemplate(name, [title, icon](Platform::GameObject& panel) {
        auto* popup = panel.AddComponent<Popup>();
        Dim(panel);
        Platform::GameObject* box = Box(panel, 760, 640);
        Title(*box, title, 64, 60);
        Icon(*box, "Picture", Centred(0, 60, 180, 180), icon);
        popup->closeButton = Platform::UIFactory::CreateButton(
            *box, "Close Button", Centred(0, -180, 480, 150), "CLOSE", 56, kSecondary);
    });
}

}  // namespace

Platform::Template HoverboardPopupTemplate() {
    return BuyPopup<HoverboardPopupUI>("Hoverboard Popup", "HOVERBOARD", Icons::kHoverboard);
}

Platform::Template ToiletpaperPopupTemplate() {
    return BuyPopup<ToiletpaperPopupUI>("Toiletpaper Popup", "PAPER ROLL", Icons::kRoll);
}

}  // namespace Vellicor::Scenes
