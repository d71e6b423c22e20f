// The daily challenge screen: the reward calendar, one tile a day in rows of
// five, hung from the top left, and the word hunt's panel standing in the
// bottom right (beside the calendar on a wide screen, under it on a tall one) (today's word in letter tiles, its gift,
// the countdown to the next word and the gift's collect button, which pulses
// while the gift waits).
#include "scenes/PanelTemplates.h"

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/DailyRewards.h"
#include "scenes/InterfaceLook.h"
#include "scenes/SceneReferences.h"
#include "ui/screens/DailyChallengesUIController.h"
#include "ui/screens/WordhuntUIController.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

// Five columns of this width and the grid's four gaps of 14 fill the view exactly: 5 * 170 + 4 *
// 14 = 906. A change here must be matched in the view's width, the gaps and the scrollbar's place.
constexpr float kDayWidth = 170.0f;
constexpr float kDayHeight = 148.0f;

// A day's tile: its background picture, "Day: N" at the top and the day's
// picture under it.
Platform::Button* DayButton(GameObject& days, int day) {
    // `day` counts from 0 but the name and the label count from 1, so day 0 becomes "Day 1" and
    // reads "Day: 1". The place is left at 0, 0 because the grid that holds the tiles lays them
    // out.
    Platform::Button* button = PlainButton(days, ("Day " + std::to_string(day + 1)).c_str(),
                                           Centred(0, 0, kDayWidth, kDayHeight),
                                           Platform::Color::white);
    GameObject& tile = *button->gameObject();
    // Every tile starts out with the locked look. BuildCalendar gives the controller the pictures
    // for the other states.
    tile.GetComponent<Platform::Image>()->sprite = Icons::kDayLocked;
    Platform::Text* label = UIFactory::CreateText(tile, "Text", At(0.5f, 1, 0, -10, kDayWidth, 44),
                                                  "Day: " + std::to_string(day + 1), kSmallText);
    label->font = kBold;
    // The picture stands 10 to 94 units above the tile's bottom edge, and the label, 44 high and
    // 10 below the top of 148, begins at 94. The two meet without overlapping.
    Icon(tile, "Image", At(0.5f, 0, 0, 10, 84, 84), Icons::kQuestion);
    return button;
}

// Builds a fixed view with a taller rect of day tiles inside it, and fills the controller's
// calendar fields along the way. The number of tiles comes from the loaded rewards, so adding a
// day there needs no change here.
void BuildCalendar(GameObject& box, DailyChallengesUIController& calendar) {
    Platform::Text* heading = UIFactory::CreateText(box, "Calendar Title",
                                                    At(0, 1, 40, -96, 906, 56), "DAILY REWARDS",
                                                    44, TextAnchor::MiddleLeft, kMutedText);
    heading->font = kBold;
    // 490 units show three full rows, since 3 * 148 + 2 * 16 = 476. More than 15 days therefore
    // have to be scrolled.
    Platform::RectTransform* view =
        UIFactory::CreateRect(box, "Calendar View", At(0, 1, 40, -160, 906, 490));
    // The mask clips the rows that reach outside the view without drawing a picture of its own.
    view->gameObject()->AddComponent<Platform::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    calendar.dailyRewardScroll = scroll;

    const auto rewards = Platform::Resources::Load<DailyRewards>(DailyRewards::kPath);
    // If the rewards can't be loaded, the count is 0 and the calendar is built empty.
    const int dayCount = rewards ? static_cast<int>(rewards->dailyRewards.size()) : 0;
    // Rounds up to whole rows: 12 days give (12 + 4) / 5 = 3, and 0 days give 0.
    const int rows = (dayCount + 4) / 5;
    // The height counts the gaps between rows, one fewer than the rows: 3 rows need 3 * 148 + 2 *
    // 16 = 476. The max keeps an empty calendar at height 0 instead of -16.
    Platform::RectTransform* days = UIFactory::CreateRect(
        *view->gameObject(), "Days",
        At(0, 1, 0, 0, 906, rows * kDayHeight + std::max(rows - 1, 0) * 16.0f));
    auto* grid = days->gameObject()->AddComponent<Platform::GridLayoutGroup>();
    grid->cellSize = {kDayWidth, kDayHeight};
    grid->spacing = {14.0f, 16.0f};
    grid->constraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    // The same 5 is used in the row count above. If the two differ, the height of the rect no
    // longer fits the rows the grid lays out.
    grid->constraintCount = 5;
    scroll->content = days;
    // The bar stands 12 units to the right of the view, at x = 958, with the view's top and
    // height.
    ListScrollbar(box, At(0, 1, 40 + 906 + 12, -160, 24, 490), *scroll);
    calendar.buttonHolder = days->gameObject();
    // Buttons are added in day order, so the index in dailyRewardGetButtons is also the index of
    // the day in the rewards.
    for (int d = 0; d < dayCount; ++d)
        calendar.dailyRewardGetButtons.push_back(DayButton(*days->gameObject(), d));
    // Collected, unlocked and locked days by the tile's size class.
    calendar.completeRewardBackground = {Icons::kDayDone, Icons::kDayDone, Icons::kDayDone};
    // Each list repeats one picture three times, so a tile looks the same whatever its size class.
    calendar.getItRewardBackground = {Icons::kDayOpen, Icons::kDayOpen, Icons::kDayOpen};
    calendar.nextRewardBackground = {Icons::kDayLocked, Icons::kDayLocked, Icons::kDayLocked};
}

// A tile of the word, not a panel of the focus stack.
Platform::Template LetterTileTemplate() {
    return BarTemplate(
        "Word Letter",
        [](GameObject& root) {
            auto* tile = root.AddComponent<Platform::Image>();
            tile->sprite = Icons::kDayLocked;
            // The tile is for display, so it is left out of pointer hits and can't take a touch
            // meant for something else.
            tile->raycastTarget = false;
            Platform::Text* letter = UIFactory::CreateText(root, "Letter", UIPlace::Fill(), "", 64);
            letter->font = kBold;
        },
        Centred(0, 0, 104, 104));
}

// Fills two controllers: the hunt's own, which sits on the panel, and the calendar's, which
// receives the collect button as well.
void BuildWordHunt(GameObject& box, DailyChallengesUIController& calendar) {
    Platform::Image* panel = UIFactory::CreateImage(box, "Word Hunt", At(1, 0, -40, 10, 580, 584),
                                                    kPill, 32);
    GameObject& area = *panel->gameObject();
    // The animator wakes before the panel, so that its default pose is taken
    // before the panel plays the collect button's pulse.
    auto* anim = area.AddComponent<Platform::UIAnimator>();
    auto* hunt = area.AddComponent<WordhuntUIController>();
    hunt->hasCollectButton = true;
    Platform::Text* heading =
        UIFactory::CreateText(area, "Title", At(0.5f, 1, 0, -20, 540, 56), "WORD HUNT", 44);
    heading->font = kBold;
    UIFactory::CreateText(area, "Hint", At(0.5f, 1, 0, -74, 540, 44),
                          "Find its letters on the track", kSmallText, TextAnchor::MiddleCenter,
                          kMutedText);
    Platform::RectTransform* row =
        UIFactory::CreateRect(area, "Letters", At(0.5f, 1, 0, -136, 540, 110));
    auto* layout = row->gameObject()->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->spacing = 14.0f;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The row starts empty. The hunt gets the row and the tile's template, and no letter tile is
    // created here.
    hunt->letterSpawnTransform = row->gameObject();
    hunt->letterForDailyWord = LetterTileTemplate();
    // Found and missing letters borrow the pictures of a collected and a locked day, so both
    // halves of the screen mark progress in the same way.
    hunt->foundLetter = Icons::kDayDone;
    hunt->notFoundLetter = Icons::kDayLocked;
    hunt->foundColor = Platform::Color::white;
    hunt->notFoundColor = kMutedText;

    hunt->giftIcon = Icon(area, "Gift Icon", At(0.5f, 1, -70, -250, 86, 86), Icons::kCoin);
    hunt->giftText = UIFactory::CreateText(area, "Gift Amount", At(0.5f, 1, 60, -253, 180, 80), "",
                                           56, TextAnchor::MiddleLeft);
    hunt->giftText->font = kBold;
    hunt->timerText = UIFactory::CreateText(area, "Timer", At(0.5f, 1, 0, -342, 540, 96),
                                            "Time Left\n0:0:0", kBodyText,
                                            TextAnchor::MiddleCenter, kMutedText);
    hunt->collectButton = UIFactory::CreateButton(area, "Word Gift Collect Button",
                                                  At(0.5f, 0, 0, 26, 400, 100), "COLLECT", 52,
                                                  kAccent, kDarkText);
    // Both controllers point at this one button, so a change either makes to it is seen by the
    // other.
    calendar.wordRewardCollectButton = hunt->collectButton;

    hunt->wordGiftCollectAnim = anim;
    // A single key holds the button at scale 1, so going to this state in the middle of a pulse
    // brings it back to its normal size.
    const int still = anim->AddState("Still", 0.1f);
    anim->AddTrack(still, hunt->collectButton->rectTransform(), Platform::UIAnimatedProperty::Scale,
                   {{0.0f, 1.0f}});
    // The pulse swells to 1.08 halfway, which makes the 400 wide button 432, and returns to 1 at
    // 0.9 seconds. As it starts and ends on the same scale, repeats join without a jump.
    const int pulse = anim->AddState("wordGiftCollectAnim", 0.9f, true);
    anim->AddTrack(pulse, hunt->collectButton->rectTransform(), Platform::UIAnimatedProperty::Scale,
                   {{0.0f, 1.0f}, {0.45f, 1.08f}, {0.9f, 1.0f}});
}

}  // namespace

// The controller is added before the two builders run because both write into it. They share the
// box but keep to their own areas, and neither reads what the other has set.
Platform::Template DailyChallengesPanelTemplate() {
    return PanelTemplate("Daily Challenges Panel", [](GameObject& root) {
        auto* calendar = root.AddComponent<DailyChallengesUIController>();
        GameObject* box = TabBox(root);
        Title(*box, "DAILY CHALLENGES", 56, 18);
        BuildCalendar(*box, *calendar);
        BuildWordHunt(*box, *calendar);
        if (ReferenceManager* references = ReferencesFor(root))
            references->dailyChallengePanel = &root;
    });
}

}  // namespace Vellicor::Scenes
