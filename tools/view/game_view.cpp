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
#include <vector>

#include "flow/GameManager.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderScene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/ui/Button.h"
#include "probe/FrameCost.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/SceneList.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"
#include "track/Coin.h"
#include "track/MovingObstacleV2.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/Segment.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace {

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

Vellicor::GameStateName Current() {
    const Vellicor::GameManager* m = Vellicor::GameManager::instance;
    return m != nullptr && m->currentState != nullptr ? m->currentState->stateName
                                                      : GameStateName::Unset;
}

bool Running() {
    const GameStateName s = Current();
    return s == GameStateName::GameRunning || s == GameStateName::GameTutorial;
}

// Set while the continue panel itself is the sight.
bool gLeaveDeaths = false;

// A death goes on once the continue panel shows: its gems button is pressed,
// or the video one once the gems are spent, as a player would.
void ContinueAfterDeath() {
    Vellicor::GameManager* m = Vellicor::GameManager::instance;
    if (gLeaveDeaths || m == nullptr || Current() != GameStateName::GameDying ||
        !m->isDyingPanelActive || m->currentState->hasCompleted)
        return;
    const Vellicor::GameOverUIWaitTimer* panel = Vellicor::UIManager::instance->gameOverUIWaitTimer;
    for (Platform::Button* button : {panel->continueWithGemButton, panel->continueWithAdButton}) {
        if (button->gameObject()->activeInHierarchy() && button->IsInteractable()) {
            button->Click();
            return;
        }
    }
}

float RunnerZ() {
    return Vellicor::PlayerStatsManager::instance->thisTransform->position().z;
}

// A stairway in view: a ramp up a little ahead of the runner, or the runner
// partway down one, with the floor below in sight.
bool StairwayInView() {
    const float z = RunnerZ();
    const auto* spawner = Vellicor::ChunkSpawnManager_V4::instance->chunkSpawner;
    for (const auto& level : spawner->spawnedLevelDatas) {
        for (const Vellicor::Poolable* piece : level->segments) {
            const std::string& name = piece->gameObject()->name();
            const float ahead = piece->transform()->position().z - z;
            if (name.starts_with("Ascending") && ahead > 6.0f && ahead < 14.0f)
                return true;
            if (name.starts_with("Descending") && ahead > -16.0f && ahead < -10.0f)
                return true;
        }
    }
    return false;
}

// A garage car on its way toward the runner, well in front of it.
bool CarInView(Platform::World& world) {
    const float z = RunnerZ();
    for (const Vellicor::MovingObstacleV2* car :
         world.FindObjectsOfType<Vellicor::MovingObstacleV2>()) {
        const Platform::Transform* body =
            car->movingObject != nullptr ? car->movingObject : car->transform();
        const float ahead = body->position().z - z;
        if (car->isMoving && ahead > 8.0f && ahead < 22.0f)
            return true;
    }
    return false;
}

// The boss, when it chases close behind, stands between the camera and the
// runner; a picture waits until it has dropped back or gone.
bool ViewIsClear() {
    const auto* boss = Vellicor::AIMovementController::instance;
    return boss == nullptr || !boss->gameObject()->activeInHierarchy() ||
           boss->transform()->position().z < RunnerZ() - 6.0f;
}

// Coins of another lane on their way to the runner, pulled in by the magnet.
int CoinsPulled(Platform::World& world) {
    const Platform::Vector3 runner =
        Vellicor::PlayerStatsManager::instance->thisTransform->position();
    int pulled = 0;
    for (const Vellicor::Coin* coin : world.FindObjectsOfType<Vellicor::Coin>()) {
        const Platform::Vector3 at = coin->transform()->position();
        if (coin->magnetTrigger && at.z > runner.z + 1.0f && std::abs(at.x - runner.x) > 1.0f)
            ++pulled;
    }
    return pulled;
}

// Switches a power-up on as its pick-up (or, for the board, the double tap) would.
void SwitchOn(const std::string& sight) {
    Vellicor::PlayerMovementController& mover = *Vellicor::PlayerMovementController::instance;
    if (sight == "hoverboard")
        mover.OnDoubleTap();
    else if (sight == "magnet")
        mover.EnableMagnet();
    else if (sight == "2x")
        mover.EnableScoreMultiplier();
}

// Steps fixed frames until `done`, at most `limit`; false when it never held.
bool StepUntil(Platform::DesktopDriver& driver, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        ContinueAfterDeath();
    }
    return done();
}

// Parks `count` more idle pieces in the pool: coins, the most plentiful kind.
void GrowPool(int count) {
    Vellicor::PoolManager& pool = *Vellicor::PoolManager::instance;
    std::vector<Vellicor::Poolable*> taken;
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (Vellicor::Poolable* p =
                pool.GetObject(Vellicor::ObjectType::Coin, Vellicor::ObjectName::Coin))
            taken.push_back(p);
    }
    for (Vellicor::Poolable* p : taken)
        pool.SendToPool(p);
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
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(0);  // the splash, as the game starts

    // The save is read once the managers are on; the first plan reads it once
    // the pool is filled.
    if (!StepUntil(
            driver, [] { return Current() == GameStateName::ApplicationStart; }, 900)) {
        std::fprintf(stderr, "game_view: the game never started\n");
        return 1;
    }
    Vellicor::LevelData& saved = Vellicor::GameDataManager::instance->gameData.levelData;
    if (o.level > 0) {
        saved.currentLevel = o.level;
        saved.triggerTutorial = false;
    }
    if (environment)
        saved.lastEnvironment = *environment;
    // The header and the level bar read the save as it was.
    if (Vellicor::InGameHeaderUIController* header = Vellicor::InGameHeaderUIController::instance)
        header->RefreshInGameHeaderUI();
    if (Vellicor::LevelProgressionStatus* bar = Vellicor::LevelProgressionStatus::instance)
        bar->AssignLevelUIData(saved.currentLevel);
    if (!StepUntil(
            driver, [] { return Current() == GameStateName::GamePreparation; }, 1500)) {
        std::fprintf(stderr, "game_view: the track never stood\n");
        return 1;
    }
    if (o.extraPieces > 0)
        GrowPool(o.extraPieces);
    Vellicor::UIManager::instance->playButton->Click();
    if (!StepUntil(driver, Running, 900)) {
        std::fprintf(stderr, "game_view: the run never began\n");
        return 1;
    }

    const std::int64_t begun = world.frameCount();
    std::function<bool()> sight = [&] { return world.frameCount() - begun >= o.after; };
    const bool waitForClear =
        o.sight == "stairway" || o.sight == "car" || o.sight == "hoverboard" || o.sight == "magnet";
    if (o.sight == "hoverboard" || o.sight == "magnet" || o.sight == "2x") {
        std::int64_t on = -1;
        sight = [&, on]() mutable {
            const std::int64_t now = world.frameCount() - begun;
            if (on < 0 && now >= o.after) {
                SwitchOn(o.sight);
                on = now;
            }
            if (on < 0)
                return false;
            if (o.sight == "hoverboard")  // the mount is over
                return Vellicor::PlayerStatsManager::instance->isHovering && now - on >= 40;
            if (o.sight == "magnet") {
                // Another magnet, as a run meets them, until a coin line comes.
                if (!Vellicor::PlayerStatsManager::instance->isMagneting)
                    SwitchOn(o.sight);
                return CoinsPulled(world) >= 3;
            }
            return now - on >= 18;  // the label at its largest
        };
    } else if (o.sight == "stairway")
        sight = StairwayInView;
    else if (o.sight == "car")
        sight = [&] { return CarInView(world); };
    int panelFrames = 0;
    if (o.sight == "continue") {
        gLeaveDeaths = true;
        sight = [&] {
            const Vellicor::GameManager* m = Vellicor::GameManager::instance;
            panelFrames = Current() == GameStateName::GameDying && m->isDyingPanelActive
                              ? panelFrames + 1
                              : 0;
            return panelFrames > 30;
        };
    }
    if (!StepUntil(
            driver, [&] { return sight() && (!waitForClear || ViewIsClear()); }, 60 * 120)) {
        std::fprintf(stderr, "game_view: no %s came into view in two minutes of the run\n",
                     o.sight.c_str());
        return 1;
    }
    if (!o.screenshot.empty()) {
        driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    }
    const auto* spawned =
        Vellicor::ChunkSpawnManager_V4::instance->chunkSpawner->currentSpawnedLevelData.get();
    std::printf("game_view: level %d, %s, runner at %.1f, frame %lld, %s\n",
                spawned != nullptr ? spawned->levelMap->levelNo : 0,
                std::string(Platform::NameOf(saved.lastEnvironment)).c_str(),
                static_cast<double>(RunnerZ()), static_cast<long long>(world.frameCount()),
                std::string(Platform::NameOf(Current())).c_str());

    if (o.measure > 0) {
        const std::size_t pieces = world.FindObjectsOfType<Vellicor::Poolable>(true).size();
        Platform::RenderScene& render = Platform::RenderScene::Of(world);
        Platform::Application::SetTargetFrameRate(60);
        Platform::Application::SetVSyncCount(1);
        driver.Run(30, ContinueAfterDeath);  // into the wall clock's rhythm first
        double drawn = 0, joined = 0;
        const Probe::FrameCost cost = Probe::MeasureFrames(driver, render, o.measure, [&] {
            ContinueAfterDeath();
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
