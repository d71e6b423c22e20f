// The exit question, which the back key opens in the menu: Quit, Stay and a
// cross that stays too. It pops in ("Exit-panel-anim") and shrinks away
// ("Exit-panel-anim-rev").
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/ExitPopUp.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;

// The widgets come first and the animator last, because its tracks need the dim picture and the
// box they move.
Platform::Template ExitPanelTemplate() {
    return PanelTemplate("Exit Panel", [](GameObject& root) {
        auto* exit = root.AddComponent<ExitPopUp>();
        // The picture is kept because both animations fade it.
        Platform::Image* dim = Dim(root);
        GameObject* box = Box(root, 1000, 620);
        Title(*box, "LEAVING ALREADY?", 64, 40);
        UIFactory::CreateText(*box, "Question", Centred(0, 60, 900, 140),
                              "The boss is still in the building.\nQuit the game?", kBodyText + 4,
                              Platform::TextAnchor::MiddleCenter, kMutedText);
        // The two buttons are centred 230 to either side of the middle and are 400 wide, so a gap
        // of 60 lies between them.
        exit->quitButton = UIFactory::CreateButton(*box, "Quit Button",
                                                   At(0.5f, 0, -230, 100, 400, 130), "QUIT", 56,
                                                   kSecondary);
        exit->stayButton = UIFactory::CreateButton(*box, "Stay Button",
                                                   At(0.5f, 0, 230, 100, 400, 130), "STAY", 56,
                                                   kAccent, kDarkText);
        // The label is used without a null check, so the button must have a text beneath it.
        exit->stayButton->gameObject()->GetComponentInChildren<Platform::Text>(true)->font = kBold;
        exit->crossButton = UIFactory::CreateButton(*box, "Cross Button",
                                                    At(1, 1, -30, -30, 100, 100), "X", 56,
                                                    kPill);

        auto* anim = root.AddComponent<Platform::UIAnimator>();
        exit->exitPopupAnim = anim;
        // Scaling the box carries the title, question and buttons with it. The dim picture belongs
        // to the root, so it keeps its full size and only fades.
        Platform::RectTransform* frame = box->GetComponent<Platform::RectTransform>();
        // The box grows from 0.4 to 1.08 and settles at 1 when the state ends at 0.35 seconds, so
        // for a moment its 1000 units are 1080 wide. The dimming is complete earlier, at 0.2.
        const int in = anim->AddState("Exit-panel-anim", 0.35f);
        anim->AddTrack(in, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 0.4f}, {0.22f, 1.08f}, {0.35f, 1.0f}});
        anim->AddTrack(in, dim, UIAnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, kDim.a}});
        // Both tracks end at 0.3 seconds, the length of the state, so the box and the dimming
        // vanish together. A shorter state would cut them off while still visible.
        const int out = anim->AddState("Exit-panel-anim-rev", 0.3f);
        anim->AddTrack(out, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.1f, 1.05f}, {0.3f, 0.0f}});
        // Starts from kDim.a, the value the opening fade ends on, so closing an open panel begins
        // without a flicker.
        anim->AddTrack(out, dim, UIAnimatedProperty::Alpha, {{0.0f, kDim.a}, {0.3f, 0.0f}});
    });
}

}  // namespace Vellicor::Scenes
