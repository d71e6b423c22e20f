// The run's header across the top (pause at the left, level and multiplier in
// the middle, score and coins at the right; they fit a window held upright as
// well) and the level's progress bar under it.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/shell/Icons.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;

Platform::Template InGameHeaderTemplate() {
    const Platform::UIPlace strip{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 190}};
    return BarTemplate(
        "In Game Menu Header",
        [](GameObject& header) {
            auto* background = header.AddComponent<Platform::Image>();
            background->color = {0.0f, 0.0f, 0.0f, 0.35f};
            background->raycastTarget = false;
            auto* c = header.AddComponent<InGameHeaderUIController>();
            c->pauseButton = UIFactory::CreateButton(
                header, "Pause Button", At(0, 1, 30, -30, 120, 120), "II", 60, kSecondary);
            c->currentLevel =
                UIFactory::CreateText(header, "Level", At(0.5f, 1, 0, -30, 300, 80), "Lvl 1", 52);
            c->currentXp = UIFactory::CreateText(header, "Xp", At(0.5f, 1, 0, -112, 200, 60), "x1",
                                                 40, TextAnchor::MiddleCenter, kXp);
            c->currentScore = UIFactory::CreateText(header, "Score", At(1, 1, -40, -25, 320, 80),
                                                    "0", 64, TextAnchor::MiddleRight);
            c->currentScore->font = kBold;
            Icon(header, "Coin Icon", At(1, 1, -300, -114, 56, 56), Icons::kCoin);
            c->currentCoins = UIFactory::CreateText(header, "Coins", At(1, 1, -40, -110, 240, 64),
                                                    "0", 52, TextAnchor::MiddleRight);
            c->pauseButton->gameObject()->SetActive(false);

            // The multiplier label pulses while the score doubles.
            auto* anim = c->currentXp->gameObject()->AddComponent<Platform::UIAnimator>();
            anim->AddState("Idle", 0.0f);
            const int pulse = anim->AddState("XpDoubleAnim", 0.6f, true);
            anim->AddTrack(pulse, c->currentXp->rectTransform(),
                           Platform::UIAnimatedProperty::Scale,
                           {{0.0f, 1.0f}, {0.3f, 1.35f}, {0.6f, 1.0f}});
            c->xpAnim = anim;
            if (ReferenceManager* references = ReferencesFor(header))
                references->pauseButton = c->pauseButton;
        },
        strip);
}

// Drawn under the header's lower edge: the level's fill, and the next level's
// number at its end. Neither part takes a press meant for the run.
Platform::Template LevelProgressionTemplate() {
    return BarTemplate(
        "Level Progression",
        [](GameObject& root) {
            Platform::Image* filler =
                Bar(root, "Level Progress Track", At(0, 0.5f, 0, 0, 520, 22), 0.0f);
            filler->raycastTarget = false;
            filler->transform()
                ->parent()
                ->gameObject()
                ->GetComponent<Platform::Image>()
                ->raycastTarget = false;
            Platform::Text* next =
                UIFactory::CreateText(root, "Next Level", At(1, 0.5f, 0, 0, 100, 48), "2", 40,
                                      TextAnchor::MiddleCenter, kFill);
            if (LevelProgressionStatus* progress = LevelProgressFor(root)) {
                progress->progressFiller = filler;
                progress->nextLevelText = next;
            }
            if (ReferenceManager* references = ReferencesFor(root))
                references->LevelProgression = &root;
        },
        At(0.5f, 1, 0, -186, 640, 30));
}

}  // namespace Vellicor::Scenes
