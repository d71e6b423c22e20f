// The interface's per-frame cost: layout and draw-list building of the in-run
// header and of a scrolled panel of 200 objects; then their drawing: the
// quads made from the draw list with the fonts' glyphs (no display needed),
// and the whole interface frame in a window (layout, quads, upload and draw
// calls, the GPU's own work left out). And the heap allocations of those
// frames (aim: none once the lists have grown). The start-up's font caching:
// a frame of the header with the two holders of the character set beside it
// (their three seconds), and the one frame that makes every glyph of the set. The window benchmarks need a
// display: run them under scripts/with-display.sh.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/DesktopDriver.h"
#include "platform/app/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderScene.h"
#include "platform/render/UIBatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIModule.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/FontCaching.h"
#include "scenes/GameInterface.h"
#include "support/CountingAllocator.h"
#include "support/FrameAllocations.h"
#include "ui/shell/ForAutoFontCaching.h"
#include "ui/shell/InGameHeaderUIController.h"

namespace {

using Platform::UIFactory;
using Platform::UIPlace;
using Platform::World;

Platform::Canvas* LaptopCanvas(World& world) {
    Platform::Screen::SetResolution(1280, 720);
    return UIFactory::CreateCanvas(world, "Overlay In Game Canvas", 1,
                                   Vellicor::Scenes::kReferenceResolution, 0.5f);
}

// The run's header as the game scene builds it, its labels as a run writes them.
void BuildHeader(World& world) {
    auto* header = Vellicor::Scenes::BuildInGameHeader(*LaptopCanvas(world)->gameObject());
    header->pauseButton->gameObject()->SetActive(true);
    header->currentScore->text = "128440";
    header->currentCoins->text = "1365";
    header->currentLevel->text = "Lvl 12";
}

// A list of 40 rows in a masked scroll view laid out by a column, each row an
// image with an icon, a label and a button with its label: 200 objects.
void BuildPanel(World& world) {
    Platform::GameObject& canvas = *LaptopCanvas(world)->gameObject();
    Platform::Image* view =
        UIFactory::CreateImage(canvas, "View", UIPlace::At({0.5f, 0.5f}, {0, 0}, {900, 900}),
                               {0.1f, 0.1f, 0.2f, 0.9f}, 40);
    view->gameObject()->AddComponent<Platform::Mask>();
    auto* scroll = view->gameObject()->AddComponent<Platform::ScrollRect>();
    Platform::RectTransform* content = UIFactory::CreateRect(
        *view->gameObject(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40 * 130}});
    auto* column = content->gameObject()->AddComponent<Platform::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = true;
    scroll->content = content;
    for (int i = 0; i < 40; ++i) {
        Platform::Image* row = UIFactory::CreateImage(*content->gameObject(), "Row",
                                                      UIPlace::At({0, 1}, {0, 0}, {0, 120}),
                                                      {0.25f, 0.3f, 0.45f, 1}, 20);
        UIFactory::CreateImage(*row->gameObject(), "Icon",
                               UIPlace::At({0, 0.5f}, {20, 0}, {80, 80}), {1, 0.8f, 0.2f, 1}, 40);
        UIFactory::CreateText(*row->gameObject(), "Label",
                              UIPlace::At({0, 0.5f}, {120, 0}, {420, 80}),
                              "Mission " + std::to_string(i + 1) + " of the day", 40,
                              Platform::TextAnchor::MiddleLeft);
        UIFactory::CreateButton(*row->gameObject(), "Go",
                                UIPlace::At({1, 0.5f}, {-20, 0}, {200, 90}), "GO", 44,
                                {1, 0.58f, 0.12f, 1});
    }
    scroll->SetVerticalNormalizedPosition(0.5f);
}

// `state.range(0)` pieces of track stand in the world beside the interface,
// most of them switched off as a pool keeps them; the layout never meets them.
void AddPieces(World& world, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        Platform::GameObject* piece = world.CreateGameObject("Piece");
        piece->CreateChild("Model");
        piece->SetActive(i % 10 == 0);
    }
}

void Measure(benchmark::State& state, void (*build)(World&)) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    World world;
    AddPieces(world, state.range(0));
    build(world);
    world.Step(3);  // lists grown, caches filled
    Platform::UIModule& ui = Platform::UIModule::For(world);
    state.counters["allocations_per_layout"] = Bench::AllocationsPerFrame(state, [&] { ui.Layout(); });
    state.counters["draw_items"] = static_cast<double>(ui.drawItems().size());
    // A whole frame with the interface in it allocates nothing either.
    const std::size_t before = Bench::AllocationCount();
    world.Step(60);
    state.counters["allocations_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / 60.0;
    Platform::Screen::SetResolution(width, height);
}

void BM_InGameHeaderLayout(benchmark::State& state) {
    Measure(state, BuildHeader);
}
BENCHMARK(BM_InGameHeaderLayout)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_Panel200Layout(benchmark::State& state) {
    Measure(state, BuildPanel);
}
BENCHMARK(BM_Panel200Layout)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The quads of the frame's draw list, laid out in the fonts they are drawn in.
void MeasureQuads(benchmark::State& state, void (*build)(World&)) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    Platform::FontLibrary fonts;
    if (fonts.Load() == 0) {
        state.SkipWithError("no fonts");
        return;
    }
    World world;
    AddPieces(world, state.range(0));
    build(world);
    Platform::UIModule& ui = Platform::UIModule::For(world);
    ui.SetTextMetrics(&fonts);
    world.Step(3);
    Platform::UIBatcher quads;
    quads.Build(ui.drawItems(), &fonts, nullptr);
    state.counters["allocations_per_frame"] = Bench::AllocationsPerFrame(state, [&] {
        ui.Layout();
        quads.Build(ui.drawItems(), &fonts, nullptr);
    });
    state.counters["quads"] = quads.quadCount();
    state.counters["draw_calls"] = static_cast<double>(quads.batches().size());
    ui.SetTextMetrics(nullptr);
    Platform::Screen::SetResolution(width, height);
}

// The interface's whole frame in a 1280x720 window over a cleared view:
// layout, quads, upload and draw calls. The GPU (Mesa's rasteriser on a
// virtual display) finishes each frame outside the timing.
void MeasureWindow(benchmark::State& state, void (*build)(World&)) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    World world;
    Platform::DesktopDriver driver;
    std::string error;
    if (!Platform::DesktopDriver::DisplayProblem().empty() ||
        !driver.Open(world, Platform::DesktopDriver::Options{}, error)) {
        state.SkipWithError("no window: run under scripts/with-display.sh");
        return;
    }
    AddPieces(world, state.range(0));
    build(world);
    Platform::Screen::SetResolution(driver.renderer().width(), driver.renderer().height());
    for (int i = 0; i < 3; ++i)
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);  // lists grown, glyphs made
    Platform::UIModule& ui = Platform::UIModule::For(world);
    Platform::RenderScene& scene = Platform::RenderScene::Of(world);
    state.counters["allocations_per_frame"] = Bench::AllocationsPerFrame(
        state,
        [&] {
            ui.Layout();
            scene.Render();
        },
        [&] {
            state.PauseTiming();
            driver.renderer().WaitForGpu();
            state.ResumeTiming();
        });
    state.counters["draw_calls"] = driver.renderer().lastDrawCalls();
    driver.Close();
    Platform::Screen::SetResolution(width, height);
}

void BM_InGameHeaderQuads(benchmark::State& state) {
    MeasureQuads(state, BuildHeader);
}
BENCHMARK(BM_InGameHeaderQuads)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_Panel200Quads(benchmark::State& state) {
    MeasureQuads(state, BuildPanel);
}
BENCHMARK(BM_Panel200Quads)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The header with the font caching's two holders on its canvas, far outside
// the view, as the start-up leaves them for three seconds.
void BuildHeaderWhileCaching(World& world) {
    BuildHeader(world);
    Platform::GameObject* canvas = world.Find("Overlay In Game Canvas");
    Vellicor::Scenes::BuildFontCaching(world, *canvas)->AutoFontCache();
}

void BM_FontCachingHeaderQuads(benchmark::State& state) {
    MeasureQuads(state, BuildHeaderWhileCaching);
}
BENCHMARK(BM_FontCachingHeaderQuads)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The frame that draws the holders first: every glyph of the set made in both
// fonts (fresh fonts each time; their loading is left out).
void BM_FontCachingFirstDraw(benchmark::State& state) {
    const int width = Platform::Screen::width(), height = Platform::Screen::height();
    World world;
    AddPieces(world, state.range(0));
    BuildHeaderWhileCaching(world);
    world.Step(3);
    Platform::UIModule& ui = Platform::UIModule::For(world);
    Platform::UIBatcher quads;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Platform::FontLibrary fonts;
        if (fonts.Load() == 0) {
            state.SkipWithError("no fonts");
            break;
        }
        state.ResumeTiming();
        quads.Build(ui.drawItems(), &fonts, nullptr);
        made = fonts.rasterisedCount();
    }
    state.counters["glyphs_made"] = made;
    Platform::Screen::SetResolution(width, height);
}
BENCHMARK(BM_FontCachingFirstDraw)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same frame with no interface: what the window costs on its own.
void BM_EmptyWindowDraw(benchmark::State& state) {
    MeasureWindow(state, [](World&) {});
}
BENCHMARK(BM_EmptyWindowDraw)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_InGameHeaderWindowDraw(benchmark::State& state) {
    MeasureWindow(state, BuildHeader);
}
BENCHMARK(BM_InGameHeaderWindowDraw)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_Panel200WindowDraw(benchmark::State& state) {
    MeasureWindow(state, BuildPanel);
}
BENCHMARK(BM_Panel200WindowDraw)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
