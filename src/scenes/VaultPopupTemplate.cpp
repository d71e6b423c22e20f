// The vault popup: a locked vault's name, its picture and what unlocks it,
// with Continue. It pops in ("VaultPopup-anim") and shrinks away
// ("VaultPopup-anim-rev").
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/VaultPopupUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;

// The builder puts the panel's component on the root, fills its fields with the children it
// creates, then adds the two animation states to the same root.
Platform::Template VaultPopupTemplate() {
    return PanelTemplate("Vault Popup", [](GameObject& root) {
        auto* vault = root.AddComponent<VaultPopupUI>();
        // Both pictures are handed to the component, while the image built below starts on the
        // level vault's.
        vault->retentionVaultSprite = Icons::kPremiumChest;
        vault->levelVaultSprite = Icons::kVault;
        Platform::Image* dim = Dim(root);
        GameObject* box = Box(root, 900, 820);
        vault->vaultNameText = Title(*box, "LEVEL VAULT", 64, 36);
        vault->vaultImage = Icon(*box, "Vault Image", Centred(0, 110, 280, 280), Icons::kVault);
        Icon(*box, "Lock", Centred(110, 10, 110, 110), Icons::kLock);
        // Despite its name the field holds a text, not an image; it starts empty.
        vault->vaultDescriptionImage = UIFactory::CreateText(
            *box, "Vault Description", Centred(0, -110, 820, 110), "", 48);
        vault->vaultDescriptionImage->font = kBold;
        vault->vaultDescriptionImage->color = kAccent;
        vault->continuePopupButton =
            UIFactory::CreateButton(*box, "Continue Button", At(0.5f, 0, 0, 90, 480, 130),
                                    "CONTINUE", 56, kAccent, kDarkText);

        auto* anim = root.AddComponent<Platform::UIAnimator>();
        vault->vaultPopUpAnim = anim;
        // Only the box scales; the dim is tracked separately, by its alpha.
        Platform::RectTransform* frame = box->GetComponent<Platform::RectTransform>();
        const int in = anim->AddState("VaultPopup-anim", 0.35f);
        // The box overshoots: from 0.4 up to 1.08 at 0.22, then back to full size at 0.35, the
        // figure the state is added with.
        anim->AddTrack(in, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 0.4f}, {0.22f, 1.08f}, {0.35f, 1.0f}});
        anim->AddTrack(in, dim, UIAnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, kDim.a}});
        const int out = anim->AddState("VaultPopup-anim-rev", 0.3f);
        // Starts at the scale the opening ends on, so the box doesn't jump, and swells slightly
        // before it shrinks to nothing.
        anim->AddTrack(out, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.1f, 1.05f}, {0.3f, 0.0f}});
        anim->AddTrack(out, dim, UIAnimatedProperty::Alpha, {{0.0f, kDim.a}, {0.3f, 0.0f}});
    });
}

}  // namespace Vellicor::Scenes
