// The interface drawn over the 3D view in a window, read back pixel by pixel:
// the menu with its accent play button, a mouse click on it starting the run,
// the in-run header, Escape pausing under a dimmed view, and the toolkit's
// shapes (authored sprites, fill, clipping) as drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "flow/FlowScene.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIModule.h"
#include "render/WindowRig.h"
#include "support/LogRecorder.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"

using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using Testing::FlowScene;
using Testing::PixelAt;
using Testing::Rgb;
using Testing::WindowRig;
using Vellicor::GameStateName;

namespace {

// A point of the interface (window pixels from the bottom left) in the picture.
Vector2 InPicture(Vector2 p) {
    return {p.x, static_cast<float>(WindowRig::kHeight) - p.y};
}

Rgb At(const Platform::PixelImage& image, Vector2 windowPoint) {
    return PixelAt(image, InPicture(windowPoint));
}

// A point a fraction of the way across a rectangle, in window pixels.
Vector2 Within(const Rect& r, float fx, float fy) {
    return {r.x + r.width * fx, r.y + r.height * fy};
}

bool Near(Rgb c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

int Brightness(Rgb c) {
    return c.r + c.g + c.b;
}

// The laid-out line of a text, as this frame's draw list has it.
Rect LineOf(Platform::World& world, std::string_view text) {
    for (const Platform::UIDrawItem& item : Platform::UIModule::For(world).drawItems()) {
        if (item.kind == Platform::UIDrawKind::Text && item.text == text)
            return item.rect;
    }
    ADD_FAILURE() << "no line \"" << text << "\" is drawn";
    return {};
}

// The pixels of a rectangle that pass `ink`: how many of how many, and the
// columns (window pixels) of the leftmost and the rightmost.
struct Ink {
    int count = 0, total = 0;
    float left = 1e9f, right = -1e9f;
    float share() const { return total > 0 ? static_cast<float>(count) / total : 0.0f; }
};

Ink InkIn(const Platform::PixelImage& image, const Rect& r, const std::function<bool(Rgb)>& ink) {
    Ink found;
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
            const Rgb c = At(image, {x + 0.5f, y + 0.5f});
            ++found.total;
            if (ink(c)) {
                ++found.count;
                found.left = std::min(found.left, static_cast<float>(x));
                found.right = std::max(found.right, static_cast<float>(x + 1));
            }
        }
    }
    return found;
}

bool LooksLikeTheRunner(Rgb c) {
    return c.r > c.g + 60 && c.b > c.g + 20;
}

constexpr Rgb kAccent{255, 148, 31};    // the placeholder look's primary action
constexpr Rgb kSecondary{69, 92, 133};  // its other buttons
constexpr Rgb kPanel{23, 28, 43};       // a modal panel's box, over the dimmed view

void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A left click at a point of the interface, in window units from the top left.
void PushClick(Vector2 windowPoint) {
    const int x = static_cast<int>(windowPoint.x);
    const int y = WindowRig::kHeight - static_cast<int>(windowPoint.y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
}

void PushKeyTap(SDL_Scancode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        Push(e);
    }
}

// Where the runner's chest is in the frame just drawn.
Vector2 RunnerChest(FlowScene& f, WindowRig& rig) {
    const Vector3 feet = f.scene.player->transform()->position();
    const Vector2 p = rig.Project(feet + Vector3(0, 1.4f, 0));
    return {p.x, static_cast<float>(WindowRig::kHeight) - p.y};  // back to window pixels
}

// The screens that switch the panels for each state come later; until then
// the tests show what they will, as they will.
void ShowTheMenu(FlowScene& f) {
    f.ui().InGameMenuHeader->SetActive(false);
}
void ShowTheRun(FlowScene& f) {
    f.ui().HomeStuff->SetActive(false);
    f.ui().InGameMenuHeader->SetActive(true);
}
void ShowThePause(FlowScene& f) {
    f.ui().PausePanel->SetActive(true);
}

// The game scene in a window, showing its menu.
class MenuInAWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.open);
        // Past the tutorial, whose run the menu's wait would otherwise plan.
        f.saved().levelData.currentLevel = 3;
        f.saved().levelData.triggerTutorial = false;
        f.spawn().isTutorial = false;
        f.Enter(GameStateName::GamePreparation);
        ShowTheMenu(f);
        rig.Step(2);
        // The runner's opening hides Play from its first frame on, until it shows it again.
        ASSERT_TRUE(f.WaitForPlay());
        rig.Step(1);
    }

    FlowScene f;
    WindowRig rig{f.world};
};

}  // namespace

TEST_F(MenuInAWindow, TheMenuShowsItsAccentPlayButtonAndReadableTitleOverTheView) {
    EXPECT_EQ(&Platform::UIModule::For(f.world).textMetrics(), rig.driver.renderer().textMetrics())
        << "texts are laid out in the fonts they are drawn in";
    const Platform::PixelImage menu = rig.Shoot("menu");

    const Rect play = f.ui().playButton->rectTransform()->worldRect();
    EXPECT_TRUE(Near(At(menu, Within(play, 0.08f, 0.5f)), kAccent, 12))
        << At(menu, Within(play, 0.08f, 0.5f));
    // The label: dark glyphs on the accent, neither missing nor a filled block.
    const Ink label =
        InkIn(menu, LineOf(f.world, "PLAY"), [](Rgb c) { return Brightness(c) < 200; });
    EXPECT_GT(label.share(), 0.08f);
    EXPECT_LT(label.share(), 0.6f);

    // The title in bold white, as wide as its laid-out line: the glyphs are
    // placed by the same measures the layout used.
    const Rect title = LineOf(f.world, "VELLICOR");
    const Ink letters = InkIn(menu, title, [](Rgb c) { return Brightness(c) > 720; });
    EXPECT_GT(letters.share(), 0.1f);
    const float size = title.height / 1.17f;  // DejaVu's line is 1.17 of its size
    EXPECT_NEAR(letters.left, title.xMin(), 0.12f * size);
    EXPECT_NEAR(letters.right, title.xMax(), 0.12f * size);

    // The view shows around the panels: the runner stands there, not dimmed
    // (turned to the door as its opening ends, its shirt about the chest).
    const Vector2 chest = RunnerChest(f, rig);
    const Ink shirt = InkIn(menu, Rect{chest.x - 20, chest.y - 20, 40, 40}, LooksLikeTheRunner);
    EXPECT_GT(shirt.share(), 0.2f) << At(menu, chest);
}

TEST_F(MenuInAWindow, AClickOnPlayStartsTheRunUnderItsHeaderAndEscapePausesUnderADimmedView) {
    PushClick(f.ui().playButton->rectTransform()->worldRect().center());
    rig.Step(2);  // the press, then the state it asked for
    ASSERT_EQ(f.current(), GameStateName::GameBeginning);
    f.camera().hasBeginningTransitionCompleted = true;
    f.stats().hasTransitionedToTrack = true;
    rig.Step(3);
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
    ShowTheRun(f);
    const Platform::PixelImage running = rig.Shoot("running");

    auto* header = Vellicor::InGameHeaderUIController::instance;
    const Rect pause = header->pauseButton->rectTransform()->worldRect();
    EXPECT_TRUE(Near(At(running, Within(pause, 0.5f, 0.12f)), kSecondary, 14))
        << At(running, Within(pause, 0.5f, 0.12f));
    const Ink score = InkIn(running, LineOf(f.world, header->currentScore->text),
                            [](Rgb c) { return Brightness(c) > 720; });
    EXPECT_GT(score.count, 20) << "the score in white over the header's strip";
    const Vector2 chest = RunnerChest(f, rig);
    const Rgb runner = At(running, chest);
    EXPECT_TRUE(LooksLikeTheRunner(runner)) << runner;

    PushKeyTap(SDL_SCANCODE_ESCAPE);
    rig.Step(3);
    ASSERT_EQ(f.current(), GameStateName::GamePaused);
    ShowThePause(f);
    const Platform::PixelImage paused = rig.Shoot("paused");

    auto* panel = f.ui().PausePanel->GetComponent<Vellicor::PauseUIController>();
    const Rect resume = panel->resumeButton->rectTransform()->worldRect();
    EXPECT_TRUE(Near(At(paused, Within(resume, 0.06f, 0.5f)), kAccent, 12))
        << At(paused, Within(resume, 0.06f, 0.5f));
    const Rect box = panel->resumeButton->rectTransform()->parentRect()->worldRect();
    EXPECT_TRUE(Near(At(paused, Within(box, 0.5f, 0.04f)), kPanel, 10))
        << At(paused, Within(box, 0.5f, 0.04f));
    const Ink heading =
        InkIn(paused, LineOf(f.world, "PAUSED"), [](Rgb c) { return Brightness(c) > 600; });
    EXPECT_GT(heading.share(), 0.1f) << "light letters on the dark box";
    // Beside the box, the view is still there but darkened.
    const Vector2 beside{box.xMin() / 2, box.center().y};
    EXPECT_LT(Brightness(At(paused, beside)), Brightness(At(running, beside)) * 0.6f)
        << At(paused, beside) << " against " << At(running, beside);
    EXPECT_GT(Brightness(At(paused, beside)), 40) << "dimmed, not hidden";
}

TEST(InterfaceScreenshot, AuthoredSpritesFillAmountsAndMasksAreDrawnAsLaidOut) {
    // A content folder with one sprite: red on its left half, blue on its right.
    Testing::TemporaryFolder content;
    std::filesystem::create_directories(content / "Sprites" / "Icons");
    Platform::PixelImage halves;
    halves.width = 8;
    halves.height = 4;
    halves.rgba.resize(8 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = halves.pixel(x, y);
            p[0] = x < 4 ? 220 : 20;
            p[2] = x < 4 ? 20 : 220;
            p[1] = 20;
            p[3] = 255;
        }
    }
    ASSERT_TRUE(Platform::PngFile::Write(content / "Sprites" / "Icons" / "Halves.png", halves));
    const std::filesystem::path oldRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(content.path());

    Platform::World world;
    Platform::Canvas* canvas =
        Platform::UIFactory::CreateCanvas(world, "Canvas", 0, {640, 360}, 0.5f);
    using Platform::UIFactory;
    using Platform::UIPlace;
    auto at = [](float x, float y, float w, float h) {
        return UIPlace::At({0, 0}, {x, y}, {w, h});
    };
    Platform::GameObject& root = *canvas->gameObject();
    Platform::Image* sprite =
        UIFactory::CreateImage(root, "Sprite", at(40, 200, 160, 80), Platform::Color::white);
    sprite->sprite = "Icons/Halves";
    Platform::Image* missing =
        UIFactory::CreateImage(root, "Missing", at(240, 200, 160, 80), {0.2f, 0.8f, 0.3f, 1}, 20);
    missing->sprite = "Icons/None";
    Platform::Image* bar =
        UIFactory::CreateImage(root, "Bar", at(440, 200, 160, 80), {1, 1, 0, 1}, 0);
    bar->type = Platform::Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    // A view that shows the middle of a wider picture only.
    Platform::Image* view =
        UIFactory::CreateImage(root, "View", at(240, 40, 160, 80), {0, 0, 0, 1});
    view->gameObject()->AddComponent<Platform::Mask>();
    UIFactory::CreateImage(*view->gameObject(), "Wide",
                           UIPlace::At({0.5f, 0.5f}, {0, 0}, {400, 40}), {1, 1, 1, 1});

    const Platform::PixelImage shot = [&] {
        WindowRig rig(world);
        EXPECT_TRUE(rig.open);
        return rig.open ? rig.Shoot("shapes") : Platform::PixelImage{};
    }();
    Platform::Resources::SetRoot(oldRoot);
    ASSERT_GT(shot.width, 0);

    const Rgb background = At(shot, {620, 340});
    const Rect s{40, 200, 160, 80};
    EXPECT_TRUE(Near(At(shot, Within(s, 0.25f, 0.5f)), {220, 20, 20}, 12)) << "the sprite's red";
    EXPECT_TRUE(Near(At(shot, Within(s, 0.75f, 0.5f)), {20, 20, 220}, 12)) << "its blue";
    EXPECT_TRUE(Near(At(shot, {320, 240}), {51, 204, 77}, 10)) << "no sprite: its tint";
    EXPECT_TRUE(Near(At(shot, {242, 202}), background, 10)) << "with rounded corners";
    EXPECT_TRUE(Near(At(shot, {460, 240}), {255, 255, 0}, 8)) << "the filled quarter";
    EXPECT_TRUE(Near(At(shot, {530, 240}), background, 8)) << "past the fill";
    EXPECT_TRUE(Near(At(shot, {250, 80}), {255, 255, 255}, 8)) << "inside the mask";
    EXPECT_TRUE(Near(At(shot, {230, 80}), background, 8)) << "cut at the mask's edge";
}

// A second camera draws its layer into a texture, which a raw image shows the
// right way up; the main camera, whose mask leaves that layer out, looks at
// the same place and sees past it.
TEST(InterfaceScreenshot, ARawImageShowsWhatItsCameraDrewOfItsLayer) {
    constexpr int kStage = 9;
    Platform::World world;
    auto block = [&](Vector3 at, Platform::Color color) {
        Platform::GameObject* o = world.CreateGameObject("Block");
        o->SetLayer(kStage);
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<Platform::MeshRenderer>();
        r->size = {6, 2, 1};
        r->color = color;
        r->SetMaterial(Platform::Material::Shared("Plain"));
    };
    block({0, 1, 6}, {0.9f, 0.1f, 0.1f, 1});   // red above
    block({0, -1, 6}, {0.1f, 0.8f, 0.1f, 1});  // green below
    auto* main = world.CreateGameObject("Main Camera")->AddComponent<Platform::Camera>();
    main->cullingMask = ~(1 << kStage);
    auto* stage = world.CreateGameObject("Stage Camera")->AddComponent<Platform::Camera>();
    stage->cullingMask = 1 << kStage;
    stage->targetTexture = Platform::RenderTexture::Create("Stage", 120, 160);

    Platform::Canvas* canvas =
        Platform::UIFactory::CreateCanvas(world, "Canvas", 0, {640, 360}, 0.5f);
    const Rect r{20, 20, 120, 160};
    Platform::UIFactory::CreateRect(*canvas->gameObject(), "Showcase",
                                    Platform::UIPlace::At({0, 0}, {r.x, r.y}, {r.width, r.height}))
        ->gameObject()
        ->AddComponent<Platform::RawImage>()
        ->texture = "Stage";

    WindowRig rig(world);
    ASSERT_TRUE(rig.open);
    rig.Step();
    const Platform::PixelImage shot = rig.Shoot("render-target");
    const Rgb top = At(shot, Within(r, 0.5f, 0.7f)), bottom = At(shot, Within(r, 0.5f, 0.3f));
    EXPECT_TRUE(top.r > top.g + 60 && top.r > top.b + 60) << "red on top " << top;
    EXPECT_TRUE(bottom.g > bottom.r + 50 && bottom.g > bottom.b + 50) << "green below " << bottom;
    // The window's view of the same place shows neither.
    for (Vector2 p : {Vector2{320, 200}, Vector2{320, 160}}) {
        const Rgb view = At(shot, p);
        EXPECT_FALSE(view.r > view.g + 60 || view.g > view.r + 50) << view;
    }
}

TEST(InterfaceScreenshot, TheWindowBringsTheFontsAndTheSoundAndClosingPutsBothBack) {
    Testing::LogRecorder log;
    Platform::World world;
    {
        WindowRig rig(world);
        ASSERT_TRUE(rig.open);
        EXPECT_NE(dynamic_cast<const Platform::FontLibrary*>(
                      &Platform::UIModule::For(world).textMetrics()),
                  nullptr);
        const std::string_view sound = Platform::Audio::backend().name();
        EXPECT_TRUE(sound == "SDL2_mixer" || log.Contains("No sound: ")) << sound << "\n"
                                                                         << log.AllText();
    }
    EXPECT_NE(dynamic_cast<const Platform::FixedTextMetrics*>(
                  &Platform::UIModule::For(world).textMetrics()),
              nullptr);
    EXPECT_EQ(std::string_view(Platform::Audio::backend().name()), "silent");
}
