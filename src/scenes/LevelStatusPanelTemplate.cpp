// The level failed / level complete screen: the level's bar, the score, the
// coins with their double for a video, the best score, the level-complete
// bonus and the two end buttons, beside the missions block that shows the
// run's progress; and the mission tutorial's blocker.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "scenes/MissionsBlock.h"
#include "scenes/SceneReferences.h"
#include "ui/screens/LevelCompleteRewardUI.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/MissionsItemUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;
using Platform::UIPlace;

// Over the in-run canvas, under the popups of the menu's.
constexpr int kTutorialSortingOrder = 2;

Platform::Template LevelStatusPanelTemplate() {
    return PanelTemplate("Level Status Panel", [](GameObject& panel) {
        auto* status = panel.AddComponent<LevelStatusUIController>();
        // The dim is the panel's own, so that its first child, the two boxes,
        // pops in.
        auto* dim = panel.AddComponent<Platform::Image>();
        dim->color = kDim;
        // Side by side on a landscape screen, one over the other on a portrait one.
        GameObject& content = *UIFactory::CreateRect(panel, "Content", UIPlace::Fill())->gameObject();
        auto* grid = content.AddComponent<Platform::GridLayoutGroup>();
        grid->cellSize = {880, 950};
        grid->spacing = {40, 16};
        grid->childAlignment = TextAnchor::MiddleCenter;
        GameObject* box = Box(content, 880, 950);
        // Top to bottom with room between the rows: the title, the level bar
        // and its percentage, the score, the coins with their double, the best
        // score, the bonus, and the two end buttons at the foot.
        status->status = Title(*box, "", 72, 36);
        status->currentLevel =
            UIFactory::CreateText(*box, "Current Level", Centred(-340, 270, 130, 80), "1", 52);
        status->levelFiller = Bar(*box, "Level Track", Centred(0, 270, 520, 44), 0.0f);
        status->nextLevel =
            UIFactory::CreateText(*box, "Next Level", Centred(340, 270, 130, 80), "2", 52);
        status->levelFillerPercent =
            UIFactory::CreateText(*box, "Level Percent", Centred(0, 198, 300, 60), "0%", 40);
        UIFactory::CreateText(*box, "Score Caption", Centred(0, 143, 400, 50), "SCORE", 40);
        status->score = UIFactory::CreateText(*box, "Score", Centred(0, 72, 700, 90), "0", 72);
        Icon(*box, "Coin Icon", Centred(-200, -24, 64, 64), Icons::kCoin);
        status->coin = UIFactory::CreateText(*box, "Coins", Centred(-40, -24, 240, 90), "0", 60,
                                             TextAnchor::MiddleLeft);
        // The run's coins once more for a video.
        status->doubleCoin = PriceButton(*box, "Double Coin Button", Centred(230, -24, 230, 96),
                                         Icons::kVideo, "x2", kFill, kDarkText);
        status->highestScore = UIFactory::CreateText(
            *box, "Highest Score", Centred(0, -108, 760, 60), "Highest Score: 0", 40);
        status->gameOverHomeButton = UIFactory::CreateButton(
            *box, "Home Button", At(0.5f, 0, -200, 95, 340, 130), "HOME", 52, kSecondary);
        status->gameOverReplyButton = UIFactory::CreateButton(
            *box, "Replay Button", At(0.5f, 0, 200, 95, 340, 130), "", 52, kAccent);
        // The end buttons grow in as they come: Home alone, or both.
        auto* buttonsIn = box->AddComponent<Platform::UIAnimator>();
        buttonsIn->AddState("Idle", 1.0f);
        const int homeIn = buttonsIn->AddState("Home-button-anim", 0.25f);
        const int bothIn = buttonsIn->AddState("Home-play-button-anim", 0.25f);
        for (const int state : {homeIn, bothIn}) {
            for (Platform::Button* button :
                 {status->gameOverHomeButton, status->gameOverReplyButton}) {
                if (state == homeIn && button == status->gameOverReplyButton)
                    continue;
                buttonsIn->AddTrack(state, button->rectTransform(), UIAnimatedProperty::Scale,
                                    {{0.0f, 0.8f}, {0.25f, 1.0f}});
            }
        }
        status->homePlayAnim = buttonsIn;
        // The two views name the second button: they lie over it and take no press.
        const UIPlace caption = At(0.5f, 0, 200, 95, 340, 130);
        GameObject* failed =
            UIFactory::CreateRect(*box, "Level Failed Panel", UIPlace::Fill())->gameObject();
        UIFactory::CreateText(*failed, "Replay Caption", caption, "REPLAY", 52,
                              TextAnchor::MiddleCenter, kDarkText);
        GameObject* complete =
            UIFactory::CreateRect(*box, "Level Complete Panel", UIPlace::Fill())->gameObject();
        UIFactory::CreateText(*complete, "Continue Caption", caption, "CONTINUE", 52,
                              TextAnchor::MiddleCenter, kDarkText);
        // The level-complete bonus: one item free, three more for a video.
        auto* bonus = complete->AddComponent<LevelCompleteRewardUI>();
        bonus->rewardIcon = Icon(*complete, "Reward Icon", Centred(-190, -195, 80, 80), Icons::kGift);
        bonus->rewardCountText = UIFactory::CreateText(*complete, "Reward Count",
                                                       Centred(-50, -195, 180, 60), "Free 1",
                                                       kBodyText, TextAnchor::MiddleLeft);
        bonus->reward3XButton = PriceButton(*complete, "Reward 3X Button",
                                            Centred(190, -195, 230, 96), Icons::kVideo, "3X",
                                            kFill, kDarkText);
        status->levelCompleteRewardUI = bonus;
        // Shown only by the run flow, so that the bonus is granted at a
        // completed level's showing alone.
        complete->SetActive(false);
        status->levelFailed_Panel = failed;
        status->levelComplete_Panel = complete;

        // The missions, animated from the run's start to now.
        GameObject* missions = Box(content, 880, 950);
        Title(*missions, "MISSIONS", 52, 16);
        MissionsItemUI* block =
            BuildMissionsBlock(*missions, At(0.5f, 1, 0, -92, 820, kMissionsBlockTall), true, false);
        // The tutorial's target, the first skip button, draws over the blocker
        // by a canvas of its own while the tutorial shows.
        GameObject* target = block->skipButtons.front();
        auto* canvas = target->AddComponent<Platform::Canvas>();
        canvas->sortingOrder = kTutorialSortingOrder;
        Platform::Text* hand = UIFactory::CreateText(*target, "Mission Tutorial Hand",
                                                     At(0.5f, 1, 0, 62, 320, 56), "SKIP IT HERE",
                                                     kBodyText, TextAnchor::MiddleCenter, kAccent);
        hand->font = kBold;
        hand->gameObject()->SetActive(false);
        status->canvasTutorialForMission = target;
        status->handForMissionTutorial = hand->gameObject();
        status->tutorialSelectedMissionButton = target;
        if (ReferenceManager* references = ReferencesFor(panel))
            references->levelCompletePanel = &panel;
    });
}

Platform::Template CanvasBlockerTemplate() {
    return PanelTemplate("Canvas Blocker", [](GameObject& panel) { Dim(panel); });
}

}  // namespace Vellicor::Scenes
