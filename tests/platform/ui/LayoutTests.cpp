// Rectangle layout: anchors, pivots, offsets, the canvas scaler, space
// conversions and the layout groups.
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UiRig.h"
#include "platform/ui/VerticalLayoutGroup.h"

using Platform::Rect;
using Platform::RectTransform;
using Platform::UIFactory;
using Platform::UIPlace;
using Platform::Vector2;
using Testing::SameRect;
using Testing::UiRig;

namespace {

// Checks the rectangles that layout produces against window pixels worked out by hand, with y
// rising from the bottom edge. Two tables drive parameterised tests, one for anchors and one for
// the canvas scale; the other tests build their own scene. Each scene test makes its rectangles in
// a fresh UiRig and compares worldRect() through SameRect. Anchored rectangles can be read as soon
// as they are set, while the layout group tests step the world after every change of settings,
// before they read the children.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // window pixels, inside a parent at (100, 50) sized 400 x 300
};

class Anchoring : public ::testing::TestWithParam<Placement> {};

}  // namespace

TEST_P(Anchoring, PlacesTheRectangleInItsParent) {
    const Placement& p = GetParam();
    UiRig rig;
    // The parent spans x 100..500 and y 50..350; the expected rectangles in the table are worked
    // out from these edges.
    RectTransform* parent =
        UIFactory::CreateRect(rig.root(), "Parent", UiRig::Box(100, 50, 400, 300));
    Platform::Image* child = UIFactory::CreateImage(
        *parent->gameObject(), "Child", {p.anchorMin, p.anchorMax, p.pivot, p.position, p.size},
        Platform::Color::white);
    // Read before any step, so the answer has to come from the transforms themselves and not from
    // a finished frame.
    EXPECT_TRUE(SameRect(child->rectTransform()->worldRect(), p.expected));
    // The frame's layout draws it there too.
    rig.world.Step();
    // The parent is a bare rectangle and draws nothing, so the child is the single item. This is
    // an ASSERT because the next check indexes the list.
    ASSERT_EQ(rig.ui().drawItems().size(), 1u);
    EXPECT_TRUE(SameRect(rig.ui().drawItems()[0].rect, p.expected));
}

// The anchors pick a point or span in the parent, the position moves the pivot from there, and the
// size adds to the span. TopRightCorner: anchor (500, 350), pivot moved to (490, 330), less 50 x
// 40 gives the corner (440, 290). StretchedWithInsets: 400 - 20 = 380 wide and 300 - 40 = 260
// high, centred on (300, 200). The names become test names, so they must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, Anchoring,
    ::testing::Values(
        Placement{
            "BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {110, 70, 50, 40}},
        Placement{
            "TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 40}, {440, 290, 50, 40}},
        Placement{"TopLeftCornerCentredPivot",
                  {0, 1},
                  {0, 1},
                  {0.5f, 0.5f},
                  {0, 0},
                  {20, 20},
                  {90, 340, 20, 20}},
        Placement{"Centre",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0, 0},
                  {100, 60},
                  {250, 170, 100, 60}},
        Placement{"BottomRightPivotAwayFromAnchor",
                  {1, 0},
                  {1, 0},
                  {0, 0},
                  {5, 5},
                  {30, 30},
                  {505, 55, 30, 30}},
        Placement{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 300}},
        Placement{"StretchedWithInsets",
                  {0, 0},
                  {1, 1},
                  {0.5f, 0.5f},
                  {0, 0},
                  {-20, -40},
                  {110, 70, 380, 260}},
        Placement{"StretchedAcrossTheTop",
                  {0, 1},
                  {1, 1},
                  {0.5f, 1},
                  {0, 0},
                  {0, 80},
                  {100, 270, 400, 80}},
        Placement{"StretchedDownTheLeftMovedRight",
                  {0, 0},
                  {0, 1},
                  {0, 0.5f},
                  {15, 0},
                  {60, 0},
                  {115, 50, 60, 300}}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
    UiRig rig;
    RectTransform* parent =
        UIFactory::CreateRect(rig.root(), "Parent", UiRig::Box(100, 50, 400, 300));
    RectTransform* r = UIFactory::CreateRect(*parent->gameObject(), "Panel", UIPlace::Fill());
    r->pivot = {0.25f, 0.75f};  // the offsets do not depend on the pivot
    // The lower left corner goes to (100 + 10, 50 + 20) while the upper right stays at (500, 350),
    // which leaves 390 x 280.
    r->SetOffsetMin({10, 20});
    EXPECT_TRUE(SameRect(r->worldRect(), {110, 70, 390, 280}));
    // Now the upper right corner moves to (470, 310) and the lower left stays at (110, 70).
    r->SetOffsetMax({-30, -40});
    EXPECT_TRUE(SameRect(r->worldRect(), {110, 70, 360, 240}));
    EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));

    // As a notch fit writes them: the bottom edge back to the parent's, the top
    // edge lowered.
    r->SetOffsetMin({r->offsetMin().x, 0});
    // The upper right corner is now (500, 350 - 75), so the height is 275 - 50 = 225.
    r->SetOffsetMax({0, -75});
    EXPECT_TRUE(SameRect(r->worldRect(), {110, 50, 390, 225}));

    // "Height becomes X keeping the width".
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    // The anchors stay 300 apart vertically, so the 100 is the final height and not an amount
    // added to the span.
    EXPECT_FLOAT_EQ(r->rect().height, 100);
    EXPECT_FLOAT_EQ(r->rect().width, 390);
}

TEST(RectLayout, ScaleAndRotationTurnAboutThePivotAndPointsConvertBothWays) {
    UiRig rig;
    RectTransform* r = UIFactory::CreateRect(rig.root(), "Wheel", UiRig::Box(200, 100, 100, 50));
    r->pivot = {0, 0};
    r->localScale = {2, 2, 1};
    // Scaling makes the 100 x 50 rectangle 200 x 100, and the counterclockwise quarter turn swaps
    // the sides: it covers x 100..200 and y 100..300.
    r->localRotationZ = 90;
    // The pivot stays at (200, 100); the rectangle turns up and to the left of it.
    EXPECT_EQ(r->worldPosition(), Vector2(200, 100));
    EXPECT_TRUE(SameRect(r->worldRect(), {100, 100, 100, 200}));
    // (10, 0) is scaled to (20, 0), turned to (0, 20) and added to the pivot's place at (200,
    // 100).
    EXPECT_EQ(r->LocalToWorldPoint({10, 0}), Vector2(200, 120));
    EXPECT_EQ(r->WorldToLocalPoint({200, 120}), Vector2(10, 0));
    // The point lies below the rectangle: the conversion is not limited to points inside it.
    const Vector2 p(37.5f, -12.25f);
    EXPECT_EQ(r->WorldToLocalPoint(r->LocalToWorldPoint(p)), p);

    r->localScale = {0, 0, 1};  // squashed flat: no local point to give
    // A zero scale has no inverse, so the result is a fixed zero vector instead of a division by
    // zero.
    EXPECT_EQ(r->WorldToLocalPoint({200, 120}), Vector2::zero);
}

namespace {

struct ScalerCase {
    const char* name;
    int width, height;
    // 0 follows the window's width, 1 its height, and values between blend the two ratios.
    float match;
    float scale;
};

class Scaling : public ::testing::TestWithParam<ScalerCase> {};

}  // namespace

TEST_P(Scaling, TheCanvasFollowsTheWindowAndACornerStaysInItsCorner) {
    const ScalerCase& c = GetParam();
    UiRig rig(c.width, c.height);
    // The scale is read straight after creation, so the canvas has to be fitted to the window
    // without waiting for a step.
    Platform::Canvas* canvas =
        UIFactory::CreateCanvas(rig.world, "Scaled", 0, {1080, 1920}, c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    const Rect units = canvas->rectTransform()->rect();
    // The canvas measures itself in units, which are window pixels divided by the scale.
    // LandscapeByWidth is 1080 units wide and 720 / 1.185 = 607.5 high.
    EXPECT_NEAR(units.width, static_cast<float>(c.width) / c.scale, 1e-2f);
    EXPECT_NEAR(units.height, static_cast<float>(c.height) / c.scale, 1e-2f);

    // 100 units from the top right corner, 50 units square.
    RectTransform* badge = UIFactory::CreateRect(*canvas->gameObject(), "Badge",
                                                 UIPlace::At({1, 1}, {-100, -100}, {50, 50}));
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // The badge's upper right corner is 100 units in from the window's, so its lower left is 150
    // units in. At 540 x 960 and scale 0.5 that is (465, 885), sized 25 x 25.
    EXPECT_TRUE(SameRect(badge->worldRect(),
                         {w - 150 * c.scale, h - 150 * c.scale, 50 * c.scale, 50 * c.scale}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Scaling,
    ::testing::Values(ScalerCase{"ReferenceSize", 1080, 1920, 0.5f, 1.0f},
                      ScalerCase{"HalfSizeByWidth", 540, 960, 0.0f, 0.5f},
                      ScalerCase{"HalfSizeByHeight", 540, 960, 1.0f, 0.5f},
                      ScalerCase{"LandscapeByWidth", 1280, 720, 0.0f, 1280.0f / 1080.0f},
                      ScalerCase{"LandscapeByHeight", 1280, 720, 1.0f, 720.0f / 1920.0f},
                      ScalerCase{"LandscapeHalfway", 1280, 720, 0.5f, 0.6666667f},
                      ScalerCase{"TvByWidth", 1920, 1080, 0.0f, 1920.0f / 1080.0f},
                      ScalerCase{"TvByHeight", 1920, 1080, 1.0f, 1080.0f / 1920.0f}),
    [](const ::testing::TestParamInfo<ScalerCase>& info) { return std::string(info.param.name); });

TEST(CanvasScaler, ConstantPixelSizeAndDegenerateSizesKeepAUsableScale) {
    Platform::CanvasScaler scaler;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(1280, 720), 1.0f);
    // A zero factor would leave the canvas without a usable size, since units are pixels divided
    // by the scale; 1 is used in its place.
    scaler.scaleFactor = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(1280, 720), 1.0f);
    scaler.uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(0, 720), 1.0f) << "a minimised window";
    // A zero reference width would be a divisor in the width ratio, so this falls back to 1 as
    // well.
    scaler.referenceResolution = {0, 600};
    EXPECT_FLOAT_EQ(scaler.ScaleFor(1280, 720), 1.0f);
}

namespace {

// A group's rectangle at (0, 0) sized 300 x 400, with children of the sizes given.
template <class Group>
Group* MakeGroup(UiRig& rig, std::initializer_list<Vector2> sizes,
                 std::vector<RectTransform*>& children) {
    RectTransform* g = UIFactory::CreateRect(rig.root(), "Group", UiRig::Box(0, 0, 300, 400));
    auto* group = g->gameObject()->AddComponent<Group>();
    int i = 0;
    for (Vector2 s : sizes) {
        // The children start centred on an offset of (999, 999), far outside the group, so one
        // that the group fails to place cannot pass by chance. They are appended in sibling order,
        // so c[i] is the i-th child.
        children.push_back(UIFactory::CreateRect(*g->gameObject(), "Item " + std::to_string(i++),
                                                 UIPlace::At({0.5f, 0.5f}, {999, 999}, s)));
    }
    return group;
}

}  // namespace

TEST(LayoutGroups, AColumnStacksFromTheTopWithPaddingAndSpacingAndSkipsInactiveChildren) {
    UiRig rig;
    std::vector<RectTransform*> c;
    auto* group = MakeGroup<Platform::VerticalLayoutGroup>(rig, {{100, 50}, {80, 30}, {60, 40}}, c);
    // The order is left, right, top, bottom, which leaves a room of x 10..280 and y 40..370.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childAlignment = Platform::TextAnchor::UpperRight;
    // An inactive child takes neither its height nor a spacing: the third lands at 320 - 5 - 40 =
    // 275, where a counted second child would push it to 240.
    c[1]->gameObject()->SetActive(false);
    rig.world.Step();
    // Right-aligned in the room 10..280; from the top 400 - 30 down.
    EXPECT_TRUE(SameRect(c[0]->worldRect(), {180, 320, 100, 50}));
    EXPECT_TRUE(SameRect(c[2]->worldRect(), {220, 275, 60, 40}));

    group->childControlWidth = true;  // full width of the room
    group->childAlignment = Platform::TextAnchor::LowerLeft;
    c[1]->gameObject()->SetActive(true);
    rig.world.Step();
    // The block of 50 + 30 + 40 + 2 x 5 = 130 sits at the bottom of the room (40..370).
    EXPECT_TRUE(SameRect(c[0]->worldRect(), {10, 120, 270, 50}));
    // Counted up from the bottom: 40 + 40 + 5 = 85 here, then 85 + 30 + 5 = 120 for the first
    // child, which still stays on top.
    EXPECT_TRUE(SameRect(c[1]->worldRect(), {10, 85, 270, 30}));
    EXPECT_TRUE(SameRect(c[2]->worldRect(), {10, 40, 270, 40}));
}

TEST(LayoutGroups, ARowCentresItsChildren) {
    UiRig rig;
    std::vector<RectTransform*> c;
    auto* group = MakeGroup<Platform::HorizontalLayoutGroup>(rig, {{100, 50}, {60, 80}}, c);
    group->spacing = 20;
    group->childAlignment = Platform::TextAnchor::MiddleCenter;
    rig.world.Step();
    // 180 wide in 300: starts at 60; each centred on the height of 400.
    EXPECT_TRUE(SameRect(c[0]->worldRect(), {60, 175, 100, 50}));
    // The second child starts after the first and one spacing: 60 + 100 + 20 = 180. Its height of
    // 80 centres at (400 - 80) / 2 = 160.
    EXPECT_TRUE(SameRect(c[1]->worldRect(), {180, 160, 60, 80}));
}

TEST(LayoutGroups, AGridFillsRowsLeftToRight) {
    UiRig rig;
    std::vector<RectTransform*> c;
    auto* grid =
        MakeGroup<Platform::GridLayoutGroup>(rig, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, c);
    // The cell size replaces the children's own 1 x 1.
    grid->cellSize = {80, 50};
    grid->spacing = {10, 5};
    rig.world.Step();
    // Flexible: (300 + 10) / 90 = 3 columns.
    EXPECT_TRUE(SameRect(c[0]->worldRect(), {0, 350, 80, 50}));
    EXPECT_TRUE(SameRect(c[2]->worldRect(), {180, 350, 80, 50}));
    // The fourth child opens the second row, whose bottom is 400 - 50 - 5 - 50 = 295.
    EXPECT_TRUE(SameRect(c[3]->worldRect(), {0, 295, 80, 50}));

    grid->constraint = Platform::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;  // 5 in 2 rows: 3 columns
    grid->childAlignment = Platform::TextAnchor::UpperCenter;
    rig.world.Step();
    // The block is 3 x 80 + 2 x 10 = 260 wide, centred in 300.
    EXPECT_TRUE(SameRect(c[0]->worldRect(), {20, 350, 80, 50}));
    // The short last row keeps the columns of the whole block: its second cell is at 20 + 90 =
    // 110, while a row centred by itself would put it at 155.
    EXPECT_TRUE(SameRect(c[4]->worldRect(), {110, 295, 80, 50}));
}
