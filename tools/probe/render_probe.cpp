// Measures the desktop renderer on the probe scene in a real window:
//   render_probe [--renderers N] [--frames N] [--size WxH] [--uncapped]
//                [--screenshot FILE] [--runner-model]
// Prints frames per second, the main thread's CPU time per frame (the game's
// own: its logic, the render lists and the GL calls), the whole process's CPU
// time per frame (the software rasteriser's threads included) and the draw
// calls per frame. By default the frame rate is held at 60 with vertical sync,
// as the game asks; --uncapped runs as fast as it can. --runner-model draws the
// runner's own model in place of the plain capsule.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "probe/FrameCost.h"
#include "probe/ProbeScene.h"

namespace {

bool Number(std::string_view text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int renderers = 2000, frames = 600, width = 1280, height = 720;
    bool uncapped = false;
    bool runnerModel = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--renderers" && hasValue && Number(argv[i + 1], renderers)) {
            ++i;
        } else if (arg == "--frames" && hasValue && Number(argv[i + 1], frames)) {
            ++i;
        } else if (arg == "--size" && hasValue) {
            const std::string_view size = argv[++i];
            const std::size_t x = size.find('x');
            if (x == std::string_view::npos || !Number(size.substr(0, x), width) ||
                !Number(size.substr(x + 1), height)) {
                std::fprintf(stderr, "render_probe: --size wants WxH\n");
                return 2;
            }
        } else if (arg == "--uncapped") {
            uncapped = true;
        } else if (arg == "--runner-model") {
            runnerModel = true;
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: render_probe [--renderers N] [--frames N] [--size WxH] "
                         "[--uncapped] [--screenshot FILE] [--runner-model]\n");
            return 2;
        }
    }

    const std::string problem = Platform::DesktopDriver::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "render_probe: %s (run it under xvfb-run)\n", problem.c_str());
        return 1;
    }
    Platform::Application::SetTargetFrameRate(uncapped ? -1 : 60);
    Platform::Application::SetVSyncCount(uncapped ? 0 : 1);

    Platform::World world;
    Platform::DesktopDriver driver;
    Platform::DesktopDriver::Options options;
    options.width = width;
    options.height = height;
    options.title = "Vellicor render probe";
    std::string error;
    if (!driver.Open(world, options, error)) {
        std::fprintf(stderr, "render_probe: %s\n", error.c_str());
        return 1;
    }
    const Probe::ProbeScene scene = Probe::BuildProbeScene(renderers);
    if (runnerModel) {
        Platform::MeshRenderer& body = *scene.runnerRenderer;
        body.model = "Runner";
        body.center = Platform::Vector3::zero;
        body.size = Platform::Vector3::one;
        body.color = Platform::Color::white;
        scene.runner->AddComponent<Platform::MeshRenderer>()->model = "Runner Shoes";
    }
    Platform::RenderScene& render = Platform::RenderScene::Of(world);

    // A few frames first, so that shaders, meshes and buffers are made
    // outside the measurement.
    const int warmUp = 30;
    driver.Run(warmUp);
    if (!screenshot.empty())
        driver.ScreenshotAt(world.frameCount() + 1, screenshot);

    const Probe::FrameCost cost = Probe::MeasureFrames(driver, render, frames);
    std::printf(
        "render_probe: %dx%d, %s, %d renderers (%u drawn, %u culled), %lld frames in %.2f s\n",
        width, height, uncapped ? "uncapped" : "60 fps with vertical sync", scene.renderers,
        render.frame().visibleRenderers, render.frame().culledRenderers,
        static_cast<long long>(cost.frames), cost.wallSeconds);
    Probe::PrintFrameCost(cost);
    driver.Close();
    return 0;
}
