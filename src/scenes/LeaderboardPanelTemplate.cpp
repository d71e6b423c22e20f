// The leaderboard, opened from the home panel: a scrolling column of rows
// (rank, name, score), the player's own in the accent colour, and Close. It
// pops in ("LeaderboardPopup-anim") and shrinks away ("LeaderboardPopup-anim-rev").
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/LeaderboardUIController.h"

namespace Vellicor::Scenes {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIAnimatedProperty;
using Platform::UIFactory;
using Platform::UIPlace;

namespace {

constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 96.0f;
// The gap serves both the column's spacing and the row step given to the controller, so the two
// stay in agreement.
constexpr float kRowGap = 14.0f;

// One row: its bar (the player's is tinted), the rank, the name and the score.
Platform::Template RowTemplate() {
    Platform::Template row = PanelTemplate(
        "Leaderboard Item",
        [](GameObject& root) {
            // The bar sits on the row's root and takes no presses, so it does not come between a
            // drag and the scrolling view behind it.
            auto* bar = root.AddComponent<Platform::Image>();
            bar->color = kPill;
            bar->cornerRadius = 28.0f;
            bar->raycastTarget = false;
            // The texts here are placeholders. The rank and name are measured from the left edge
            // and the score from the right, so scores line up on their last digit.
            UIFactory::CreateText(root, "Rank No", At(0, 0.5f, 40, 0, 130, 70), "1.", 44,
                                  TextAnchor::MiddleLeft)
                ->font = kBold;
            UIFactory::CreateText(root, "Name", At(0, 0.5f, 190, 0, 520, 70), "", 44,
                                  TextAnchor::MiddleLeft);
            UIFactory::CreateText(root, "Score", At(1, 0.5f, -40, 0, 260, 70), "0", 44,
                                  TextAnchor::MiddleRight)
                ->font = kBold;
        },
        Centred(0, 0, kRowWidth, kRowHeight));
    // Unlike a panel, a row has nobody to switch it on later: a copy shows as soon as it is made.
    row.active = true;
    return row;
}

}  // namespace

Platform::Template LeaderboardPanelTemplate() {
    return PanelTemplate("Leaderboard Panel", [](GameObject& root) {
        auto* board = root.AddComponent<LeaderboardUIController>();
        // Kept in a variable because both animations fade it along with the box.
        Platform::Image* dim = Dim(root);
        GameObject* box = Box(root, 1160, 900, 0, -20);
        Title(*box, "LEADERBOARD", 64, 30);

        // The view is 40 wider than a row, leaving 20 at each side. Its 560 units hold five whole
        // rows: 10 of padding, 5 x 96 and 4 x 14 make 546. The mask clips the others.
        Platform::Image* view =
            UIFactory::CreateImage(*box, "Viewport", Centred(0, 40, kRowWidth + 40, 560), kStrip, 24);
        view->gameObject()->AddComponent<Platform::Mask>();
        Platform::RectTransform* content = UIFactory::CreateRect(
            *view->gameObject(), "Rows",
            UIPlace::At({0.5f, 1}, {0, 0}, {kRowWidth, 20}));
        // With the pivot on the top edge, a change in the column's height extends it downward and
        // leaves the first row in place.
        content->pivot = {0.5f, 1.0f};
        auto* column = content->gameObject()->AddComponent<Platform::VerticalLayoutGroup>();
        column->spacing = kRowGap;
        column->padding.top = 10;
        auto* scroll = view->gameObject()->AddComponent<Platform::ScrollRect>();
        // The scroll view gets its content and viewport before the scrollbar is linked to it.
        scroll->content = content;
        scroll->viewport = view->rectTransform();
        scroll->scrollSensitivity = 60.0f;
        // Beside the rows: the remote scrolls the board from it.
        ListScrollbar(*box, Centred(kRowWidth / 2 + 44, 40, 24, 560), *scroll);

        board->LeaderboardItemholderTemplate = RowTemplate();
        board->parentOfLeaderboadItems = content;
        // The distance from one row's top to the next: 96 + 14 = 110.
        board->rowHeight = kRowHeight + kRowGap;
        board->playerColor = kAccent;
        // The panel's one button, so it takes the focus on opening without a call to
        // SetDefaultControl.
        board->leaderboardCloseButton = UIFactory::CreateButton(
            *box, "Close Button", At(0.5f, 0, 0, 70, 440, 120), "CLOSE", 52, kSecondary);

        auto* anim = root.AddComponent<Platform::UIAnimator>();
        board->leaderboardPopUpAnim = anim;
        // Only the box is scaled; scaling the root would shrink the dimmed backdrop too and
        // uncover the view's edges.
        Platform::RectTransform* frame = box->GetComponent<Platform::RectTransform>();
        const int in = anim->AddState("LeaderboardPopup-anim", 0.35f);
        // The box grows from 0.4, overshoots to 1.08 and settles at its true size, while the
        // backdrop reaches its full 0.55 alpha a little earlier, at 0.2 seconds.
        anim->AddTrack(in, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 0.4f}, {0.22f, 1.08f}, {0.35f, 1.0f}});
        anim->AddTrack(in, dim, UIAnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, kDim.a}});
        // Ends with the box at scale 0 and the backdrop clear, so the panel stays invisible until
        // the opening state plays again and restores both. No transition joins the two states;
        // each has to be played by name.
        const int out = anim->AddState("LeaderboardPopup-anim-rev", 0.3f);
        anim->AddTrack(out, frame, UIAnimatedProperty::Scale,
                       {{0.0f, 1.0f}, {0.1f, 1.05f}, {0.3f, 0.0f}});
        anim->AddTrack(out, dim, UIAnimatedProperty::Alpha, {{0.0f, kDim.a}, {0.3f, 0.0f}});
    });
}

}  // namespace Vellicor::Scenes
