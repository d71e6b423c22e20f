// Pointer presses and clicks with hit testing, pointer triggers, and the focus
// moving between controls with the direction keys and submit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventTrigger.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRig.h"

using Platform::Button;
using Platform::KeyCode;
using Platform::PointerPhase;
using Platform::UIFactory;
using Platform::Vector2;
using Testing::CentreOf;
using Testing::UiRig;

TEST(HitTesting, TheTopmostInDrawingOrderTakesTheClick) {
    UiRig rig;
    Button* under = rig.AddButton(rig.root(), "Under", 100, 100, 200, 100);
    Button* over = rig.AddButton(rig.root(), "Over", 150, 120, 200, 100);  // later sibling
    Button* front =
        rig.AddButton(*rig.AddCanvas("Front", 3)->gameObject(), "Front", 0, 0, 160, 130);
    int u = 0, o = 0, f = 0;
    UiRig::Count(under, u);
    UiRig::Count(over, o);
    UiRig::Count(front, f);

    rig.Click({155, 125});  // all three overlap here: the higher canvas wins
    rig.Click({200, 150});  // the later sibling
    rig.Click({120, 150});  // only the first
    rig.Click({500, 500});  // nothing
    EXPECT_EQ(f, 1);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(u, 1);

    // A label on a button does not take the press from it.
    UIFactory::CreateText(*over->gameObject(), "Label", Platform::UIPlace::Fill(), "OK", 30);
    rig.Click({250, 150});
    EXPECT_EQ(o, 2);
}

TEST(HitTesting, ABlockerSwallowsAndHiddenOrDisabledButtonsIgnoreThePress) {
    UiRig rig;
    Button* below = rig.AddButton(rig.root(), "Below", 0, 0, 400, 400);
    Button* top = rig.AddButton(rig.root(), "Top", 100, 100, 100, 100);
    int b = 0, t = 0;
    UiRig::Count(below, b);
    UiRig::Count(top, t);

    top->gameObject()->SetActive(false);  // hidden: the press reaches what is under it
    rig.Click({150, 150});
    EXPECT_EQ(b, 1);

    top->gameObject()->SetActive(true);
    top->interactable = false;  // shown but off: it takes the press and does nothing
    rig.Select(below);
    rig.Click({150, 150});
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(rig.selected(), nullptr) << "a press on no usable control clears the focus";

    top->interactable = true;
    // A clear full-window image on top: drawn as nothing, hit all the same.
    Platform::Image* blocker = UIFactory::CreateImage(
        rig.root(), "Canvas Blocker", Platform::UIPlace::Fill(), Platform::Color::clear);
    rig.Click({150, 150});
    rig.Click({350, 350});
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 1);
    blocker->raycastTarget = false;
    rig.Click({150, 150});
    EXPECT_EQ(t, 1);
}

TEST(HitTesting, AClickNeedsTheReleaseOnThePressedControlAndTurnedControlsHitWhereTheyAre) {
    UiRig rig;
    Button* a = rig.AddButton(rig.root(), "A", 0, 0, 100, 100);
    Button* b = rig.AddButton(rig.root(), "B", 200, 0, 100, 100);
    int ca = 0, cb = 0;
    UiRig::Count(a, ca);
    UiRig::Count(b, cb);
    rig.Pointer(PointerPhase::Down, {50, 50});
    EXPECT_EQ(rig.selected(), a->gameObject()) << "a press selects the control";
    rig.Pointer(PointerPhase::Move, {250, 50});
    rig.Pointer(PointerPhase::Up, {250, 50});
    EXPECT_EQ(ca + cb, 0);

    // B turned a quarter about its lower left corner now covers x 100..200.
    b->rectTransform()->pivot = {0, 0};
    b->rectTransform()->localRotationZ = 90;
    rig.Click({150, 50});
    EXPECT_EQ(cb, 1);
    rig.Click({250, 50});
    EXPECT_EQ(cb, 1);
}

TEST(HitTesting, AMaskHidesPressesOutsideItAndADragScrollsInsteadOfClicking) {
    UiRig rig;
    Platform::Image* view = UIFactory::CreateImage(rig.root(), "View", UiRig::Box(0, 400, 200, 200),
                                                   Platform::Color::gray);
    view->gameObject()->AddComponent<Platform::Mask>();
    auto* scroll = view->gameObject()->AddComponent<Platform::ScrollRect>();
    Platform::RectTransform* content = UIFactory::CreateRect(
        *view->gameObject(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, Vector2::zero, {0, 600}});
    scroll->content = content;
    Button* first = rig.AddButton(*content->gameObject(), "First", 0, 500, 200, 100);
    Button* hiddenBelow = rig.AddButton(*content->gameObject(), "Last", 0, 0, 200, 100);
    int c1 = 0, c2 = 0;
    UiRig::Count(first, c1);
    UiRig::Count(hiddenBelow, c2);
    rig.world.Step();

    // The last row lies at y 0..100, below the view (400..600): the press misses it.
    rig.Click({100, 50});
    EXPECT_EQ(c2, 0);

    // Press on the first row and drag up 30 pixels: the list moves, no click.
    rig.Pointer(PointerPhase::Down, {100, 550});
    rig.Pointer(PointerPhase::Move, {100, 565});
    rig.Pointer(PointerPhase::Up, {100, 580});
    EXPECT_EQ(c1, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 30);
    // Short of the threshold it is a click.
    rig.Pointer(PointerPhase::Down, {100, 550});
    rig.Pointer(PointerPhase::Up, {105, 552});
    EXPECT_EQ(c1, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 30);
}

TEST(PointerTriggers, DownAndUpFollowThePressAndExitFollowsThePointer) {
    UiRig rig;
    Platform::Image* pad = UIFactory::CreateImage(
        rig.root(), "Speed Up", UiRig::Box(0, 0, 100, 100), Platform::Color::white);
    auto* trigger = pad->gameObject()->AddComponent<Platform::EventTrigger>();
    std::vector<std::string> seen;
    trigger->pointerDown.Add([&] { seen.push_back("down"); });
    trigger->pointerUp.Add([&] { seen.push_back("up"); });
    trigger->pointerExit.Add([&] { seen.push_back("exit"); });
    trigger->pointerEnter.Add([&] { seen.push_back("enter"); });

    rig.Pointer(PointerPhase::Down, {50, 50});
    rig.Pointer(PointerPhase::Move, {60, 60});
    rig.Pointer(PointerPhase::Up, {60, 60});  // a lifted finger leaves
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "exit"}));

    seen.clear();
    rig.Pointer(PointerPhase::Down, {50, 50});
    rig.Pointer(PointerPhase::Move, {300, 50});  // slides off while held
    rig.Pointer(PointerPhase::Up, {300, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "exit", "up"}));

    seen.clear();
    rig.Pointer(PointerPhase::Down, {50, 50});
    pad->gameObject()->SetActive(false);  // gone while pressed: nothing more reaches it
    rig.Pointer(PointerPhase::Up, {50, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down"}));
}

namespace {

// Nine buttons in a 3 x 3 grid, 100 apart, named by row and column ("00" at
// the bottom left).
struct Grid {
    Button* at[3][3];
    explicit Grid(UiRig& rig) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                at[r][c] = rig.AddButton(rig.root(), std::to_string(r) + std::to_string(c),
                                         100.0f + 100 * c, 100.0f + 100 * r, 80, 60);
            }
        }
        rig.world.Step();
    }
};

std::string NameOf(const Platform::GameObject* go) {
    return go != nullptr ? go->name() : "none";
}

}  // namespace

TEST(Navigation, AutomaticGoesToTheNearestControlInTheDirection) {
    UiRig rig;
    Grid g(rig);
    const struct {
        Button* from;
        KeyCode key;
        const char* to;
    } moves[] = {
        {g.at[1][1], KeyCode::RightArrow, "12"}, {g.at[1][1], KeyCode::LeftArrow, "10"},
        {g.at[1][1], KeyCode::UpArrow, "21"},    {g.at[1][1], KeyCode::DownArrow, "01"},
        {g.at[0][0], KeyCode::UpArrow, "10"},    {g.at[2][2], KeyCode::RightArrow, "22"},
        {g.at[0][2], KeyCode::DownArrow, "02"},
    };
    for (const auto& m : moves) {
        rig.Select(m.from);
        rig.Key(m.key);
        EXPECT_EQ(NameOf(rig.selected()), m.to) << "from " << m.from->gameObject()->name();
    }

    // Skipped: a control that is off, hidden, or in a switched-off canvas.
    g.at[1][2]->interactable = false;
    rig.Select(g.at[1][0]);
    rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(NameOf(rig.selected()), "11");
    g.at[1][2]->interactable = true;
    g.at[1][1]->gameObject()->SetActive(false);
    rig.Select(g.at[1][0]);
    rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(NameOf(rig.selected()), "12");
    // Right beside 10, on another canvas.
    Platform::Canvas* other = rig.AddCanvas("Other", 1);
    rig.AddButton(*other->gameObject(), "Beside", 190, 200, 10, 60);
    rig.Select(g.at[1][0]);
    rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(NameOf(rig.selected()), "Beside");
    other->SetEnabled(false);
    rig.Select(g.at[1][0]);
    rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(NameOf(rig.selected()), "12");

    // Focus left on a control whose canvas went out of sight stays, and Enter
    // does not press it.
    int hiddenClicks = 0;
    UiRig::Count(other->GetComponentInChildren<Button>(true), hiddenClicks);
    rig.events->SetSelectedGameObject(other->transform()->GetChild(0)->gameObject());
    rig.Key(KeyCode::Return);
    rig.Key(KeyCode::LeftArrow);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(NameOf(rig.selected()), "Beside");
}

TEST(Navigation, ExplicitNeighboursOverrideTheLayoutAndSubmitClicksTheSelection) {
    UiRig rig;
    Grid g(rig);
    Button* tutorial = g.at[1][1];
    tutorial->navigation.mode = Button::Navigation::Mode::Explicit;
    tutorial->navigation.selectOnRight = g.at[2][0];
    tutorial->navigation.selectOnUp = g.at[0][0];  // not switched on: stays
    g.at[0][0]->gameObject()->SetActive(false);
    rig.Select(tutorial);
    rig.Key(KeyCode::UpArrow);
    EXPECT_EQ(NameOf(rig.selected()), "11");
    rig.Key(KeyCode::LeftArrow);  // no neighbour named: the focus is locked here
    EXPECT_EQ(NameOf(rig.selected()), "11");
    rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(NameOf(rig.selected()), "20");

    int clicks = 0;
    UiRig::Count(g.at[2][0], clicks);
    rig.Key(KeyCode::Return);
    rig.Key(KeyCode::RemoteCenter);
    EXPECT_EQ(clicks, 2);
    g.at[2][0]->interactable = false;
    rig.Key(KeyCode::KeypadEnter);
    EXPECT_EQ(clicks, 2);
    rig.events->SetSelectedGameObject(nullptr);
    rig.Key(KeyCode::Return);
    rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rig.selected(), nullptr);
}

// A selected control that is destroyed leaves no selection behind: the keys
// then move nothing, and the selection can be given again.
TEST(Navigation, ASelectedControlDestroyedLeavesNoSelection) {
    UiRig rig;
    Grid g(rig);
    rig.Select(g.at[1][1]);
    rig.world.Destroy(g.at[1][1]->gameObject());
    rig.world.Step();
    EXPECT_EQ(rig.selected(), nullptr);
    rig.Key(KeyCode::RightArrow);
    rig.Key(KeyCode::Return);
    EXPECT_EQ(rig.selected(), nullptr);
    rig.Select(g.at[0][0]);
    EXPECT_EQ(NameOf(rig.selected()), "00");
}
