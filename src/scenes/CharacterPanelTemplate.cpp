// The character panel, opened from the home panel (and by itself once, at
// level 2): the showcase's picture of the character being browsed between two
// arrows, its name above, and the button that selects or buys it below.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/CharacterUIController.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;

namespace {

constexpr float kPicture = 460.0f;  // the showcase's square texture, on a frame

Platform::Button* Arrow(GameObject& box, const char* name, float x, const char* glyph) {
    Platform::Button* arrow =
        UIFactory::CreateButton(box, name, Centred(x, 10, 130, 190), glyph, 110, kSecondary);
    arrow->gameObject()->GetComponentInChildren<Platform::Text>(true)->font = kBold;
    return arrow;
}

}  // namespace

Platform::Template CharacterPanelTemplate() {
    return PanelTemplate("Character Panel", [](GameObject& root) {
        auto* panel = root.AddComponent<CharacterUIController>();
        Dim(root);
        // Upright the window is narrower than the landscape box: the close
        // button stays inside it.
        GameObject* box = Box(root, Upright() ? 1020 : 1180, 900, 0, -60);
        Title(*box, "CHARACTERS", 64, 30);
        panel->characterNameText =
            UIFactory::CreateText(*box, "Character Name", At(0.5f, 1, 0, -118, 900, 76), "", 58);
        panel->characterNameText->font = kBold;
        panel->characterNameText->color = kAccent;

        Platform::Image* frame = UIFactory::CreateImage(
            *box, "Character Frame", Centred(0, 10, kPicture + 16, kPicture + 16), kPill, 24);
        frame->raycastTarget = false;
        auto* picture = UIFactory::CreateRect(*frame->gameObject(), "Character Image",
                                              Centred(0, 0, kPicture, kPicture))
                            ->gameObject()
                            ->AddComponent<Platform::RawImage>();
        picture->raycastTarget = false;
        panel->characterPanelImage = picture;

        panel->leftButton = Arrow(*box, "Left Button", -kPicture / 2 - 120, "<");
        panel->rightButton = Arrow(*box, "Right Button", kPicture / 2 + 120, ">");
        panel->characterSelectButton =
            UIFactory::CreateButton(*box, "Character Select Button", At(0.5f, 0, 0, 50, 460, 124),
                                    "Select", 56, kAccent, kDarkText);
        panel->characterSelectButton->gameObject()
            ->GetComponentInChildren<Platform::Text>(true)
            ->font = kBold;
        panel->characterPanelCloseButton = UIFactory::CreateButton(
            *box, "Close Button", At(1, 1, -30, -30, 110, 110), "X", 56, kSecondary);
    });
}

}  // namespace Vellicor::Scenes
