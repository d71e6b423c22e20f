// The run's throw button, at the lower right: a paper roll over its caption.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;

Platform::Template ThrowingButtonTemplate() {
    const Platform::UIPlace place = At(1, 0, -50, 260, 220, 220);
    return PanelTemplate(
        "Throwing Button",
        [place](Platform::GameObject& root) {
            auto* background = root.AddComponent<Platform::Image>();
            background->color = kSecondary;
            background->cornerRadius = place.size.y * 0.25f;
            root.AddComponent<Platform::Button>()->SetTargetGraphic(background);
            Icon(root, "Icon", At(0.5f, 1, 0, -18, 120, 120), Icons::kRoll);
            Platform::UIFactory::CreateText(root, "Label", At(0.5f, 0, 0, 14, 220, 60), "THROW",
                                            40);
        },
        place);
}

}  // namespace Vellicor::Scenes
