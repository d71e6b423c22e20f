#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/SceneManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/SceneList.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"

namespace {

// The game states a run went through, in order, for its closing line. The run
// controller exists once the splash scene has handed over to the game scene.
class StateLog {
  public:
    void AfterFrame() {
        const Vellicor::GameManager* manager = Vellicor::GameManager::instance;
        const Vellicor::GameState* now = manager != nullptr ? manager->currentState : nullptr;
        if (now != last_ && now != nullptr) {
            entered_.emplace_back(Platform::NameOf(now->stateName));
            last_ = now;
        }
    }
    std::string Joined() const {
        std::string states;
        for (const std::string& s : entered_)
            states += (states.empty() ? "" : " > ") + s;
        return states.empty() ? "none" : states;
    }

  private:
    std::vector<std::string> entered_;
    const Vellicor::GameState* last_ = nullptr;
};

// How far a run got: the levels the track started placing, in order, and the
// furthest the runner went along the track (floating-origin shifts included).
class RunProgress {
  public:
    void AfterFrame() {
        const Vellicor::ChunkSpawnManager_V4* track = Vellicor::ChunkSpawnManager_V4::instance;
        const Vellicor::ChunkSpawner* spawner = track != nullptr ? track->chunkSpawner : nullptr;
        if (spawner != nullptr && spawner->currentSpawnedLevelData != lastLevel_ &&
            spawner->currentSpawnedLevelData != nullptr) {
            lastLevel_ = spawner->currentSpawnedLevelData;
            levels_ += (levels_.empty() ? "" : " ") + std::to_string(lastLevel_->levelMap->levelNo);
        }
        if (const Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance) {
            const float along = stats->thisTransform->position().z +
                                static_cast<float>(stats->repositionCount) * stats->repositionLimit;
            furthest_ = std::max(furthest_, along);
        }
    }
    std::string Levels() const { return levels_.empty() ? "none" : levels_; }
    float furthest() const { return furthest_; }

  private:
    std::shared_ptr<const Vellicor::SpawnedLevelData> lastLevel_;
    std::string levels_;
    float furthest_ = 0;
};

// The game starts in the first scene of its build list, the splash.
void LoadTheFirstScene(Platform::World& world) {
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(0);
}

// Runs the game without a window and says which states it went through and
// how far the run got. The track's clock reseeds follow the seed, so a
// headless run repeats exactly.
int RunHeadless(const Platform::LaunchOptions& options) {
    Platform::HeadlessDriver::SeedRandom(options.seed);
    Platform::World world;
    Platform::Input::Attach(world, nullptr);
    Platform::NullRenderer nothing;
    Platform::RenderScene::Of(world).SetRenderer(&nothing);
    LoadTheFirstScene(world);

    StateLog states;
    RunProgress progress;
    const std::int64_t frames = Platform::HeadlessDriver::Run(world, options.frames, [&] {
        states.AfterFrame();
        progress.AfterFrame();
    });
    std::printf(
        "vellicor %s: headless, %lld frames (%.2f s), seed %d, states: %s, levels started: %s, "
        "runner reached %.1f\n",
        Platform::Application::version().c_str(), static_cast<long long>(frames), world.time(),
        options.seed, states.Joined().c_str(), progress.Levels().c_str(),
        static_cast<double>(progress.furthest()));
    return 0;
}

// Plays the game in a window until it closes (or for the frames asked).
// Returns nothing when no window could be opened, having said why.
std::optional<int> RunWindowed(const Platform::LaunchOptions& options) {
    Platform::World world;
    Platform::DesktopDriver driver;
    const Platform::DesktopDriver::Options window;
    std::string error;
    if (!driver.Open(world, window, error)) {
        std::fprintf(stderr, "vellicor: cannot open a window: %s; running headless\n",
                     error.c_str());
        return std::nullopt;
    }
    std::printf("vellicor %s: playing in a %dx%d window (F11: full screen)\n",
                Platform::Application::version().c_str(), window.width, window.height);
    std::fflush(stdout);
    for (const auto& shot : options.screenshots)
        driver.ScreenshotAt(shot.frame, shot.file);
    LoadTheFirstScene(world);

    StateLog states;
    const std::int64_t frames =
        driver.Run(options.framesGiven ? options.frames : -1, [&] { states.AfterFrame(); });
    std::printf(
        "vellicor %s: window, %lld frames (%.2f s), seed %d, %d screenshot(s), states: %s\n",
        Platform::Application::version().c_str(), static_cast<long long>(frames), world.time(),
        options.seed, driver.screenshotsWritten(), states.Joined().c_str());
    driver.Close();
    const bool allWritten =
        driver.screenshotsWritten() == static_cast<int>(options.screenshots.size());
    return allWritten ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = Platform::LaunchOptions::Parse(argc - 1, argv + 1, error);
    if (!options) {
        std::fprintf(stderr, "vellicor: %s\n%s", error.c_str(), Platform::LaunchOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Platform::LaunchOptions::Usage(), stdout);
        return 0;
    }
    if (!options->dataDir.empty())
        Platform::DataFolder::SetPath(options->dataDir);
    if (!Platform::DataFolder::EnsureExists())
        return 1;
    if (!options->deviceModel.empty())
        Platform::Device::SetModel(options->deviceModel);
    Platform::Random::InitState(options->seed);

    Platform::JsonLinesAnalyticsSink analytics(Platform::DataFolder::Path());
    Platform::AnalyticsSink::SetCurrent(&analytics);
    std::optional<int> status;
    if (!options->headless) {
        const std::string problem = Platform::DesktopDriver::DisplayProblem();
        if (problem.empty())
            status = RunWindowed(*options);
        else
            std::fprintf(stderr, "vellicor: %s: running headless\n", problem.c_str());
    }
    if (!status) {
        if (!options->screenshots.empty())
            std::fprintf(stderr, "vellicor: screenshots need a window; none written\n");
        status = RunHeadless(*options);
    }
    Platform::AnalyticsSink::SetCurrent(nullptr);
    return *status;
}
