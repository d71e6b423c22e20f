/*
 * Builds a missions section as a tree of interface objects and hands its parts to one
 * MissionsItemUI component. BuildMissionsBlock lays the experience line at the top and a grid
 * below it, then calls Row for four missions in turn. Row records its widgets twice: in the row's
 * own MissionUnitUI and, by position, in the lists of the shared MissionsItemUI. Both hold
 * pointers to the same widgets, so a change made through one shows through the other.
 */
#include "scenes/MissionsBlock.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"
#include "ui/screens/MissionUnitUI.h"
#include "ui/screens/MissionsItemUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

// With the grid's column gap two rows side by side need 800 + 40 + 800 = 1640, so changing either
// number moves the width at which a second column appears.
constexpr float kRowWidth = 800.0f;
constexpr float kRowHeight = 160.0f;
constexpr float kRowSpacing = 12.0f;
// The experience line has to end above this: its percentage starts 84 down and is 56 tall, ending
// at 140. One column then takes 150 + 4 * 160 + 3 * 12 = 826 of the 850 in kMissionsBlockTall, so
// rows more than 6 taller would overrun it.
constexpr float kRowsTop = 150.0f;  // under the experience bar
constexpr Platform::Color kDoneRow{0.13f, 0.30f, 0.20f, 1.0f};
constexpr Platform::Color kDoneHolder{0.24f, 0.62f, 0.34f, 1.0f};

// Must be called once for each `i` from 0 to 3, in rising order: the lists grow by push_back, so a
// widget's index is the number of earlier calls, whatever `i` says.
void Row(MissionsItemUI& ui, GameObject& rows, int i) {
    const std::string number = std::to_string(i + 1);
    Platform::Image* row = UIFactory::CreateImage(
        rows, "Mission Row " + number, At(0.5f, 1, 0, 0, kRowWidth, kRowHeight), kPill, 30);
    GameObject& go = *row->gameObject();
    auto* unit = go.AddComponent<MissionUnitUI>();

    Platform::Image* holder =
        UIFactory::CreateImage(go, "Icon Holder", At(0, 0.5f, 16, 0, 124, 124), kSecondary, 62);
    Platform::Image* icon =
        Icon(*holder->gameObject(), "Mission Icon", Centred(0, 0, 92, 92), Icons::kStar);
    // The texts must stop short of the skip button, whose left edge is at 800 - 16 - 200 = 584:
    // the description ends at 156 + 420 = 576, the progress at 340 + 240 = 580.
    Platform::Text* description = UIFactory::CreateText(
        go, "Description", At(0, 0.5f, 156, 32, 420, 60), "", kSmallText, TextAnchor::MiddleLeft);
    Platform::Image* bar = Bar(go, "Progress Bar", At(0, 0.5f, 156, -34, 170, 28), 0.0f);
    Platform::Text* progress = UIFactory::CreateText(
        go, "Progress", At(0, 0.5f, 340, -34, 240, 56), "0 / 0", kSmallText,
        TextAnchor::MiddleLeft, kMutedText);

    Platform::Button* skip = PlainButton(go, ("Mission Skip Button " + number).c_str(),
                                         At(1, 0.5f, -16, 0, 200, 130), kAccent);
    GameObject& button = *skip->gameObject();
    Platform::Text* caption = UIFactory::CreateText(button, "Caption", At(0.5f, 1, 0, -4, 180, 50),
                                                    "SKIP", kSmallText, TextAnchor::MiddleCenter,
                                                    kDarkText);
    caption->font = kBold;
    Platform::Image* currency = Icon(button, "Skip Currency", At(0, 0, 16, 10, 58, 58), Icons::kCoin);
    Platform::Text* cost = UIFactory::CreateText(button, "Cost", At(1, 0, -14, 8, 116, 62), "0",
                                                 kBodyText, TextAnchor::MiddleRight, kDarkText);
    // Takes the very place and size of the skip button, so it starts hidden; with both active they
    // would draw over each other.
    Platform::Text* done = UIFactory::CreateText(go, "Done", At(1, 0.5f, -16, 0, 200, 130), "DONE",
                                                 44, TextAnchor::MiddleCenter, kXp);
    done->font = kBold;
    done->gameObject()->SetActive(false);

    unit->description = description;
    unit->currentVsTotal = progress;
    unit->icon = icon;
    unit->skip = skip;
    unit->skipCurrency = currency;
    unit->cost = cost;
    unit->doneText = done->gameObject();

    // Each list gets one entry per row; leaving out a push would shift the later rows' entries
    // against the other lists.
    ui.missionSets.push_back(&go);
    ui.missionDescription_Text.push_back(description);
    ui.Mission_Icons.push_back(icon);
    ui.Mission_Icons_Holder.push_back(holder);
    ui.skipButton_Text.push_back(cost);
    ui.skipButton_Image.push_back(currency);
    ui.progressStatus_Text.push_back(progress);
    ui.progressStatus_Image.push_back(bar);
    ui.skipButtons.push_back(&button);
    ui.doneTextObject.push_back(done->gameObject());
    // The skip buttons also have a field each, picked by the row's index: i = 2 fills
    // missionSkipButton3. A fifth row would index past this array, so it needs a new field and
    // slot first.
    Platform::Button** slots[] = {&ui.missionSkipButton1, &ui.missionSkipButton2,
                                  &ui.missionSkipButton3, &ui.missionSkipButton4};
    *slots[i] = skip;
}

}  // namespace

MissionsItemUI* BuildMissionsBlock(GameObject& parent, const UIPlace& place, bool animate,
                                   bool mainMenuCanvas) {
    GameObject& block = *UIFactory::CreateRect(parent, "Missions", place)->gameObject();
    auto* ui = block.AddComponent<MissionsItemUI>();
    ui->animate = animate;
    ui->mainMenuCanvas = mainMenuCanvas;
    // The not-done colours repeat the kPill and kSecondary that Row builds with; change them
    // together, or a fresh row will differ from one set to not done.
    ui->bg_NotDone = {"", kPill};
    ui->bg_Done = {"", kDoneRow};
    ui->icons_Holder_NotDone = {"", kSecondary};
    ui->icons_Holder_Done = {"", kDoneHolder};

    // The experience level: the multiplier now, the bar of the set's finished
    // missions, and the multiplier the set leads to.
    Platform::Text* current = UIFactory::CreateText(block, "Current XP",
                                                    At(0.5f, 1, -340, -14, 140, 80), "x1", 56);
    current->font = kBold;
    Platform::Image* bar = Bar(block, "XP Bar", At(0.5f, 1, 0, -34, 500, 40), 0.0f);
    bar->color = kXp;
    Platform::Text* next =
        UIFactory::CreateText(block, "Next XP", At(0.5f, 1, 340, -14, 140, 80), "x2", 56);
    next->font = kBold;
    Platform::Text* percent = UIFactory::CreateText(
        block, "XP Percent", At(0.5f, 1, 0, -84, 400, 56), "0%", kSmallText,
        TextAnchor::MiddleCenter, kMutedText);
    ui->currentXp_Text = current;
    ui->nextXp_Text = next;
    ui->xpFiller_Image = bar;
    ui->xpFiller_Text = percent;

    // The rows in as many columns as the block's width holds, two at most.
    Platform::RectTransform* rows = UIFactory::CreateRect(block, "Rows", UIPlace::Fill());
    rows->SetOffsetMax({0, -kRowsTop});
    auto* grid = rows->gameObject()->AddComponent<Platform::GridLayoutGroup>();
    grid->cellSize = {kRowWidth, kRowHeight};
    grid->spacing = {40, kRowSpacing};
    grid->constraint = Platform::GridLayoutGroup::Constraint::Flexible;
    grid->childAlignment = TextAnchor::UpperCenter;
    for (int i = 0; i < 4; ++i)
        Row(*ui, *rows->gameObject(), i);
    return ui;
}

}  // namespace Vellicor::Scenes
