// Scroll views: the normalized position, clamping under drag, wheel and code,
// the value-changed event and a linked scrollbar.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiRig.h"

using Platform::KeyCode;
using Platform::PointerPhase;
using Platform::RectTransform;
using Platform::UIFactory;
using Platform::UIPlace;
using Platform::Vector2;
using Testing::CentreOf;
using Testing::UiRig;

namespace {

// A 200 x 100 view at the window's corner over a list 500 high hung from its top.
struct ScrollRig {
    UiRig rig;
    Platform::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;

    explicit ScrollRig(float contentHeight = 500) {
        Platform::Image* view = UIFactory::CreateImage(
            rig.root(), "View", UiRig::Box(0, 0, 200, 100), Platform::Color::gray);
        view->gameObject()->AddComponent<Platform::Mask>();
        scroll = view->gameObject()->AddComponent<Platform::ScrollRect>();
        content =
            UIFactory::CreateRect(*view->gameObject(), "Content",
                                  {{0, 1}, {1, 1}, {0.5f, 1}, Vector2::zero, {0, contentHeight}});
        // Something to press on anywhere in the list.
        UIFactory::CreateImage(*content->gameObject(), "Rows", UIPlace::Fill(),
                               Platform::Color::white);
        scroll->content = content;
        scroll->onValueChanged.Add([this](Vector2 p) { changes.push_back(p.y); });
        rig.world.Step();
    }
    float position() const { return scroll->verticalNormalizedPosition(); }
    void Drag(float dy) {
        rig.Pointer(PointerPhase::Down, {100, 50});
        rig.Pointer(PointerPhase::Move, {100, 50 + dy});
        rig.Pointer(PointerPhase::Up, {100, 50 + dy});
    }
};

}  // namespace

TEST(ScrollView, CodeSetsThePositionWithinZeroToOne) {
    ScrollRig s;
    EXPECT_FLOAT_EQ(s.position(), 1.0f) << "a list starts at its top";
    EXPECT_TRUE(s.changes.empty());
    const struct {
        float set, expected, contentY;
    } cases[] = {{0.0f, 0.0f, 400},  {0.5f, 0.5f, 200}, {2.0f, 1.0f, 0},
                 {-1.0f, 0.0f, 400}, {NAN, 0.0f, 400},  {1.0f, 1.0f, 0}};
    for (const auto& c : cases) {
        s.scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(s.position(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, c.contentY) << c.set;
    }
    // One event per change: setting 0 twice in a row changed nothing the second time.
    EXPECT_EQ(s.changes, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f, 1.0f}));
}

TEST(ScrollView, DragAndWheelStopAtTheEnds) {
    ScrollRig s;
    s.Drag(1000);  // up, far past the bottom of the list
    EXPECT_FLOAT_EQ(s.position(), 0.0f);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, 400);
    s.rig.Wheel({100, 50}, 1);  // away from the user: back toward the top
    EXPECT_NEAR(s.position(), 30.0f / 400.0f, 1e-5f);
    s.rig.Wheel({500, 500}, 1);  // not over the view: nothing
    EXPECT_NEAR(s.position(), 30.0f / 400.0f, 1e-5f);
    s.Drag(-1000);
    EXPECT_FLOAT_EQ(s.position(), 1.0f);
    const std::size_t seen = s.changes.size();
    s.rig.Wheel({100, 50}, 3);  // already at the top
    EXPECT_FLOAT_EQ(s.position(), 1.0f);
    EXPECT_EQ(s.changes.size(), seen) << "no change, no event";
}

TEST(ScrollView, ListsShorterThanTheViewRestAtTheTopAndShrinkingListsStayInside) {
    ScrollRig s(80);
    s.Drag(300);
    EXPECT_FLOAT_EQ(s.position(), 1.0f);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, 0);

    ScrollRig t;
    t.scroll->SetVerticalNormalizedPosition(0);
    t.content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    t.rig.world.Step();  // the view keeps the shorter list inside
    EXPECT_FLOAT_EQ(t.position(), 0.0f);
    EXPECT_FLOAT_EQ(t.content->anchoredPosition.y, 200);
}

TEST(ScrollView, ALinkedScrollbarFollowsAndMovesTheView) {
    ScrollRig s;
    Platform::Image* bar = UIFactory::CreateImage(
        s.rig.root(), "Scrollbar", UiRig::Box(210, 0, 20, 100), Platform::Color::gray);
    auto* scrollbar = bar->gameObject()->AddComponent<Platform::Scrollbar>();
    RectTransform* area =
        UIFactory::CreateRect(*bar->gameObject(), "Sliding Area", UIPlace::Fill());
    scrollbar->handleRect = UIFactory::CreateImage(*area->gameObject(), "Handle", UIPlace::Fill(),
                                                   Platform::Color::white)
                                ->rectTransform();
    s.scroll->SetVerticalScrollbar(scrollbar);
    EXPECT_FLOAT_EQ(scrollbar->size(), 0.2f) << "the view shows a fifth of the list";
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);

    s.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f);

    scrollbar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(s.position(), 0.25f);
    EXPECT_FLOAT_EQ(scrollbar->handleRect->anchorMin.y, 0.2f);
    EXPECT_FLOAT_EQ(scrollbar->handleRect->anchorMax.y, 0.4f);

    // The remote's arrows move a selected bar along its axis.
    s.rig.Select(scrollbar);
    s.rig.Key(KeyCode::UpArrow);
    EXPECT_NEAR(s.position(), 0.35f, 1e-5f);
    s.rig.Key(KeyCode::DownArrow);
    s.rig.Key(KeyCode::DownArrow);
    EXPECT_NEAR(s.position(), 0.15f, 1e-5f);
    EXPECT_EQ(s.rig.selected(), scrollbar->gameObject());

    // Dragging the handle: 80 pixels of travel is the whole range.
    s.rig.Pointer(PointerPhase::Down, CentreOf(scrollbar->handleRect));
    s.rig.Pointer(PointerPhase::Move, CentreOf(scrollbar->handleRect) + Vector2(0, 20));
    s.rig.Pointer(PointerPhase::Up, CentreOf(scrollbar->handleRect));
    EXPECT_NEAR(scrollbar->value(), 0.4f, 1e-5f);
    EXPECT_NEAR(s.position(), 0.4f, 1e-5f);
}

namespace {

// A 200 x 100 view over a column of ten 40-high buttons, 50 apart (two in
// sight at a time), with a button beside the view and one under it.
struct ListRig {
    UiRig rig;
    Platform::ScrollRect* scroll = nullptr;
    RectTransform* view = nullptr;
    std::vector<Platform::Button*> rows;
    Platform::Button* beside = nullptr;
    Platform::Button* below = nullptr;

    ListRig() {
        Platform::Image* image = UIFactory::CreateImage(
            rig.root(), "View", UiRig::Box(100, 400, 200, 100), Platform::Color::gray);
        image->gameObject()->AddComponent<Platform::Mask>();
        view = image->rectTransform();
        scroll = image->gameObject()->AddComponent<Platform::ScrollRect>();
        RectTransform* content =
            UIFactory::CreateRect(*image->gameObject(), "Content",
                                  {{0, 1}, {1, 1}, {0.5f, 1}, Vector2::zero, {0, 500}});
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            rows.push_back(UIFactory::CreateButton(
                *content->gameObject(), "Row " + std::to_string(i),
                UIPlace::At({0.5f, 1}, {0, -5.0f - 50.0f * static_cast<float>(i)}, {180, 40}),
                "", 20, Platform::Color::white));
            rows.back()->rectTransform()->pivot = {0.5f, 1};
        }
        beside = rig.AddButton(rig.root(), "Beside", 400, 430, 100, 40);
        below = rig.AddButton(rig.root(), "Below", 100, 300, 200, 40);
        rig.world.Step();
    }
    // Whole inside the view, in this frame's places.
    bool InView(const Platform::Button* b) const {
        const Platform::Rect r = b->rectTransform()->worldRect();
        const Platform::Rect v = view->worldRect();
        return r.yMin() >= v.yMin() - 1e-3f && r.yMax() <= v.yMax() + 1e-3f;
    }
};

}  // namespace

// The arrows walk a list down to its last row and back, each row scrolled
// into view as it takes the focus; past the last they leave the list.
TEST(ScrollView, TheArrowsWalkEveryRowOfAListAndTheListScrollsEachIntoView) {
    ListRig l;
    l.rig.Select(l.rows[0]);
    EXPECT_FALSE(l.InView(l.rows[5]));
    for (int i = 1; i < 10; ++i) {
        l.rig.Key(KeyCode::DownArrow);
        ASSERT_EQ(l.rig.selected(), l.rows[i]->gameObject()) << i;
        EXPECT_TRUE(l.InView(l.rows[i])) << i;
    }
    // Scrolled the least: the last row's foot on the view's, the list's margin under it.
    EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 5.0f / 400.0f, 1e-4f);
    l.rig.Key(KeyCode::DownArrow);
    EXPECT_EQ(l.rig.selected(), l.below->gameObject()) << "past the last row the list is left";
    // From outside only what is in sight is entered: the last row, not the first.
    l.rig.Key(KeyCode::UpArrow);
    EXPECT_EQ(l.rig.selected(), l.rows[9]->gameObject());
    for (int i = 8; i >= 0; --i) {
        l.rig.Key(KeyCode::UpArrow);
        ASSERT_EQ(l.rig.selected(), l.rows[i]->gameObject()) << i;
        EXPECT_TRUE(l.InView(l.rows[i])) << i;
    }
    EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 395.0f / 400.0f, 1e-4f);
    const float before = l.scroll->verticalNormalizedPosition();
    // A press of the pointer takes the focus off show: a row it selects is
    // not scrolled after.
    l.rig.Key(KeyCode::RightArrow);
    EXPECT_EQ(l.rig.selected(), l.beside->gameObject());
    l.rig.events->focusShown = false;
    l.rig.Select(l.rows[7]);
    l.rig.world.Step();
    EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), before);
}

// A bar set to hide itself shows only while the list is longer than its view.
TEST(ScrollView, AnAutoHiddenScrollbarShowsOnlyWhileTheListOverflows) {
    ListRig l;
    Platform::Image* track = UIFactory::CreateImage(l.rig.root(), "Scrollbar",
                                                    UiRig::Box(310, 400, 20, 100),
                                                    Platform::Color::gray);
    auto* bar = track->gameObject()->AddComponent<Platform::Scrollbar>();
    l.scroll->verticalScrollbarVisibility = Platform::ScrollRect::ScrollbarVisibility::AutoHide;
    l.scroll->SetVerticalScrollbar(bar);
    l.rig.world.Step();
    EXPECT_TRUE(track->gameObject()->activeSelf());
    l.scroll->content->sizeDelta = {0, 90};
    l.rig.world.Step();
    EXPECT_FALSE(track->gameObject()->activeSelf());
    l.scroll->content->sizeDelta = {0, 500};
    l.rig.world.Step();
    EXPECT_TRUE(track->gameObject()->activeSelf());
}
