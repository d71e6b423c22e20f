// The continue panel two seconds after a death: the tip, the countdown, and
// the continues by gems and by video.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;

// The timer component is added first, and each widget is handed to it as soon as it is made, so
// its pointers all refer to objects built under this panel.
Platform::Template ContinuePanelTemplate() {
    return PanelTemplate("Game End Panel Header", [](GameObject& panel) {
        auto* timer = panel.AddComponent<GameOverUIWaitTimer>();
        Dim(panel);
        // Drawn under the run's header (the canvas's order), so it stays below it.
        GameObject* box = Box(panel, 820, 840, 0, -80);
        Title(*box, "CONTINUE?", 76, 50);
        timer->tipsText =
            UIFactory::CreateText(*box, "Tips", At(0.5f, 1, 0, -180, 720, 110), "", 40);
        timer->timerBar = Bar(*box, "Timer Track", Centred(0, 150, 640, 44), 1.0f);
        timer->timerText = UIFactory::CreateText(*box, "Timer", Centred(0, 40, 300, 130), "5", 110);
        Icon(*box, "Gem Icon", Centred(-150, -60, 64, 64), Icons::kGem);
        timer->gemCount = UIFactory::CreateText(*box, "Gems", Centred(40, -60, 300, 60), "0", 44,
                                                TextAnchor::MiddleLeft);
        timer->continueWithGemButton =
            UIFactory::CreateButton(*box, "Continue With Gems", At(0.5f, 0, 0, 180, 600, 150),
                                    "CONTINUE", 56, kAccent, kDarkText);
        // The gem picture and the price below are made children of the button itself, not of the
        // box, so they move with it.
        GameObject& gems = *timer->continueWithGemButton->gameObject();
        // The caption moves left of the price.
        gems.transform()
            ->Find("Label")
            ->gameObject()
            ->GetComponent<Platform::RectTransform>()
            ->SetOffsetMax({-150, 0});
        // Places are measured from the button's right edge: the price takes 30 to 120 units in
        // from it and the gem 130 to 186, which leaves a gap of 10 between them. Changing the
        // width of either one means moving the other, and the caption's offset with them.
        Icon(gems, "Gem Icon", At(1, 0.5f, -130, 0, 56, 56), Icons::kGem);
        timer->gemCostCountText = UIFactory::CreateText(
            gems, "Cost", At(1, 0.5f, -30, 0, 90, 80), "1", 48, TextAnchor::MiddleRight, kDarkText);
        timer->continueWithAdButton = UIFactory::CreateButton(
            *box, "Continue With Ad", At(0.5f, 0, 0, 22, 600, 140), "WATCH AD", 48, kSecondary);
        // ReferencesFor can give null, and the panel is then built without being registered. The
        // address stored is that of the panel being built, so the reference is good only while
        // that panel exists.
        if (ReferenceManager* references = ReferencesFor(panel))
            references->gameOverPanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
