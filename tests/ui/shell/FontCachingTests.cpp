// The start-up's font caching: one holder per configured font, far outside the
// view, for 3 s; and over the real game, drawn into the fonts as the window's
// renderer draws (the draw list's quads, no display needed), every glyph of the
// game's character set is made during the start-up, so that the first running
// frames make none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/RunReadout.h"
#include "devtools/ScreenReadout.h"
#include "flow/FlowScene.h"
#include "platform/core/World.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/UIBatcher.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIModule.h"
#include "scenes/FontCaching.h"
#include "support/LogRecorder.h"
#include "ui/shell/ForAutoFontCaching.h"
#include "ui/shell/SplashController.h"

using Platform::GameObject;
using Vellicor::ForAutoFontCaching;
using Vellicor::GameStateName;

namespace {

// Draws the interface's quads into the fonts inside each frame, where the
// window's renderer draws them (the texts they point into live that long).
class QuadRenderer final : public Platform::Renderer {
  public:
    explicit QuadRenderer(Platform::FontLibrary& fonts) : fonts_(fonts) {}
    bool drawsFrames() const override { return true; }
    int width() const override { return 1280; }
    int height() const override { return 720; }
    void Draw(const Platform::RenderFrame& frame) override {
        if (frame.interfaceItems != nullptr)
            quads_.Build(*frame.interfaceItems, &fonts_, nullptr);
    }

  private:
    Platform::FontLibrary& fonts_;
    Platform::UIBatcher quads_;
};

std::vector<GameObject*> Holders(Platform::World& world) {
    std::vector<GameObject*> holders;
    for (Platform::Text* text : world.FindObjectsOfType<Platform::Text>()) {
        if (text->gameObject()->name() == "Font Holder" && !text->gameObject()->isDestroyed())
            holders.push_back(text->gameObject());
    }
    return holders;
}

}  // namespace

TEST(FontCaching, EachFontGetsAHolderOutsideTheViewForThreeSecondsAndNoFontsMakeNone) {
    Platform::World world;
    Platform::Canvas* canvas =
        Platform::UIFactory::CreateCanvas(world, "Canvas", 0, {1920, 1080}, 0.5f);
    ForAutoFontCaching* caching =
        Vellicor::Scenes::BuildFontCaching(world, *canvas->gameObject());
    world.Step();

    const std::vector<std::string> fonts = caching->fonts;
    caching->fonts.clear();
    caching->AutoFontCache();
    EXPECT_TRUE(Holders(world).empty());

    caching->fonts = {fonts[0], fonts[1], fonts[0]};
    caching->AutoFontCache();
    const std::vector<GameObject*> made = Holders(world);
    ASSERT_EQ(made.size(), 3u) << "all in the same frame";
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->transform()->parent(), canvas->transform());
        EXPECT_EQ(made[i]->GetComponent<Platform::Text>()->font, caching->fonts[i]);
        EXPECT_EQ(made[i]->GetComponent<Platform::Text>()->text,
                  Vellicor::Scenes::GameCharacterSet());
        const Platform::Vector2 at = made[i]->GetComponent<Platform::RectTransform>()->worldPosition();
        EXPECT_NEAR(at.x, -5000.0f, 0.01f);
        EXPECT_NEAR(at.y, -5000.0f, 0.01f);
    }
    world.Step(179);
    EXPECT_EQ(Holders(world).size(), 3u);
    world.Step(2);
    EXPECT_TRUE(Holders(world).empty()) << "gone 3 s later";
}

// The game from its splash (consent accepted before) through the start-up,
// the menu and play into 10 s of the tutorial's run. With the font caching the
// start-up makes every glyph of the character set in both fonts and no later
// frame makes one; without it, the run's frames make glyphs of their own.
TEST(FontCaching, TheStartUpMakesEveryGlyphSoTheFirstRunningFramesMakeNone) {
    for (const bool caching : {true, false}) {
        Testing::LogRecorder log;
        Platform::FontLibrary fonts;
        if (fonts.Load() != 2)
            GTEST_SKIP() << "the game's fonts are not installed (fonts-dejavu-core)";
        QuadRenderer renderer(fonts);  // outlives the world it draws
        Testing::FlowScene f(Testing::FlowScene::From::Splash);
        Platform::UIModule& ui = Platform::UIModule::For(f.world);
        ui.SetTextMetrics(&fonts);
        Platform::RenderScene::Of(f.world).SetRenderer(&renderer);
        const auto frame = [&] {
            f.world.Step();
            if (!caching) {
                for (ForAutoFontCaching* c : f.world.FindObjectsOfType<ForAutoFontCaching>())
                    c->fonts.clear();
            }
        };
        frame();  // the splash's first frame
        for (int i = 0; i < 1500 && f.world.FindObjectOfType<Vellicor::SplashController>(); ++i)
            frame();
        ASSERT_EQ(f.world.FindObjectOfType<Vellicor::SplashController>(), nullptr);
        const int afterStartUp = fonts.rasterisedCount();

        DevTools::ScreenReadout screens(f.world);
        for (int i = 0; i < 300 && screens.Pressable("Start Run Button") == nullptr; ++i)
            frame();
        ASSERT_NE(screens.Pressable("Start Run Button"), nullptr);
        f.Press(screens.Pressable("Start Run Button"));
        int running = 0;
        for (int i = 0; i < 3000 && running < 600; ++i) {
            frame();
            const GameStateName s = DevTools::RunReadout::State();
            running += s == GameStateName::GameTutorial || s == GameStateName::GameRunning;
        }
        ASSERT_EQ(running, 600);
        if (caching) {
            EXPECT_EQ(fonts.rasterisedCount(), afterStartUp)
                << "glyphs made after the start-up, in the menu or the run";
            // Every glyph of the set is made already: asking for them all makes none.
            const std::string& set = Vellicor::Scenes::GameCharacterSet();
            for (int font = 0; font < fonts.fontCount(); ++font) {
                for (std::size_t at = 0; at < set.size();)
                    fonts.Rasterised(font, Platform::TextLayout::Decode(set, at));
            }
            EXPECT_EQ(fonts.rasterisedCount(), afterStartUp) << "a glyph of the set was not made";
            EXPECT_FALSE(log.Contains("The glyph atlas is full")) << "room for all of them";
        } else {
            EXPECT_GT(fonts.rasterisedCount(), afterStartUp)
                << "without the caching the menu and the run make glyphs";
        }
        Platform::RenderScene::Of(f.world).SetRenderer(nullptr);
        ui.SetTextMetrics(nullptr);
    }
}
