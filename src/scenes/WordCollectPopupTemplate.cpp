// The word popup under the run's header: today's word, one tile a letter, the
// found ones in the found colour. The UI manager adds the four tiles; the
// popup's row lays out the ones that show.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"

namespace Vellicor::Scenes {

using namespace Look;

Platform::Template WordCollectPopupTemplate() {
    return BarTemplate(
        "Word Collect Popup",
        [](Platform::GameObject& root) {
            auto* background = root.AddComponent<Platform::Image>();
            background->color = kPanel;
            background->cornerRadius = 30.0f;
            background->raycastTarget = false;
            auto* row = root.AddComponent<Platform::HorizontalLayoutGroup>();
            row->spacing = 16.0f;
            row->padding = {20, 20, 20, 20};
            row->childAlignment = Platform::TextAnchor::MiddleCenter;
        },
        At(0.5f, 1, 0, -240, 560, 150));
}

Platform::Template LetterSlotTemplate() {
    return BarTemplate(
        "Letter Slot",
        [](Platform::GameObject& root) {
            auto* tile = root.AddComponent<Platform::Image>();
            tile->color = kTile;
            tile->cornerRadius = 18.0f;
            tile->raycastTarget = false;
            Platform::Text* letter =
                Platform::UIFactory::CreateText(root, "Letter", Platform::UIPlace::Fill(), "", 72,
                                                Platform::TextAnchor::MiddleCenter, kDarkText);
            letter->font = kBold;
        },
        Centred(0, 0, 110, 110));
}

}  // namespace Vellicor::Scenes
