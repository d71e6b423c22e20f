// The level failed / level complete screen: the level's bar, the score, the
// coins, the best score and the two end buttons.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

Platform::Template LevelStatusPanelTemplate() {
    return PanelTemplate("Level Status Panel", [](GameObject& panel) {
        auto* status = panel.AddComponent<LevelStatusUIController>();
        // The dim is the panel's own, so that its first child, the box, pops in.
        auto* dim = panel.AddComponent<Platform::Image>();
        dim->color = kDim;
        GameObject* box = Box(panel, 880, 1000);
        status->status = Title(*box, "", 72, 50);
        status->currentLevel =
            UIFactory::CreateText(*box, "Current Level", Centred(-340, 260, 130, 80), "1", 52);
        status->levelFiller = Bar(*box, "Level Track", Centred(0, 260, 520, 44), 0.0f);
        status->nextLevel =
            UIFactory::CreateText(*box, "Next Level", Centred(340, 260, 130, 80), "2", 52);
        status->levelFillerPercent =
            UIFactory::CreateText(*box, "Level Percent", Centred(0, 190, 300, 60), "0%", 40);
        UIFactory::CreateText(*box, "Score Caption", Centred(0, 120, 400, 50), "SCORE", 40);
        status->score = UIFactory::CreateText(*box, "Score", Centred(0, 45, 700, 90), "0", 72);
        Icon(*box, "Coin Icon", Centred(-110, -70, 64, 64), Icons::kCoin);
        status->coin = UIFactory::CreateText(*box, "Coins", Centred(60, -70, 240, 90), "0", 60,
                                             TextAnchor::MiddleLeft);
        status->highestScore = UIFactory::CreateText(
            *box, "Highest Score", Centred(0, -160, 760, 60), "Highest Score: 0", 40);
        status->gameOverHomeButton = UIFactory::CreateButton(
            *box, "Home Button", At(0.5f, 0, -200, 150, 340, 150), "HOME", 52, kSecondary);
        status->gameOverReplyButton = UIFactory::CreateButton(
            *box, "Replay Button", At(0.5f, 0, 200, 150, 340, 150), "", 52, kAccent);
        // The two views name the second button: they lie over it and take no press.
        const UIPlace caption = At(0.5f, 0, 200, 150, 340, 150);
        GameObject* failed =
            UIFactory::CreateRect(*box, "Level Failed Panel", UIPlace::Fill())->gameObject();
        UIFactory::CreateText(*failed, "Replay Caption", caption, "REPLAY", 52,
                              TextAnchor::MiddleCenter, kDarkText);
        GameObject* complete =
            UIFactory::CreateRect(*box, "Level Complete Panel", UIPlace::Fill())->gameObject();
        UIFactory::CreateText(*complete, "Continue Caption", caption, "CONTINUE", 52,
                              TextAnchor::MiddleCenter, kDarkText);
        status->levelFailed_Panel = failed;
        status->levelComplete_Panel = complete;
        if (ReferenceManager* references = ReferencesFor(panel))
            references->levelCompletePanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
