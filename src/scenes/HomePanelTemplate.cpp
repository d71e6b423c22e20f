// The home panel: the game's name, the level, Play, and the buttons to the
// prize wheel, the character panel and the leaderboard (hidden on every
// return to the menu).
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::UIFactory;
using Platform::UIPlace;

Platform::Template HomePanelTemplate() {
    return PanelTemplate("Home Stuff", [](GameObject& root) {
        auto* home = root.AddComponent<HomeUIController>();
        GameObject* popup =
            UIFactory::CreateRect(root, "Home Stuff Popup", UIPlace::Fill())->gameObject();
        Platform::Text* title = UIFactory::CreateText(
            *popup, "Title", At(0.5f, 0.81f, 0, 0, 1100, 180), "VELLICOR", 130);
        title->font = kBold;
        // Above the runner's head, on a pill of its own so that it reads over the
        // world. The buttons sit by fractions of the width, so that a narrow
        // window keeps them apart and off Play.
        Platform::Image* level = UIFactory::CreateImage(
            *popup, "Level Pill", At(0.5f, 0.695f, 0, 0, 240, 76), kPanel, 38);
        level->raycastTarget = false;
        home->currentLevelText =
            UIFactory::CreateText(*level->gameObject(), "Level", UIPlace::Fill(), "Lvl 1", 50);
        home->currentLevelText->font = kBold;
        Platform::Button* play =
            UIFactory::CreateButton(*popup, "Start Run Button", At(0.5f, 0.35f, 0, 0, 600, 190),
                                    "PLAY", 88, kAccent, kDarkText);
        play->gameObject()->GetComponentInChildren<Platform::Text>(true)->font = kBold;

        home->dailySpinnerButton =
            IconButton(*popup, "Spinner Button", At(0.25f, 0.55f, 0, 0, 260, 230), Icons::kWheel,
                       "SPIN", kSecondary);
        home->characterPanelButton =
            IconButton(*popup, "Character Button", At(0.75f, 0.55f, 0, 0, 260, 230),
                       Icons::kPortraitFrame, "Pick Me!", kSecondary);
        home->characterPanelButtonText = home->characterPanelButton->transform()
                                             ->Find("Label")
                                             ->gameObject()
                                             ->GetComponent<Platform::Text>();
        // The showcase's picture in place of the button's symbol.
        Platform::Transform* symbol = home->characterPanelButton->transform()->Find("Icon");
        symbol->gameObject()->SetActive(false);
        auto* showcase = UIFactory::CreateRect(*home->characterPanelButton->gameObject(),
                                               "Character Image", At(0.5f, 1, 0, -12, 150, 150))
                             ->gameObject()
                             ->AddComponent<Platform::RawImage>();
        showcase->raycastTarget = false;
        home->characterPanelButtonImage = showcase;
        home->leaderboardButton =
            IconButton(*popup, "Leaderboard Button", At(0.9f, 0.55f, 0, 0, 260, 230),
                       Icons::kTrophy, "RANKS", kSecondary);
        home->leaderboardButton->gameObject()->SetActive(false);
        if (ReferenceManager* references = ReferencesFor(root)) {
            references->homePanel = &root;
            references->playButton = play;
        }
    });
}

}  // namespace Vellicor::Scenes
