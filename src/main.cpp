#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "flow/ScoreManager.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/InputScriptSource.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/SceneManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/GameContent.h"
#include "scenes/SceneList.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"
#include "track/Poolable.h"
#include "track/Segment.h"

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

// How far a run got: the levels the track started placing, in order, the
// furthest the runner went along the track (floating-origin shifts included)
// and the highest level on whose segments it stood.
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
        const Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance;
        if (stats == nullptr)
            return;
        const float z = stats->thisTransform->position().z;
        furthest_ = std::max(
            furthest_, z + static_cast<float>(stats->repositionCount) * stats->repositionLimit);
        if (spawner != nullptr)
            reached_ = std::max(reached_, LevelUnder(*spawner, z));
    }
    std::string Levels() const { return levels_.empty() ? "none" : levels_; }
    float furthest() const { return furthest_; }
    int reachedLevel() const { return reached_; }

  private:
    static int LevelUnder(const Vellicor::ChunkSpawner& spawner, float z) {
        for (const auto& level : spawner.spawnedLevelDatas) {
            for (const Vellicor::Poolable* piece : level->segments) {
                const auto* segment = piece->GetComponent<Vellicor::Segment>();
                if (segment != nullptr && segment->enter != nullptr && segment->exit != nullptr &&
                    segment->enter->position().z <= z && z < segment->exit->position().z) {
                    return level->levelMap->levelNo;
                }
            }
        }
        return 0;
    }

    std::shared_ptr<const Vellicor::SpawnedLevelData> lastLevel_;
    std::string levels_;
    float furthest_ = 0;
    int reached_ = 0;
};

// The game starts in the first scene of its build list, the splash.
void LoadTheFirstScene(Platform::World& world) {
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(0);
}

// The run's score as it stands, and the best one saved.
std::string Scores() {
    const int score = Vellicor::ScoreManager::instance != nullptr
                          ? Vellicor::ScoreManager::instance->currentScore
                          : 0;
    const int best = Vellicor::GameDataManager::instance != nullptr
                         ? Vellicor::GameDataManager::instance->gameData.score.highestScore
                         : 0;
    return "score " + std::to_string(score) + ", best score " + std::to_string(best);
}

// Says which presses of the script never found their button.
void ReportPendingPresses(const Platform::InputScriptSource& source) {
    for (const Platform::InputScript::Action* press : source.PendingPresses()) {
        std::fprintf(stderr,
                     "vellicor: input script line %d: no button \"%s\" could be pressed from "
                     "frame %lld on\n",
                     press->line, press->button.c_str(), static_cast<long long>(press->frame));
    }
}

// Runs the game without a window, playing the input script when there is one,
// and says which states it went through, how far the run got and its score.
// The track's clock reseeds follow the seed, so a headless run repeats exactly.
int RunHeadless(const Platform::LaunchOptions& options,
                const std::optional<Platform::InputScript>& script) {
    // Refused content has been named already; there is nothing to play.
    if (!Vellicor::Scenes::GameContent::refusal().empty())
        return 1;
    Platform::HeadlessDriver::SeedRandom(options.seed);
    Platform::World world;
    std::optional<Platform::InputScriptSource> input;
    if (script)
        input.emplace(world, *script);
    Platform::Input::Attach(world, input ? &*input : nullptr);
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
        "runner reached %.1f in level %d, %s\n",
        Platform::Application::version().c_str(), static_cast<long long>(frames), world.time(),
        options.seed, states.Joined().c_str(), progress.Levels().c_str(),
        static_cast<double>(progress.furthest()), progress.reachedLevel(), Scores().c_str());
    if (input)
        ReportPendingPresses(*input);
    Platform::Input::Detach(world);
    return 0;
}

// Plays the game in a window until it closes (or for the frames asked); with
// refused content the splash says so instead of loading, and the run ends
// with status 1. Returns nothing when no window could be opened, having said why.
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
    return allWritten && Vellicor::Scenes::GameContent::refusal().empty() ? 0 : 1;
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
    std::optional<Platform::InputScript> script;
    if (!options->inputFile.empty()) {
        script = Platform::InputScript::Load(options->inputFile, error);
        if (!script) {
            std::fprintf(stderr, "vellicor: input script refused: %s\n", error.c_str());
            return 2;
        }
    }
    // Content the game cannot use is refused before anything of the game runs.
    if (!options->assetsDir.empty())
        Platform::Resources::SetRoot(options->assetsDir);
    if (!Vellicor::Scenes::GameContent::CheckAtStart().empty()) {
        std::fprintf(stderr, "vellicor: the game's content cannot be loaded: %s\n",
                     Vellicor::Scenes::GameContent::refusal().c_str());
        if (options->headless)
            return 1;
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
    if (!options->headless && script) {
        std::fprintf(stderr, "vellicor: an input script plays headless: running headless\n");
    } else if (!options->headless) {
        const std::string problem = Platform::DesktopDriver::DisplayProblem();
        if (problem.empty())
            status = RunWindowed(*options);
        else
            std::fprintf(stderr, "vellicor: %s: running headless\n", problem.c_str());
    }
    if (!status) {
        if (!options->screenshots.empty())
            std::fprintf(stderr, "vellicor: screenshots need a window; none written\n");
        status = RunHeadless(*options, script);
    }
    Platform::AnalyticsSink::SetCurrent(nullptr);
    return *status;
}
