// The draw list: order, hidden trees, clipping, fills, scale, text runs, tints
// and the shine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRig.h"

using Platform::Image;
using Platform::Rect;
using Platform::Text;
using Platform::TextAnchor;
using Platform::UIDrawItem;
using Platform::UIDrawKind;
using Platform::UIFactory;
using Testing::CentreOf;
using Testing::SameRect;
using Testing::UiRig;

namespace {

// A named tile: its sprite name tells it apart in the list.
Image* Tile(Platform::GameObject& parent, const std::string& name, float x = 0, float y = 0,
            float w = 100, float h = 100) {
    // Every tile is white with a default box of 100 by 100 at the origin, so tests that care only
    // about order or visibility can leave the geometry out.
    Image* image =
        UIFactory::CreateImage(parent, name, UiRig::Box(x, y, w, h), Platform::Color::white);
    image->sprite = name;
    return image;
}

// Runs one frame first, so that changes made since the last one reach the list. A text adds one
// entry for each run, that is, for each line it was broken into. The names are copies and stay
// valid when later frames rebuild the list.
std::vector<std::string> Drawn(UiRig& rig) {
    rig.world.Step();
    std::vector<std::string> names;
    for (const UIDrawItem& item : rig.ui().drawItems())
        names.emplace_back(item.kind == UIDrawKind::Text ? item.text : item.name);
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(DrawList, CanvasesDrawBySortingOrderAndEachTreeInSiblingOrder) {
    UiRig rig;
    Image* a = Tile(rig.root(), "A");
    Tile(*a->gameObject(), "A1");
    Image* b = Tile(rig.root(), "B");
    Tile(*b->gameObject(), "B1");
    // A nested canvas draws in place, unless it overrides the sorting.
    Platform::GameObject* inline_ =
        UIFactory::CreateRect(*a->gameObject(), "Inline", Platform::UIPlace::Fill())->gameObject();
    // The high order must have no effect, since overrideSorting is not set: A2 still draws right
    // after A1, inside A's tree.
    inline_->AddComponent<Platform::Canvas>()->sortingOrder = 99;
    Tile(*inline_, "A2");
    Platform::GameObject* popup =
        UIFactory::CreateRect(rig.root(), "Popup", Platform::UIPlace::Fill())->gameObject();
    auto* over = popup->AddComponent<Platform::Canvas>();
    over->overrideSorting = true;
    // With the override the popup leaves its parent's sequence and sorts among the root canvases,
    // where 10 puts it after Front with 5.
    over->sortingOrder = 10;
    Tile(*popup, "P");
    Tile(rig.root(), "C");  // a later sibling of the popup, drawn before it

    Tile(*rig.AddCanvas("Front", 5)->gameObject(), "F");
    Tile(*rig.AddCanvas("Back", -1)->gameObject(), "K");
    Tile(*rig.AddCanvas("Tie", 0)->gameObject(), "T");  // same order: after the first

    // By order: Back at -1, then the rig's own canvas with A and its children before B, then Tie,
    // which shares that order but was added later, Front at 5 and the popup at 10.
    EXPECT_EQ(Drawn(rig), (Names{"K", "A", "A1", "A2", "B", "B1", "C", "T", "F", "P"}));

    b->transform()->SetAsFirstSibling();
    // The popup moves from last to first, as -5 is below Back's -1. Both this and the sibling
    // change above are made on the live tree and must show after a single frame.
    over->sortingOrder = -5;
    EXPECT_EQ(Drawn(rig), (Names{"P", "K", "B", "B1", "A", "A1", "A2", "C", "T", "F"}));
}

TEST(DrawList, ASwitchedOffCanvasHidesItsTreeWhileItsObjectsStayOn) {
    UiRig rig;
    Image* a = Tile(rig.root(), "A");
    Platform::GameObject* nested =
        UIFactory::CreateRect(rig.root(), "Nested", Platform::UIPlace::Fill())->gameObject();
    auto* inner = nested->AddComponent<Platform::Canvas>();
    Tile(*nested, "N");
    Image* b = Tile(rig.root(), "B");
    Image* off = Tile(rig.root(), "Off");
    // Switches off the component only, whereas SetActive(false) further down switches off a whole
    // object and so takes HiddenChild out of the list as well.
    off->SetEnabled(false);
    Tile(*Tile(rig.root(), "Hidden")->gameObject(), "HiddenChild");
    rig.root().transform()->Find("Hidden")->gameObject()->SetActive(false);

    EXPECT_EQ(Drawn(rig), (Names{"A", "N", "B"}));
    // Only N goes: a nested canvas hides its own tree, while its siblings A and B belong to the
    // outer canvas and stay.
    inner->SetEnabled(false);
    EXPECT_EQ(Drawn(rig), (Names{"A", "B"}));
    rig.canvas->SetEnabled(false);
    EXPECT_EQ(Drawn(rig), Names{});
    // Disabling a canvas must not deactivate the objects under it, which is why everything can
    // come back below just by enabling the two canvases.
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_EQ(rig.ui().Raycast(CentreOf(b)), nullptr) << "nothing to hit either";
    rig.canvas->SetEnabled(true);
    inner->SetEnabled(true);
    EXPECT_EQ(Drawn(rig), (Names{"A", "N", "B"}));
}

TEST(DrawList, MasksClipWhatLiesBelowThemAndNestedMasksNarrowTheClip) {
    UiRig rig;
    // Children are placed relative to their parent, so the window position of Row at (-50, 50) is
    // (50, 150), and that of Inner at (150, -20) is (250, 80).
    Image* view = Tile(rig.root(), "View", 100, 100, 200, 100);
    view->gameObject()->AddComponent<Platform::Mask>();
    Tile(*view->gameObject(), "Row", -50, 50, 300, 100);
    Image* inner = Tile(*view->gameObject(), "Inner", 150, -20, 100, 100);
    auto* innerMask = inner->gameObject()->AddComponent<Platform::Mask>();
    Tile(*inner->gameObject(), "Deep", 0, 0, 400, 400);
    Tile(rig.root(), "Outside");

    EXPECT_EQ(Drawn(rig), (Names{"View", "Row", "Inner", "Deep", "Outside"}));
    const auto& items = rig.ui().drawItems();
    EXPECT_FALSE(items[0].clipped) << "a mask does not clip itself";
    EXPECT_TRUE(items[1].clipped);
    EXPECT_TRUE(SameRect(items[1].clip, {100, 100, 200, 100}));
    EXPECT_TRUE(SameRect(items[1].rect, {50, 150, 300, 100})) << "the item keeps its own size";
    // Inner covers x 250 to 350 and y 80 to 180, and View covers x 100 to 300 and y 100 to 200.
    // What they share is x 250 to 300 and y 100 to 180, hence a clip of 50 by 80 at (250, 100).
    EXPECT_TRUE(SameRect(items[3].clip, {250, 100, 50, 80})) << "inner mask within the outer";
    EXPECT_FALSE(items[4].clipped);

    // Hides the mask's own image only; Inner leaves the list while its child Deep is still drawn.
    innerMask->showMaskGraphic = false;
    EXPECT_EQ(Drawn(rig), (Names{"View", "Row", "Deep", "Outside"}));

    // A canvas inside the mask that sorts itself (a focus frame) is not clipped.
    Platform::GameObject* layer =
        UIFactory::CreateRect(*view->gameObject(), "Layer", Platform::UIPlace::Fill())->gameObject();
    layer->AddComponent<Platform::Canvas>()->overrideSorting = true;
    Tile(*layer, "Frame", -20, -20, 240, 140);
    const Names drawn = Drawn(rig);
    // Asserted first, because the next check looks at the last item and would prove nothing if
    // that were not Frame.
    ASSERT_EQ(drawn.back(), "Frame");
    EXPECT_FALSE(rig.ui().drawItems().back().clipped);
}

TEST(DrawList, AFillAmountIsClampedAndOnlyAFilledImageShowsIt) {
    UiRig rig;
    Image* bar = Tile(rig.root(), "Bar");
    bar->type = Image::Type::Filled;
    // NaN has its own row because it compares false with every number, so a clamp made of plain
    // comparisons can let it through; it has to end up as 0.
    const struct {
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        bar->SetFillAmount(c.set);
        // The value is checked twice: here as stored by the setter, and after a frame as it
        // reaches the draw list.
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.expected) << c.set;
        rig.world.Step();
        EXPECT_FLOAT_EQ(rig.ui().drawItems()[0].fillAmount, c.expected) << c.set;
    }
    bar->SetFillAmount(0.3f);
    // The stored 0.3 must be ignored once the type is Simple, and the item reports a full 1.
    bar->type = Image::Type::Simple;
    rig.world.Step();
    EXPECT_FLOAT_EQ(rig.ui().drawItems()[0].fillAmount, 1.0f);
}

TEST(DrawList, ItemsAreInWindowPixelsOnAScaledCanvas) {
    UiRig rig(540, 960);
    // The window is half the reference size both ways, 540 of 1080 and 960 of 1920, so the canvas
    // scale is 0.5 and every length below is halved.
    Platform::Canvas* canvas = UIFactory::CreateCanvas(rig.world, "Scaled", 0, {1080, 1920}, 0.5f);
    Image* panel = UIFactory::CreateImage(*canvas->gameObject(), "Panel",
                                          Platform::UIPlace::At({0, 0}, {100, 200}, {400, 100}),
                                          Platform::Color::red, 40);
    Text* label = UIFactory::CreateText(*panel->gameObject(), "Label", Platform::UIPlace::Fill(),
                                        "Hi", 40, TextAnchor::UpperLeft);
    rig.world.Step();
    const auto& items = rig.ui().drawItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, UIDrawKind::RoundedRect);
    // Position (100, 200) and size (400, 100) in canvas units become (50, 100) and (200, 50) in
    // pixels. The corner radius of 40 becomes 20 in the same way.
    EXPECT_TRUE(SameRect(items[0].rect, {50, 100, 200, 50}));
    EXPECT_FLOAT_EQ(items[0].cornerRadius, 20);
    EXPECT_EQ(items[0].color, Platform::Color::red);
    EXPECT_FLOAT_EQ(items[1].fontSize, 20);
    EXPECT_EQ(items[1].font, label->font);
    EXPECT_TRUE(SameRect(items[1].rect, {50, 150 - 24, 2 * 12, 24}));
}

namespace {

struct TextCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string text;
    // The size of the box the text is laid out in, which decides where lines break and which of
    // them fit.
    float width, height;
    TextAnchor alignment;
    bool wrap, truncate;
    // The runs expected, from top to bottom. At least one is needed, as the test goes on to look
    // at the first item.
    std::vector<std::string> lines;
    Rect first;  // the first run's rectangle; the text's own is at (100, 100)
};

class TextRuns : public ::testing::TestWithParam<TextCase> {};

}  // namespace

// Size 10 in the fixed metrics: every glyph 6 pixels wide, lines 12 high.
TEST_P(TextRuns, BreakAndPlaceLines) {
    const TextCase& c = GetParam();
    UiRig rig;
    Text* t = UIFactory::CreateText(rig.root(), "Text", UiRig::Box(100, 100, c.width, c.height),
                                    c.text, 10, c.alignment);
    // Wrapping measures against the box width: 40 pixels hold six glyphs of 6, so "Hello world"
    // breaks at the space, which belongs to neither run. A word too long for the box is cut
    // between glyphs, five to a line at 30 pixels. Without wrapping the 66-pixel line simply runs
    // past the box.
    t->horizontalOverflow =
        c.wrap ? Text::HorizontalWrapMode::Wrap : Text::HorizontalWrapMode::Overflow;
    // A box 30 high holds two lines of 12, as a third would need 36. Truncate drops the third;
    // Overflow keeps it, with its lower edge at 94, below the box's own at 100.
    t->verticalOverflow =
        c.truncate ? Text::VerticalWrapMode::Truncate : Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(Drawn(rig), c.lines);
    const auto& items = rig.ui().drawItems();
    ASSERT_FALSE(items.empty());
    // Only the first rectangle is given in the table; the loop below derives the others from it.
    EXPECT_TRUE(SameRect(items[0].rect, c.first));
    EXPECT_EQ(items[0].wrap, c.wrap);
    EXPECT_EQ(items[0].alignment, c.alignment);
    // The y axis points up, so each further line must lie exactly one line height lower than the
    // one before.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(items[i - 1].rect.y - items[i].rect.y, 12.0f) << "line " << i;
}

// For upper alignment the first line's y is the box top less one line: 100 + 100 - 12 = 188, or
// 118 in a box 30 high. "abc" is 18 wide, so centred in 120 by 60 it starts at x 100 + 51 = 151
// and y 100 + 24 = 124, and at the lower right at x 220 - 18 = 202. Two centred lines form a block
// of 24 from y 118 to 142, which puts the first at 130. The accented letters take two bytes each
// in UTF-8 but count as one glyph.
INSTANTIATE_TEST_SUITE_P(Table, TextRuns,
                         ::testing::Values(TextCase{"OneLine",
                                                    "Hello world",
                                                    200,
                                                    100,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {"Hello world"},
                                                    {100, 188, 66, 12}},
                                           TextCase{"WrapsAtTheSpace",
                                                    "Hello world",
                                                    40,
                                                    100,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {"Hello", "world"},
                                                    {100, 188, 30, 12}},
                                           TextCase{"LineBreaks",
                                                    "Time Left\n12",
                                                    200,
                                                    100,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {"Time Left", "12"},
                                                    {100, 188, 54, 12}},
                                           TextCase{"ALongWordBreaksBetweenGlyphs",
                                                    "Extraordinary",
                                                    30,
                                                    100,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {"Extra", "ordin", "ary"},
                                                    {100, 188, 30, 12}},
                                           TextCase{"UnicodeGlyphsCountOnce",
                                                    "Ünïcode",
                                                    30,
                                                    100,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {"Ünïco", "de"},
                                                    {100, 188, 30, 12}},
                                           TextCase{"OverflowDoesNotWrap",
                                                    "Hello world",
                                                    40,
                                                    100,
                                                    TextAnchor::UpperLeft,
                                                    false,
                                                    true,
                                                    {"Hello world"},
                                                    {100, 188, 66, 12}},
                                           TextCase{"TruncateDropsLinesThatDoNotFit",
                                                    "Extraordinary",
                                                    30,
                                                    30,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {"Extra", "ordin"},
                                                    {100, 118, 30, 12}},
                                           TextCase{"OverflowKeepsThem",
                                                    "Extraordinary",
                                                    30,
                                                    30,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    false,
                                                    {"Extra", "ordin", "ary"},
                                                    {100, 118, 30, 12}},
                                           TextCase{"MiddleCentre",
                                                    "abc",
                                                    120,
                                                    60,
                                                    TextAnchor::MiddleCenter,
                                                    true,
                                                    true,
                                                    {"abc"},
                                                    {151, 124, 18, 12}},
                                           TextCase{"LowerRight",
                                                    "abc",
                                                    120,
                                                    60,
                                                    TextAnchor::LowerRight,
                                                    true,
                                                    true,
                                                    {"abc"},
                                                    {202, 100, 18, 12}},
                                           TextCase{"CentredBlockOfTwoLines",
                                                    "ab cd",
                                                    20,
                                                    60,
                                                    TextAnchor::MiddleCenter,
                                                    true,
                                                    true,
                                                    {"ab", "cd"},
                                                    {104, 130, 12, 12}}),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             // Names the cases after the table's first column, where GoogleTest
                             // would otherwise number them, so a failure tells which row broke.
                             return std::string(info.param.name);
                         });

TEST(DrawList, AControlTintsItsGraphicByItsState) {
    UiRig rig;
    Platform::Button* button = rig.AddButton(rig.root(), "Button", 0, 0, 100, 50);
    // White is the neutral base here: the colours compared below are then the control's tints
    // alone.
    button->image()->color = Platform::Color::white;
    rig.world.Step();
    EXPECT_EQ(rig.ui().drawItems()[0].color, Platform::Color::white);
    // The state is set directly on the control, and a frame has to run before the draw list shows
    // its tint.
    button->interactable = false;
    rig.world.Step();
    EXPECT_EQ(rig.ui().drawItems()[0].color, Platform::Selectable::kDisabledColor);
    // Made interactable again before it is selected, so that the disabled tint cannot hide the
    // selected one.
    button->interactable = true;
    rig.Select(button);
    rig.world.Step();
    EXPECT_EQ(rig.ui().drawItems()[0].color, Platform::Selectable::kSelectedColor);
}

TEST(DrawList, AShineSweepsAcrossItsImageThenRests) {
    UiRig rig;
    Image* vault = Tile(rig.root(), "Vault", 0, 0, 200, 100);
    auto* shine = vault->gameObject()->AddComponent<Platform::ShineEffect>();
    rig.world.Step(24);  // 0.4 s: half of the 0.8 s sweep
    const auto& items = rig.ui().drawItems();
    // The shine adds a second item after the image it belongs to. Asserting the count keeps the
    // access to items[1] valid.
    ASSERT_EQ(items.size(), 2u);
    // The list must carry the effect's own colour, not that of the image under it.
    EXPECT_EQ(items[1].color, shine->color);
    // A band a quarter of the width wide, from -50 to 200 over the sweep.
    EXPECT_TRUE(SameRect(items[1].rect, {75, 0, 50, 100}));
    // The steps add up: 24 + 36 = 60 frames at 60 a second are 1.0 s, past the end of the sweep,
    // so only the image is left in the list.
    rig.world.Step(36);  // 1.0 s: resting
    EXPECT_EQ(rig.ui().drawItems().size(), 1u);
    shine->SetEnabled(false);
    // A resting shine leaves one item too, so the time is chosen inside a later sweep: 60 + 96 =
    // 156 frames, or 2.6 s. One item there can only mean that the disabled effect draws nothing.
    rig.world.Step(96);  // 2.6 s: would be sweeping again
    EXPECT_EQ(rig.ui().drawItems().size(), 1u);
}
