// The game in a window, started at a chosen level and environment, stepped
// with the fixed frame time until a sight is in view, then pictured and, when
// asked, measured in real-time frames:
//   game_view [--level N] [--environment NAME]
//             [--sight run|stairway|car|continue|hoverboard|magnet|2x]
//             [--after FRAMES] [--screenshot FILE] [--measure FRAMES]
//             [--extra-pieces N] [--size WxH] [--data-dir DIR]
// The save starts fresh (level 1, the tutorial) unless a level is given; a
// level with an environment plans that environment's floor from the first
// plan on, behind the opening stage and, from another floor, a stairway. The
// run is started by pressing play and runs untouched: a death is continued
// by the continue panel's buttons once it shows. Sights: "run" (the run
// `--after` frames in), "stairway" (a stairway's ramp in view), "car" (a
// garage car on its way toward the runner), the last two once the boss has
// dropped back out of the view, and "continue" (the continue panel half a
// second after it shows, the first death left standing), and three power-ups, each switched on
// `--after` frames into the run as its pick-up would: "hoverboard" (the ride by a double tap,
// once the board is mounted, with the HUD's item row), "magnet" (once it pulls in three coins or
// more of another lane at once; switched on again whenever it ends) and "2x" (the header's doubled
// multiplier mid-pulse). --measure then runs that many frames on the wall clock at the game's 60
// fps with vertical sync and prints frames per second, the main thread's CPU time per frame (the
// game's own: its logic, the render lists and the GL calls), the whole process's (Mesa's rasteriser
// threads included) and the draw calls per frame. --extra-pieces parks that many more idle pieces
// in the pool first, for a pool of a given size.

#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/RunReadout.h"
#include "devtools/RunSetup.h"
#include "devtools/ScreenReadout.h"
#include "devtools/TrackReadout.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderScene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "probe/FrameCost.h"

namespace {

using DevTools::RunReadout;
using Vellicor::GameStateName;

bool Number(std::string_view text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && out >= 0;
}

struct Options {
    int level = 0;  // 0: the fresh save's
    std::string environment;
    std::string sight = "run";
    int after = 90;
    std::string screenshot;
    int measure = 0;
    int extraPieces = 0;
    int width = 1280, height = 720;
    std::string dataDir;
};

const char* kUsage =
    "usage: game_view [--level N] [--environment NAME] "
    "[--sight run|stairway|car|continue|hoverboard|magnet|2x] "
    "[--after FRAMES] [--screenshot FILE] [--measure FRAMES] [--extra-pieces N] [--size WxH] "
    "[--data-dir DIR]\n";

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!hasValue)
            return false;
        const std::string_view value = argv[++i];
        if (arg == "--level") {
            if (!Number(value, o.level))
                return false;
        } else if (arg == "--environment") {
            o.environment = value;
        } else if (arg == "--sight") {
            o.sight = value;
            if (o.sight != "run" && o.sight != "stairway" && o.sight != "car" &&
                o.sight != "continue" && o.sight != "hoverboard" && o.sight != "magnet" &&
                o.sight != "2x")
                return false;
        } else if (arg == "--after") {
            if (!Number(value, o.after))
                return false;
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--measure") {
            if (!Number(value, o.measure))
                return false;
        } else if (arg == "--extra-pieces") {
            if (!Number(value, o.extraPieces))
                return false;
        } else if (arg == "--data-dir") {
            if (value.empty())
                return false;
            o.dataDir = value;
        } else if (arg == "--size") {
            const std::size_t x = value.find('x');
            if (x == std::string_view::npos || !Number(value.substr(0, x), o.width) ||
                !Number(value.substr(x + 1), o.height) || o.width == 0 || o.height == 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool Running() {
    const GameStateName s = RunReadout::State();
    return s == GameStateName::GameRunning || s == GameStateName::GameTutorial;
}

// Set while the continue panel itself is the sight.
bool gLeaveDeaths = false;

// A death goes on once the continue panel shows: its gems button is pressed,
// or the video one once the gems are spent, as a player would.
void ContinueAfterDeath(Platform::World& world) {
    if (gLeaveDeaths || !RunReadout::ContinueOffered())
        return;
    DevTools::ScreenReadout screens(world);
    if (!screens.Click("Continue With Gems"))
        screens.Click("Continue With Ad");
}

float RunnerZ() {
    return RunReadout::Runner().position.z;
}

// A stairway in view: a ramp up a little ahead of the runner, or the runner
// partway down one, with the floor below in sight.
bool StairwayInView(DevTools::TrackReadout& track) {
    const float z = RunnerZ();
    for (const DevTools::SegmentReading& segment : track.Segments()) {
        const float ahead = segment.z - z;
        if (segment.name.starts_with("Ascending") && ahead > 6.0f && ahead < 14.0f)
            return true;
        if (segment.name.starts_with("Descending") && ahead > -16.0f && ahead < -10.0f)
            return true;
    }
    return false;
}

// A garage car on its way toward the runner, well in front of it.
bool CarInView(Platform::World& world) {
    const float z = RunnerZ();
    for (const DevTools::MoverReading& car : DevTools::TrackReadout::Movers(world)) {
        const float ahead = car.z - z;
        if (car.moving && ahead > 8.0f && ahead < 22.0f)
            return true;
    }
    return false;
}

// The boss, when it chases close behind, stands between the camera and the
// runner; a picture waits until it has dropped back or gone.
bool ViewIsClear() {
    const std::optional<float> boss = RunReadout::BossZ();
    return !boss || *boss < RunnerZ() - 6.0f;
}

// Steps fixed frames until `done`, at most `limit`; false when it never held.
bool StepUntil(Platform::World& world, Platform::DesktopDriver& driver,
               const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        ContinueAfterDeath(world);
    }
    return done();
}

}  // namespace

int main(int argc, char** argv) {
    Platform::File::IgnoreFileSizeSignal();
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::optional<Vellicor::Environment> environment;
    if (!o.environment.empty()) {
        environment = Platform::ValueOf<Vellicor::Environment>(o.environment);
        if (!environment) {
            std::fprintf(stderr, "game_view: no environment \"%s\"\n", o.environment.c_str());
            return 2;
        }
    }
    const std::string problem = Platform::DesktopDriver::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "game_view: %s (run it under xvfb-run)\n", problem.c_str());
        return 1;
    }
    // A fresh save of its own unless told where one is.
    if (o.dataDir.empty()) {
        char folder[] = "/tmp/vellicor-view-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            std::perror("game_view: mkdtemp");
            return 1;
        }
        o.dataDir = folder;
    }
    Platform::DataFolder::SetPath(o.dataDir);
    std::string busy;
    if (!Platform::DataFolder::EnsureExists())
        return 1;
    if (!Platform::DataFolder::Lock(&busy)) {
        std::fprintf(stderr, "game_view: %s\n", busy.c_str());
        return 1;
    }
    // The track's reseeds follow the clock: a fixed one lays the same track, so
    // that a picture can be taken again.
    Platform::Clock::SetFixed(
        Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));

    Platform::World world;
    Platform::DesktopDriver driver;
    Platform::DesktopDriver::Options window;
    window.width = o.width;
    window.height = o.height;
    window.title = "Vellicor view";
    std::string error;
    if (!driver.Open(world, window, error)) {
        std::fprintf(stderr, "game_view: %s\n", error.c_str());
        return 1;
    }
    DevTools::RunSetup::LoadTheGame(world);  // the splash, as the game starts

    // A fresh save's first launch asks for consent: accepted as a player would.
    driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    if (DevTools::RunSetup::ConsentNoticeShown(world) &&
        !DevTools::ScreenReadout(world).Press("Accept Button")) {
        std::fprintf(stderr, "game_view: the consent notice's Accept button could not be pressed\n");
        return 1;
    }

    // The save is read once the managers are on; the first plan reads it once
    // the pool is filled.
    if (!StepUntil(
            world, driver, [] { return RunReadout::State() == GameStateName::ApplicationStart; },
            900) ||
        !DevTools::RunSetup::MoveSaveTo(o.level, environment)) {
        std::fprintf(stderr, "game_view: the game never started\n");
        return 1;
    }
    if (!StepUntil(
            world, driver, [] { return RunReadout::State() == GameStateName::GamePreparation; },
            1500)) {
        std::fprintf(stderr, "game_view: the track never stood\n");
        return 1;
    }
    if (o.extraPieces > 0)
        DevTools::RunSetup::GrowPool(o.extraPieces);
    if (!DevTools::ScreenReadout(world).Click("Start Run Button")) {
        std::fprintf(stderr, "game_view: no play button could be pressed\n");
        return 1;
    }
    if (!StepUntil(world, driver, Running, 900)) {
        std::fprintf(stderr, "game_view: the run never began\n");
        return 1;
    }

    const std::int64_t begun = world.frameCount();
    std::function<bool()> sight = [&] { return world.frameCount() - begun >= o.after; };
    const bool waitForClear =
        o.sight == "stairway" || o.sight == "car" || o.sight == "hoverboard" || o.sight == "magnet";
    DevTools::TrackReadout track;
    if (o.sight == "hoverboard" || o.sight == "magnet" || o.sight == "2x") {
        std::int64_t on = -1;
        sight = [&, on]() mutable {
            const std::int64_t now = world.frameCount() - begun;
            if (on < 0 && now >= o.after) {
                DevTools::RunSetup::SwitchOn(o.sight);
                on = now;
            }
            if (on < 0)
                return false;
            if (o.sight == "hoverboard")  // the mount is over
                return RunReadout::Runner().hovering && now - on >= 40;
            if (o.sight == "magnet") {
                // Another magnet, as a run meets them, until a coin line comes.
                if (!RunReadout::Runner().magneting)
                    DevTools::RunSetup::SwitchOn(o.sight);
                return RunReadout::CoinsPulledIn(world) >= 3;
            }
            return now - on >= 18;  // the label at its largest
        };
    } else if (o.sight == "stairway")
        sight = [&] { return StairwayInView(track); };
    else if (o.sight == "car")
        sight = [&] { return CarInView(world); };
    int panelFrames = 0;
    if (o.sight == "continue") {
        gLeaveDeaths = true;
        sight = [&] {
            panelFrames = RunReadout::ContinuePanelShown() ? panelFrames + 1 : 0;
            return panelFrames > 30;
        };
    }
    if (!StepUntil(
            world, driver, [&] { return sight() && (!waitForClear || ViewIsClear()); },
            60 * 120)) {
        std::fprintf(stderr, "game_view: no %s came into view in two minutes of the run\n",
                     o.sight.c_str());
        return 1;
    }
    if (!o.screenshot.empty()) {
        driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    }
    std::printf("game_view: level %d, %s, runner at %.1f, frame %lld, %s\n",
                track.LevelPlacedLast(), std::string(RunReadout::SavedEnvironment()).c_str(),
                static_cast<double>(RunnerZ()), static_cast<long long>(world.frameCount()),
                std::string(Platform::NameOf(RunReadout::State())).c_str());

    if (o.measure > 0) {
        const std::size_t pieces = DevTools::TrackReadout::PiecesMade(world);
        Platform::RenderScene& render = Platform::RenderScene::Of(world);
        Platform::Application::SetTargetFrameRate(60);
        Platform::Application::SetVSyncCount(1);
        driver.Run(30, [&] { ContinueAfterDeath(world); });  // into the wall clock's rhythm first
        double drawn = 0, joined = 0;
        const Probe::FrameCost cost = Probe::MeasureFrames(driver, render, o.measure, [&] {
            ContinueAfterDeath(world);
            drawn += render.frame().visibleRenderers;
            joined += static_cast<double>(render.rendererCount());
        });
        std::printf(
            "game_view: %dx%d, 60 fps with vertical sync, %zu pieces made (pool and track), "
            "%.0f renderers on (%.0f drawn), %lld frames in %.2f s\n",
            o.width, o.height, pieces, cost.perFrame(joined), cost.perFrame(drawn),
            static_cast<long long>(cost.frames), cost.wallSeconds);
        Probe::PrintFrameCost(cost);
    }
    driver.Close();
    return 0;
}
