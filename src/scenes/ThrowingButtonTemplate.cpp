// The run's throw button, at the lower right: a paper roll over its caption,
// the rolls owned and, on a TV, the remote's key that throws.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/ThrowRoll.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;

Platform::Template ThrowingButtonTemplate() {
    const Platform::UIPlace place = At(1, 0, -50, 260, 220, 220);
    return BarTemplate(
        "Throwing Button",
        [place](Platform::GameObject& root) {
            auto* background = root.AddComponent<Platform::Image>();
            background->color = kSecondary;
            background->cornerRadius = place.size.y * 0.25f;
            root.AddComponent<Platform::Button>()->SetTargetGraphic(background);
            Icon(root, "Icon", At(0.5f, 1, 0, -18, 120, 120), Icons::kRoll);
            Platform::UIFactory::CreateText(root, "Label", At(0.5f, 0, 0, 14, 220, 60), "THROW",
                                            40);
            // The rolls owned, on a pill at the top right corner, and on a TV
            // the remote's key that throws, at the top left.
            auto* rolls = root.AddComponent<ThrowRoll>();
            Platform::GameObject* pill =
                Platform::UIFactory::CreateImage(root, "Roll Count", At(1, 1, 20, 20, 100, 56),
                                                 kAccent, 28.0f)
                    ->gameObject();
            rolls->totalAmount = Platform::UIFactory::CreateText(
                *pill, "Amount", At(0.5f, 0.5f, 0, 0, 100, 56), "x0", 34,
                Platform::TextAnchor::MiddleCenter, kDarkText);
            Platform::GameObject* hint =
                Platform::UIFactory::CreateImage(root, "Menu Key Hint", At(0, 1, -20, 20, 110, 56),
                                                 kPill, 28.0f)
                    ->gameObject();
            Platform::UIFactory::CreateText(*hint, "Key", At(0.5f, 0.5f, 0, 0, 110, 56), "MENU",
                                            28);
            hint->SetActive(false);
            rolls->menuButtonImage = hint;
        },
        place);
}

}  // namespace Vellicor::Scenes
