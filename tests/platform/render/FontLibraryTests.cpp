// The fonts texts are measured and drawn in: SDL2_ttf's DejaVu fonts, their
// measures at any size, the stand-ins for what is missing, and the glyphs'
// distance fields in the atlas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/SignedDistanceField.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::FontLibrary;
using Platform::GlyphAtlas;

namespace {

constexpr const char* kRegular = "DejaVuSans";
constexpr const char* kBold = "DejaVuSans-Bold";

// Sums the advances of single characters, so kerning between pairs plays no part. Each byte is
// taken as one code point, so the text must be plain ASCII.
float Width(const FontLibrary& fonts, const char* font, std::string_view text, float size) {
    float width = 0;
    for (char c : text)
        width += fonts.Advance(font, size, static_cast<char32_t>(c));
    return width;
}

// The field's value at a point of a glyph's box, in base pixels from its lower left.
int FieldAt(const FontLibrary& fonts, const FontLibrary::Glyph& g, float x, float y) {
    const GlyphAtlas& atlas = fonts.atlas();
    const int column = static_cast<int>(g.u0 * atlas.width() + x);
    // Atlas rows run downwards while y runs up from the box's foot, so v1 is the lower edge and
    // the row is counted back from it. With v1 * height = 40, y = 0 reads row 39 and y = 1 reads
    // row 38.
    const int row = static_cast<int>(g.v1 * atlas.height() - 1 - y);
    return atlas.pixels()[row * atlas.width() + column];
}

}  // namespace

TEST(FontLibrary, MeasuresAreTheFontsOwnAndScaleWithTheSize) {
    FontLibrary fonts;
    ASSERT_EQ(fonts.Load(), 2) << "fonts-dejavu-core is installed by scripts/install-deps.sh";
    for (char32_t c : {U'W', U'i', U'7', U' '})
        EXPECT_FLOAT_EQ(fonts.Advance(kRegular, 64, c), 2 * fonts.Advance(kRegular, 32, c));
    EXPECT_LT(fonts.Advance(kRegular, 30, U'i'), fonts.Advance(kRegular, 30, U'W') / 2)
        << "proportional, unlike the fixed measures";
    EXPECT_GT(Width(fonts, kBold, "VELLICOR", 40), Width(fonts, kRegular, "VELLICOR", 40) * 1.05f);
    EXPECT_NEAR(fonts.LineHeight(kRegular, 30), 30 * 1.17f, 1.0f);
    EXPECT_NEAR(fonts.ascent(0), 0.93f * FontLibrary::kBaseSize, 2.0f);
}

TEST(FontLibrary, AFontOrAGlyphThatIsNotThereTakesItsStandIn) {
    FontLibrary fonts;
    ASSERT_EQ(fonts.Load(), 2);
    // Made after Load, so the recorder counts what the lookups below say and not what loading
    // said.
    Testing::LogRecorder log;
    EXPECT_EQ(fonts.Find(kBold), 1);
    // An unknown name falls back to index 0, the first font loaded, so callers can still measure
    // and draw.
    EXPECT_EQ(fonts.Find("Comic Sans"), 0);
    EXPECT_EQ(fonts.Find("Comic Sans"), 0);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1) << "said once, not every frame";

    // No CJK in DejaVu: the replacement glyph is measured and drawn instead.
    constexpr char32_t kHan = 0x4E00, kReplacement = 0xFFFD;
    EXPECT_FLOAT_EQ(fonts.Advance(kRegular, 40, kHan), fonts.Advance(kRegular, 40, kReplacement));
    const FontLibrary::Glyph han = fonts.Rasterised(0, kHan);
    const FontLibrary::Glyph replacement = fonts.Rasterised(0, kReplacement);
    // The same place in the atlas shows that both code points share one picture.
    EXPECT_EQ(han.u0, replacement.u0);
    EXPECT_EQ(han.width, replacement.width);
    EXPECT_GT(han.width, 0.0f);
}

TEST(FontLibrary, MissingFontsAreLoggedWithTheFoldersLookedInAndTheFixedMeasuresStand) {
    Testing::TemporaryFolder empty;
    Testing::LogRecorder log;
    FontLibrary fonts;
    // The empty folder is the one place given to look in, so fonts installed on the machine cannot
    // make this load succeed.
    EXPECT_EQ(fonts.Load({kRegular}, {empty.path()}), 0);
    EXPECT_TRUE(
        log.Contains("Font DejaVuSans not found: no DejaVuSans.ttf in " + empty.path().string()))
        << log.AllText();
    EXPECT_TRUE(log.Contains("fonts-dejavu-core")) << log.AllText();
    EXPECT_TRUE(log.Contains("No fonts: texts are not drawn")) << log.AllText();
    // Minus one means there is no font at all, unlike the 0 an unknown name gets while at least
    // one font is loaded.
    EXPECT_EQ(fonts.Find(kRegular), -1);
    EXPECT_FLOAT_EQ(fonts.Advance(kRegular, 10, U'W'), 10 * Platform::FixedTextMetrics::kAdvance);

    // One of two found: the other's texts use it.
    log.Clear();
    // The same library is loaded again, now from its default folders. The font that is found takes
    // index 0 although it was second in the list, and the missing name then resolves to it.
    EXPECT_EQ(fonts.Load({"NoSuchFont", kBold}), 1);
    EXPECT_TRUE(log.Contains("Font NoSuchFont not found")) << log.AllText();
    EXPECT_EQ(fonts.Find("NoSuchFont"), 0);
}

TEST(FontLibrary, AGlyphsFieldIsHighOnItsInkAndLowAroundIt) {
    FontLibrary fonts;
    ASSERT_EQ(fonts.Load({kBold}), 1);
    // Bold I is one upright bar standing on the baseline, cap height tall.
    const FontLibrary::Glyph& i = fonts.Rasterised(0, U'I');
    constexpr float s = FontLibrary::kSpread;
    // The glyph's box is its ink widened by the spread on each side, so a letter standing on the
    // baseline has its box start one spread below it. The height check below takes off two spreads
    // for the same reason.
    EXPECT_NEAR(i.bottom, -s, 1.0f) << "on the baseline";
    EXPECT_NEAR(i.height - 2 * s, 0.73f * FontLibrary::kBaseSize, 2.0f);
    EXPECT_GT(i.left + s, 0.0f) << "right of the pen by its side bearing";
    EXPECT_GT(FieldAt(fonts, i, i.width / 2, i.height / 2), 200) << "deep in the bar";
    // The field is 128 on an outline, half way between 0 outside and 255 inside. One spread up
    // from the box's lower edge is where the bar's foot lies.
    EXPECT_NEAR(FieldAt(fonts, i, i.width / 2, s), 128, 24) << "on its foot";
    EXPECT_EQ(FieldAt(fonts, i, 1, 1), 0) << "a spread away";

    const FontLibrary::Glyph& space = fonts.Rasterised(0, U' ');
    // A space has no ink, so its box is empty, yet it must still move the pen.
    EXPECT_EQ(space.width, 0.0f);
    EXPECT_GT(space.advance, 0.0f);
}

TEST(SignedDistanceField, TheEdgeIsHalfWayAndValuesFallAwayFromIt) {
    // A square of 10 by 10 pixels, one column of it half covered.
    std::vector<std::uint8_t> square(10 * 10, 255);
    for (int y = 0; y < 10; ++y)
        square[y * 10 + 9] = 128;
    std::vector<std::uint8_t> field;
    // The last number is the spread: 4 pixels are added on each side, so 10 becomes 18 and pixel
    // (x, y) of the square lands at (x + 4, y + 4) of the field.
    Platform::SignedDistanceField::FromCoverage(square.data(), 10, 10, 10, 4, field);
    ASSERT_EQ(field.size(), 18u * 18u);
    const auto at = [&](int x, int y) { return static_cast<int>(field[y * 18 + x]); };
    // One pixel of distance is worth 127.5 / 4, about 32. Column 4 lies one pixel from the nearest
    // empty one: 127.5 + 32 = 159. Column 1 lies three pixels from the ink: 127.5 - 96 = 32. The
    // corner is 5.7 pixels away, past the spread, and is held at 0.
    struct Case {
        int x, y, value;
        const char* where;
    } cases[] = {
        {9, 9, 255, "the middle"},
        {4, 9, 159, "the first pixel in"},
        {3, 9, 96, "the first pixel out"},
        {1, 9, 32, "three pixels out"},
        {0, 0, 0, "past the spread"},
        {13, 9, 128, "the half covered column"},
        {14, 9, 96, "the first pixel past it"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(at(c.x, c.y), c.value, 2) << c.where;
}

TEST(GlyphAtlas, PicturesArePackedApartInShelvesUntilItIsFull) {
    GlyphAtlas atlas(34, 16);
    const auto add = [&](int w, int h, std::uint8_t value, int& x, int& y) {
        const std::vector<std::uint8_t> picture(static_cast<std::size_t>(w * h), value);
        return atlas.Add(picture.data(), w, h, x, y);
    };
    int x = 0, y = 0, first = 0, end = 0;
    ASSERT_TRUE(add(10, 6, 7, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    ASSERT_TRUE(add(10, 8, 9, x, y));
    EXPECT_EQ(x, 12) << "a pixel apart";
    // Rows come back as a half-open range: the taller picture fills rows 1 to 8, so the end is 9.
    // Taking the range also clears it.
    ASSERT_TRUE(atlas.TakeChangedRows(first, end));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(end, 9);
    EXPECT_FALSE(atlas.TakeChangedRows(first, end)) << "taken";

    // It would start at x = 23 and end at 35, past the width of 34. A new shelf would start at y =
    // 1 + 8 + 1 = 10 and end at 17, past the height of 16.
    EXPECT_FALSE(add(12, 7, 1, x, y)) << "too wide for this shelf, too tall for a next one";
    ASSERT_TRUE(add(9, 3, 5, x, y)) << "the refusal moved nothing";
    EXPECT_EQ(x, 23);
    EXPECT_EQ(y, 1);
    ASSERT_TRUE(add(10, 5, 3, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 10) << "under the tallest of the first shelf";

    EXPECT_EQ(atlas.pixels()[1 * 34 + 1], 7);
    EXPECT_EQ(atlas.pixels()[8 * 34 + 21], 9);
    EXPECT_EQ(atlas.pixels()[1 * 34 + 11], 0) << "the gap stays clear";
    ASSERT_TRUE(atlas.TakeChangedRows(first, end));
    // The range joins both pictures added since the last take: one on the first shelf from row 1,
    // the other on rows 10 to 14.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(end, 15);
}
