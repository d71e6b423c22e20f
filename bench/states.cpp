// The run states' interface in the game scene, with 2,000 and 20,000 pieces
// standing idle beside it: a frame while the continue panel counts down after
// a death, a frame of the pause with its panel up, and the ads' frames: the
// continue panel's rewarded video playing over it, and a run from level 5 on
// with its banner (against the same run without).
#include <benchmark/benchmark.h>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdMediationService.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/SceneList.h"
#include "support/FrameAllocations.h"
#include "support/ScratchFolder.h"
#include "track/PoolManager.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/UIManager.h"

namespace {

using Platform::World;
using S = Vellicor::GameStateName;

struct Piece : Platform::Component {
    void Update() override {}
};

bool PoolReady() {
    return Vellicor::PoolManager::instance != nullptr &&
           Vellicor::PoolManager::instance->isPoolReady;
}

// The game scene in a run, with `pieces` standing idle, the log quiet but for
// errors (the splash's absence is one).
class RunScene {
  public:
    explicit RunScene(int pieces, int level = 0) : level_(Platform::Log::minimumLevel()) {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
        Platform::AdMediationService::Reset();
        Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
        Vellicor::Scenes::AddScenesToBuild(scenes);
        scenes.Load(Vellicor::Scenes::kGameSceneName);
        world.Step(16);
        for (int i = 0; i < pieces; ++i) {
            Platform::GameObject* piece = world.CreateGameObject("piece");
            piece->SetActive(false);
            piece->AddComponent<Piece>();
        }
        world.Step(2);
        // The pool fills one kind a frame and the first stretch of track is
        // laid a segment a frame after it; a steady frame comes after both.
        for (int frame = 0; frame < 2000 && !PoolReady(); ++frame)
            world.Step();
        world.Step(300);
        if (level > 0)
            Vellicor::GameDataManager::instance->gameData.levelData.currentLevel = level;
        Vellicor::GameSession::instance->InitiateGameSession();
        Vellicor::GameManager::instance->SetNextState(S::GameRunning);
        Vellicor::GameManager::instance->UpdateToNextState();
    }
    ~RunScene() { Platform::Log::SetMinimumLevel(level_); }

    Bench::ScratchFolder folder;
    World world;

  private:
    Platform::LogLevel level_;
};

void BM_ContinueCountdownFrame(benchmark::State& state) {
    RunScene run(static_cast<int>(state.range(0)));
    Vellicor::PlayerStatsManager::instance->isRunOver = true;
    run.world.Step(150);  // the death, and the panel two seconds later
    Vellicor::GameOverUIWaitTimer& panel = *Vellicor::UIManager::instance->gameOverUIWaitTimer;
    state.counters["allocations_per_frame"] = Bench::AllocationsPerFrame(state, [&] {
        panel.timer = panel.targetTime;  // it never runs out here
        run.world.Step();
    });
    state.counters["panel_shown"] = panel.gameObject()->activeSelf() ? 1 : 0;
}
BENCHMARK(BM_ContinueCountdownFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_PausedFrame(benchmark::State& state) {
    RunScene run(static_cast<int>(state.range(0)));
    Vellicor::GameManager::instance->exitPaused = true;
    run.world.Step(3);
    state.counters["allocations_per_frame"] =
        Bench::AllocationsPerFrame(state, [&] { run.world.Step(); });
    state.counters["panel_shown"] = Vellicor::UIManager::instance->PausePanel->activeSelf() ? 1 : 0;
}
BENCHMARK(BM_PausedFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A window's player closes the video: it stays up, its countdown run out.
void BM_RewardedVideoFrame(benchmark::State& state) {
    RunScene run(static_cast<int>(state.range(0)));
    Platform::AdMediationService::SetPlayerCloses(true);
    Vellicor::PlayerStatsManager::instance->isRunOver = true;
    run.world.Step(150);
    Vellicor::UIManager::instance->gameOverUIWaitTimer->ContinueButtonWithAd_Pressed();
    run.world.Step(5);
    state.counters["allocations_per_frame"] =
        Bench::AllocationsPerFrame(state, [&] { run.world.Step(); });
    state.counters["video_shown"] = Platform::AdMediationService::rewardedVideoShowing() ? 1 : 0;
    Platform::AdMediationService::Reset();
}
BENCHMARK(BM_RewardedVideoFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The running frame at level 5 (the banner up) and at level 2 (none).
void BM_RunningFrameAndBanner(benchmark::State& state) {
    RunScene run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    run.world.Step(5);
    state.counters["allocations_per_frame"] =
        Bench::AllocationsPerFrame(state, [&] { run.world.Step(); });
    state.counters["banner_shown"] = Platform::AdMediationService::bannerShowing() ? 1 : 0;
}
BENCHMARK(BM_RunningFrameAndBanner)
    ->Args({2000, 5})
    ->Args({20000, 5})
    ->Args({2000, 2})
    ->Args({20000, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
