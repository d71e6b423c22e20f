// The interface's draw list turned into quads for the GPU: batches broken by
// clips and sprites, fills, rotation, the authored sprites read from their
// folder, and glyphs placed by the very measures the layout used.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/PngFile.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/UIBatcher.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRig.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::Rect;
using Platform::UIBatch;
using Platform::UIBatcher;
using Platform::UIDrawItem;
using Platform::UIDrawKind;
using Platform::UIVertex;

namespace {

// The rotation centre is a field of its own, apart from the rectangle, so it is set here to make a
// rotated item turn about its middle.
UIDrawItem Shape(Rect r) {
    UIDrawItem item;
    item.rect = r;
    item.rotationCenter = r.center();
    return item;
}

// The clip rectangle goes with the flag: an item with the flag unset lands in a batch that reports
// no clip.
UIDrawItem Clipped(Rect r, Rect clip) {
    UIDrawItem item = Shape(r);
    item.clipped = true;
    item.clip = clip;
    return item;
}

UIDrawItem Sprite(Rect r, std::string_view name) {
    UIDrawItem item = Shape(r);
    item.kind = UIDrawKind::Sprite;
    item.name = name;
    return item;
}

// Writes an opaque picture whose green, blue and alpha are 255 and whose red is given, so the
// first byte read back tells which picture was loaded. The parent folder is made first, which lets
// a test write straight into a subfolder such as Icons.
bool WritePicture(const std::filesystem::path& file, int width, int height, std::uint8_t red) {
    Platform::PixelImage p;
    p.width = width;
    p.height = height;
    p.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
    for (std::size_t i = 0; i < p.rgba.size(); i += 4)
        p.rgba[i] = red;
    std::filesystem::create_directories(file.parent_path());
    return Platform::PngFile::Write(file, p);
}

}  // namespace

// Only neighbours in the list are joined. The last shape has the same state as the first two, yet
// opens a fourth batch, since moving it forward would change what is painted over what. The item
// with a clip of no width yields neither a quad nor a batch, so seven items give six quads.
TEST(UIBatcher, QuadsShareADrawCallUntilTheClipChanges) {
    const Rect a{10.4f, 20.6f, 100.2f, 50.1f}, b{0, 0, 50, 50};
    const std::vector<UIDrawItem> items = {
        Shape({0, 0, 10, 10}),
        Shape({5, 5, 10, 10}),
        Clipped({0, 0, 10, 10}, a),
        Clipped({20, 20, 10, 10}, a),
        Clipped({0, 0, 10, 10}, {5, 5, 0, 10}),  // clipped to nothing
        Clipped({0, 0, 10, 10}, b),
        Shape({0, 0, 10, 10}),
    };
    UIBatcher batcher;
    batcher.Build(items, nullptr, nullptr);
    EXPECT_EQ(batcher.quadCount(), 6u);
    const std::vector<UIBatch>& batches = batcher.batches();
    ASSERT_EQ(batches.size(), 4u);
    const std::uint32_t counts[] = {2, 2, 1, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(batches[i].quadCount, counts[i]) << i;
    EXPECT_FALSE(batches[0].clipped);
    // The scissor covers every pixel the clip touches.
    EXPECT_TRUE(batches[1].clipped);
    // The low edge is rounded down and the high edge up, then the size is taken between them.
    // Across, 10.4 to 110.6 becomes 10 to 111, a width of 101; upwards, 20.6 to 70.7 becomes 20 to
    // 71, a height of 51. Rounding the size by itself would not guarantee that the far edge is
    // covered.
    EXPECT_EQ(batches[1].clipX, 10);
    EXPECT_EQ(batches[1].clipY, 20);
    EXPECT_EQ(batches[1].clipWidth, 101);
    EXPECT_EQ(batches[1].clipHeight, 51);
    EXPECT_EQ(batches[2].clipWidth, 50);
    // The batches before it hold 2 + 2 + 1 quads; the item clipped to nothing takes up no place in
    // the count.
    EXPECT_EQ(batches[3].firstQuad, 5u);
}

TEST(UIBatcher, AFilledShapeIsCutAtItsFillButKeepsItsWholeShape) {
    UIDrawItem bar = Shape({100, 50, 200, 40});
    bar.fillAmount = 0.25f;
    bar.cornerRadius = 30;  // more than half its height
    UIDrawItem empty = bar;
    // A fill of zero must yield no quad at all, not one of zero width, so only the bar is counted
    // below.
    empty.fillAmount = 0;
    UIBatcher batcher;
    batcher.Build({bar, empty}, nullptr, nullptr);
    ASSERT_EQ(batcher.quadCount(), 1u);
    const std::vector<UIVertex>& v = batcher.vertices();
    EXPECT_FLOAT_EQ(v[0].x, 99) << "a pixel out, where the edge fades";
    // A quarter of 200 is 50, so the cut falls at 100 + 50 = 150, without the extra pixel the
    // outer edge gets. Local positions are measured from the whole bar's centre at 200, hence -50.
    EXPECT_FLOAT_EQ(v[1].x, 150) << "cut at a quarter";
    EXPECT_FLOAT_EQ(v[1].localX, -50);
    EXPECT_FLOAT_EQ(v[0].halfWidth, 100) << "the rounding stays at the whole bar's ends";
    // The radius of 30 is held to half the shorter side, 40 / 2 = 20.
    EXPECT_FLOAT_EQ(v[0].radius, 20);
    EXPECT_FLOAT_EQ(v[0].kind, UIBatcher::Shape);
}

TEST(UIBatcher, ARotatedItemTurnsAboutItsRotationCentre) {
    UIDrawItem item = Shape({0, 0, 20, 10});
    item.rotation = 90;
    UIBatcher batcher;
    batcher.Build({item}, nullptr, nullptr);
    // Half the size is (10, 5), and the fading pixel makes the corner (-11, -6). A quarter turn
    // anticlockwise takes (x, y) to (-y, x), giving (6, -11), and adding the centre gives (16,
    // -6).
    const UIVertex& lowerLeft = batcher.vertices()[0];  // (-11, -6) from the centre (10, 5)
    EXPECT_NEAR(lowerLeft.x, 16, 1e-4f);
    EXPECT_NEAR(lowerLeft.y, -6, 1e-4f);
    EXPECT_FLOAT_EQ(lowerLeft.localX, -11) << "the shape is worked out unturned";
}

TEST(UIBatcher, AuthoredSpritesAreSampledAndOthersDrawnAsRoundedRectangles) {
    Testing::TemporaryFolder content;
    ASSERT_TRUE(WritePicture(content / "Icons" / "Coin.png", 4, 4, 200));
    ASSERT_TRUE(WritePicture(content / "Gem.png", 2, 3, 10));
    Platform::SpriteLibrary sprites;
    ASSERT_EQ(sprites.Load(content.path()), 2);
    // A sprite's name is its path below the loaded folder, with forward slashes and without the
    // extension.
    const int coin = sprites.Find("Icons/Coin"), gem = sprites.Find("Gem");
    ASSERT_GE(coin, 0);
    ASSERT_GE(gem, 0);
    EXPECT_EQ(sprites.image(gem).height, 3);
    EXPECT_EQ(sprites.image(coin).rgba[0], 200);

    const Rect r{0, 0, 10, 10};
    UIBatcher batcher;
    // The shape between the two coins does not split them, so they share one batch of three quads.
    // Gem needs another picture and opens the second; the name without a picture falls back to a
    // shape and joins it.
    batcher.Build({Sprite(r, "Icons/Coin"), Shape(r), Sprite(r, "Icons/Coin"), Sprite(r, "Gem"),
                   Sprite(r, "Not Authored")},
                  nullptr, &sprites);
    const std::vector<UIBatch>& batches = batcher.batches();
    ASSERT_EQ(batches.size(), 2u) << "a plain shape samples no sprite and joins either";
    EXPECT_EQ(batches[0].sprite, coin);
    EXPECT_EQ(batches[0].quadCount, 3u);
    EXPECT_EQ(batches[1].sprite, gem);
    const float kinds[] = {UIBatcher::Sprite, UIBatcher::Shape, UIBatcher::Sprite,
                           UIBatcher::Sprite, UIBatcher::Shape};
    // Each quad has four vertices in a row, so q * 4 is the first corner of quad q.
    for (std::size_t q = 0; q < 5; ++q)
        EXPECT_FLOAT_EQ(batcher.vertices()[q * 4].kind, kinds[q]) << q;
    // Pictures keep their rows top first.
    EXPECT_FLOAT_EQ(batcher.vertices()[3].v, 0.0f - 1.0f / 10.0f);
}

// A raw image shows the picture a camera drew under its texture's name, rows
// bottom first, in a batch of its own picture; one the renderer has no
// picture for is its tint.
TEST(UIBatcher, ARawImageSamplesItsRenderTargetAndItsTintStandsInWithoutOne) {
    struct Targets final : Platform::RenderTargetNames {
        // Zero is the answer for a name without a picture, which is what makes the batcher fall
        // back to the tint.
        unsigned Find(std::string_view name) const override {
            return name == "Showcase" ? 7u : name == "Mirror" ? 9u : 0u;
        }
    } targets;
    auto raw = [](Rect r, std::string_view name) {
        UIDrawItem item = Shape(r);
        item.kind = UIDrawKind::Texture;
        item.name = name;
        return item;
    };
    Testing::TemporaryFolder content;
    ASSERT_TRUE(WritePicture(content / "Coin.png", 2, 2, 200));
    Platform::SpriteLibrary sprites;
    ASSERT_EQ(sprites.Load(content.path()), 1);

    const Rect r{0, 0, 10, 10};
    UIBatcher batcher;
    // The first shape opens a batch with no picture, and the Showcase image after it gives that
    // same batch its target, so four quads share it. Coin and Mirror each need a different picture
    // and open a batch; the last image has none and joins Mirror's.
    batcher.Build({Shape(r), raw(r, "Showcase"), Shape(r), raw(r, "Showcase"), Sprite(r, "Coin"),
                   raw(r, "Mirror"), raw(r, "Nothing Drawn")},
                  nullptr, &sprites, &targets);
    const std::vector<UIBatch>& batches = batcher.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].target, 7u);
    EXPECT_EQ(batches[0].sprite, -1);
    EXPECT_EQ(batches[0].quadCount, 4u) << "shapes join a picture's batch";
    EXPECT_EQ(batches[1].sprite, 0) << "a sprite is another picture";
    EXPECT_EQ(batches[1].target, 0u);
    EXPECT_EQ(batches[2].target, 9u);
    EXPECT_EQ(batches[2].quadCount, 2u) << "the tint of a raw image without a picture joins";
    const float kinds[] = {UIBatcher::Shape,  UIBatcher::Sprite, UIBatcher::Shape,
                           UIBatcher::Sprite, UIBatcher::Sprite, UIBatcher::Sprite,
                           UIBatcher::Shape};
    for (std::size_t q = 0; q < 7; ++q)
        EXPECT_FLOAT_EQ(batcher.vertices()[q * 4].kind, kinds[q]) << q;
    // Corner 3 is the top left: the top row of a camera's picture is its last.
    EXPECT_FLOAT_EQ(batcher.vertices()[4 + 3].v, 1.0f + 1.0f / 10.0f);
    EXPECT_FLOAT_EQ(batcher.vertices()[4 + 0].v, 0.0f - 1.0f / 10.0f);
    // Without targets every raw image is its tint.
    batcher.Build({raw(r, "Showcase")}, nullptr, &sprites);
    // The batcher is used again, and the target of 7 from the build before must be gone: each
    // build starts from an empty list.
    EXPECT_EQ(batcher.batches()[0].target, 0u);
    EXPECT_FLOAT_EQ(batcher.vertices()[0].kind, UIBatcher::Shape);
}

TEST(UIBatcher, APictureThatDoesNotReadIsLoggedAndLeftOut) {
    Testing::TemporaryFolder content;
    ASSERT_TRUE(WritePicture(content / "Good.png", 2, 2, 1));
    {
        // The inner scope closes the stream, so the text is on disk before the folder is loaded.
        std::ofstream broken(content / "Broken.png");
        broken << "not a picture";
    }
    Testing::LogRecorder log;
    Platform::SpriteLibrary sprites;
    EXPECT_EQ(sprites.Load(content.path()), 1);
    EXPECT_TRUE(log.Contains("Broken.png does not read")) << log.AllText();
    EXPECT_EQ(sprites.Find("Broken"), -1);
    EXPECT_EQ(sprites.Load(content / "None"), 0) << "no folder, no sprites";
}

TEST(UIBatcher, GlyphsArePlacedByTheMeasuresTheLayoutUsed) {
    Platform::FontLibrary fonts;
    ASSERT_EQ(fonts.Load(), 2);
    Testing::UiRig rig;
    // One font library serves as the layout's measure and, further down, as the batcher's source
    // of glyphs; the positions below agree only because both use the same one.
    rig.ui().SetTextMetrics(&fonts);
    Platform::UIFactory::CreateText(rig.root(), "Light", Testing::UiRig::Box(100, 100, 600, 80),
                                    "Wave 12", 40);
    Platform::Text* dark = Platform::UIFactory::CreateText(
        rig.root(), "Dark", Testing::UiRig::Box(100, 300, 600, 80), "Go", 40,
        Platform::TextAnchor::MiddleLeft, Platform::Color::black);
    // The font is chosen before the layout runs, since the line is measured with it.
    dark->font = "DejaVuSans-Bold";
    rig.ui().Layout();
    const std::vector<UIDrawItem>& items = rig.ui().drawItems();
    ASSERT_EQ(items.size(), 2u);
    const UIDrawItem& line = items[0];

    UIBatcher batcher;
    batcher.Build(items, &fonts, nullptr);
    // "Wave 12" has six glyphs with ink and "Go" two. Quads 0 to 5 are therefore the first text,
    // and quad 6 is the G.
    ASSERT_EQ(batcher.quadCount(), 8u) << "a quad for each glyph with ink: not the space";
    const std::vector<UIVertex>& v = batcher.vertices();
    // The last glyph's advance ends where the laid-out line does.
    const float scale = line.fontSize / Platform::FontLibrary::kBaseSize;
    const Platform::FontLibrary::Glyph& two = fonts.Rasterised(0, U'2');
    // Taking the left bearing off the quad's edge gives the pen position before the 2, and adding
    // its advance gives the end of the line.
    EXPECT_NEAR(v[5 * 4].x - two.left * scale + two.advance * scale, line.rect.xMax(), 1e-3f);
    const Platform::FontLibrary::Glyph& w = fonts.Rasterised(0, U'W');
    EXPECT_NEAR(v[0].x, line.rect.x + w.left * scale, 1e-3f);
    // With y upwards, the baseline lies one ascent below the top of the line, and the glyph's
    // bottom is measured from that baseline.
    EXPECT_NEAR(v[0].y, line.rect.yMax() - (fonts.ascent(0) - w.bottom) * scale, 1e-3f);
    EXPECT_FLOAT_EQ(v[0].kind, UIBatcher::ShadowedGlyph) << "light text is shadowed";
    EXPECT_FLOAT_EQ(v[6 * 4].kind, UIBatcher::Glyph) << "dark text is not";
    const Platform::FontLibrary::Glyph& g = fonts.Rasterised(1, U'G');
    EXPECT_FLOAT_EQ(v[6 * 4].u, g.u0) << "in its own font";

    // Without fonts, texts are left out and the rest drawn.
    batcher.Build({items[0], Shape({0, 0, 5, 5})}, nullptr, nullptr);
    EXPECT_EQ(batcher.quadCount(), 1u);
    // The interface is given the library by pointer, so it is detached while the library still
    // exists.
    rig.ui().SetTextMetrics(nullptr);
}
