// A gift popup over its canvas: the reward's icon large, its text, Collect in
// the accent colour and, when offered, the double for a video. It pops in
// ("GiftPopup-anim") and shrinks away once collected ("GiftPopup-anim-rev").
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;

// Hands PanelTemplate a builder that fills the popup's root when the template is made into an
// object. The builder puts a PopupGiftUIController on the root and stores the icon, text and both
// buttons in its fields as it creates them. It then gives the root a UIAnimator, also stored
// there, whose two states scale the box and fade the dim separately.
Platform::Template GiftPopupTemplate() {
    return PanelTemplate("Gift Popup", [](GameObject& root) {
        auto* gift = root.AddComponent<PopupGiftUIController>();
        Platform::Image* dim = Dim(root);
        GameObject* box = Box(root, 900, 900);
        Title(*box, "REWARD!", 64, 36);
        gift->giftImage = Icon(*box, "Gift Image", Centred(0, 180, 260, 260), Icons::kGift);
        gift->giftText =
            UIFactory::CreateText(*box, "Gift Text", Centred(0, -25, 820, 140), "", 52);
        gift->collectButton =
            UIFactory::CreateButton(*box, "Collect Button", At(0.5f, 0, 0, 200, 520, 140),
                                    "COLLECT", 60, kAccent, kDarkText);
        gift->collectButton->gameObject()->GetComponentInChildren<Platform::Text>(true)->font =
            kBold;
        gift->collect2XButton = UIFactory::CreateButton(
            *box, "Collect 2X Button", At(0.5f, 0, 0, 45, 520, 120), "2X", 52, kSecondary);
        GameObject& twice = *gift->collect2XButton->gameObject();
        // The icon's centre sits 60 left of the button's middle, so at 80 wide it covers 100 to 20
        // left of it; the label's left offset of 90 shifts "2X" to make room.
        Icon(twice, "Video Icon", At(0.5f, 0.5f, -60, 0, 80, 80), Icons::kVideo);
        // The lookup goes by name, so it depends on CreateButton calling its caption object
        // "Label".
        twice.transform()
            ->Find("Label")
            ->gameObject()
            ->GetComponent<Platform::RectTransform>()
            ->SetOffsetMin({90, 0});

        auto* anim = root.AddComponent<Platform::UIAnimator>();
        gift->giftPopUpAnim = anim;
        Platform::RectTransform* frame = box->GetComponent<Platform::RectTransform>();
        const int in = anim->AddState("GiftPopup-anim", 0.35f);
        // The box overshoots to 1.08 at 0.22 s, then settles at full size as the state ends.
        anim->AddTrack(in, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 0.4f}, {0.22f, 1.08f}, {0.35f, 1.0f}});
        anim->AddTrack(in, dim, UIAnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, kDim.a}});
        // Both tracks start from the values the opening state ends on, scale 1 and alpha kDim.a,
        // so closing begins without a jump.
        const int out = anim->AddState("GiftPopup-anim-rev", 0.3f);
        anim->AddTrack(out, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.1f, 1.05f}, {0.3f, 0.0f}});
        anim->AddTrack(out, dim, UIAnimatedProperty::Alpha, {{0.0f, kDim.a}, {0.3f, 0.0f}});
    });
}

}  // namespace Vellicor::Scenes
