// The rate popup, which the rate prompt opens: five stars to choose, "rate
// now" (pressable once a star is chosen) and "later"; a thank-you line with OK
// that can take their place. It pops in ("RatePopup-anim") and shrinks away
// ("RatePopup-anim-rev").
#include "scenes/PanelTemplates.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/RatePopupUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;

namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 130;
// The distance between star centres, not the space between stars: 150 less the 130 star size
// leaves 20 clear.
constexpr float kStarGap = 150;
constexpr Platform::Color kEmptyStar{1.0f, 1.0f, 1.0f, 0.2f};

}  // namespace

// Both sets of controls are built at once, the rating buttons and the thank-you line with OK, and
// the second set starts switched off. The controller is added first because the later steps fill
// its fields, and the animator comes last because its tracks need the finished box and dim.
Platform::Template RatePopupTemplate() {
    return PanelTemplate("Rate Popup", [](GameObject& root) {
        auto* popup = root.AddComponent<RatePopupUI>();
        Platform::Image* dim = Dim(root);
        GameObject* box = Box(root, 1000, 760);
        Title(*box, "RATE US", 64, 36);
        UIFactory::CreateText(*box, "Rate Text", Centred(0, 150, 880, 110),
                              "Enjoying the run? Tell us how many stars.", kBodyText);
        for (int i = 0; i < kStars; ++i) {
            const std::string name = "Star " + std::to_string(i + 1);
            // Centres the row on the box: with five stars the offsets are -300, -150, 0, 150 and
            // 300. Dividing by 2.0f keeps the half step that an even number of stars would need.
            const float x = (i - (kStars - 1) / 2.0f) * kStarGap;
            // The button itself is fully transparent; what shows is the two star icons placed on
            // it.
            Platform::Button* button = PlainButton(*box, name.c_str(),
                                                   Centred(x, 20, kStarSize, kStarSize),
                                                   Platform::Color{0, 0, 0, 0});
            GameObject& holder = *button->gameObject();
            Icon(holder, "Empty Star", Centred(0, 0, kStarSize, kStarSize), Icons::kStar)->color =
                kEmptyStar;
            auto* star = holder.AddComponent<StarButtonScript>();
            // IDs count from 1, so the star's ID is also the number of stars it stands for.
            star->starID = i + 1;
            // The full star has the same place and size as the faint one, so showing or hiding
            // this object alone changes how the star looks.
            star->star =
                Icon(holder, "Star", Centred(0, 0, kStarSize, kStarSize), Icons::kStar)->gameObject();
        }
        popup->rateItNow = UIFactory::CreateButton(*box, "Rate Now Button",
                                                   At(0.5f, 0, 230, 110, 420, 130), "RATE NOW",
                                                   56, kAccent, kDarkText);
        popup->rateItNow->gameObject()->GetComponentInChildren<Platform::Text>(true)->font = kBold;
        // Pressable once a star is chosen.
        popup->rateItNow->interactable = false;
        // The offsets of 230 and -230 with a width of 420 leave 40 between the two buttons.
        popup->rateItLater = UIFactory::CreateButton(
            *box, "Rate Later Button", At(0.5f, 0, -230, 110, 420, 130), "LATER", 56, kSecondary);
        popup->thankYouText = UIFactory::CreateText(*box, "Thank You Text",
                                                    Centred(0, -110, 880, 90),
                                                    "Thank you for rating us!", 48);
        popup->okButton = UIFactory::CreateButton(*box, "OK Button", At(0.5f, 0, 0, 110, 420, 130),
                                                  "OK", 56, kAccent, kDarkText);
        popup->okButton->onClick.Add(popup, &RatePopupUI::OnOkPressed);
        // OK shares the bottom row with the two rating buttons and would overlap both, so it
        // starts hidden along with the thank-you line.
        popup->okButton->gameObject()->SetActive(false);
        popup->thankYouText->gameObject()->SetActive(false);

        auto* anim = root.AddComponent<Platform::UIAnimator>();
        popup->rateUsPopUpAnim = anim;
        Platform::RectTransform* frame = box->GetComponent<Platform::RectTransform>();
        // AddState returns the index that ties the tracks to their state. The box overshoots to
        // 1.08 at 0.22 and settles at 1.0 as the state ends, while the dim is fully in by 0.2.
        const int in = anim->AddState("RatePopup-anim", 0.35f);
        anim->AddTrack(in, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 0.4f}, {0.22f, 1.08f}, {0.35f, 1.0f}});
        anim->AddTrack(in, dim, UIAnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, kDim.a}});
        // Starts from the values the opening ends on, scale 1.0 and kDim.a, so closing a settled
        // popup begins without a jump. The last keys fall at 0.3, the state's length; if one is
        // changed, the other must follow.
        const int out = anim->AddState("RatePopup-anim-rev", 0.3f);
        anim->AddTrack(out, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.1f, 1.05f}, {0.3f, 0.0f}});
        anim->AddTrack(out, dim, UIAnimatedProperty::Alpha, {{0.0f, kDim.a}, {0.3f, 0.0f}});
    });
}

}  // namespace Vellicor::Scenes
