// The run states' interface in the game scene, with 2,000 and 20,000 pieces
// standing idle beside it: a frame while the continue panel counts down after
// a death, and a frame of the pause with its panel up.
#include <benchmark/benchmark.h>

#include <memory>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/SceneList.h"
#include "support/CountingAllocator.h"
#include "support/ScratchFolder.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/UIManager.h"

namespace {

using Platform::World;
using S = Vellicor::GameStateName;

struct Piece : Platform::Component {
    void Update() override {}
};

// The game scene booted into its first state, with `pieces` standing idle.
std::unique_ptr<World> BootedScene(int pieces) {
    auto world = std::make_unique<World>();
    Platform::SceneManager& scenes = Platform::SceneManager::Of(*world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(Vellicor::Scenes::kGameSceneName);
    world->Step(16);
    for (int i = 0; i < pieces; ++i) {
        Platform::GameObject* piece = world->CreateGameObject("piece");
        piece->SetActive(false);
        piece->AddComponent<Piece>();
    }
    world->Step(2);
    return world;
}

void Enter(S name) {
    Vellicor::GameManager::instance->SetNextState(name);
    Vellicor::GameManager::instance->UpdateToNextState();
}

// Frames stepped by `frame`, with their heap allocations counted.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        frame();
        allocations += Bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_ContinueCountdownFrame(benchmark::State& state) {
    Bench::ScratchFolder folder;
    const Platform::LogLevel level = Platform::Log::minimumLevel();
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    std::unique_ptr<World> world = BootedScene(static_cast<int>(state.range(0)));
    Vellicor::GameSession::instance->InitiateGameSession();
    Enter(S::GameRunning);
    Vellicor::PlayerStatsManager::instance->isRunOver = true;
    world->Step(150);  // the death, and the panel two seconds later
    Vellicor::GameOverUIWaitTimer& panel = *Vellicor::UIManager::instance->gameOverUIWaitTimer;
    Measure(state, [&] {
        panel.timer = panel.targetTime;  // it never runs out here
        world->Step();
    });
    state.counters["panel_shown"] = panel.gameObject()->activeSelf() ? 1 : 0;
    Platform::Log::SetMinimumLevel(level);
}
BENCHMARK(BM_ContinueCountdownFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_PausedFrame(benchmark::State& state) {
    Bench::ScratchFolder folder;
    const Platform::LogLevel level = Platform::Log::minimumLevel();
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    std::unique_ptr<World> world = BootedScene(static_cast<int>(state.range(0)));
    Vellicor::GameSession::instance->InitiateGameSession();
    Enter(S::GameRunning);
    Vellicor::GameManager::instance->exitPaused = true;
    world->Step(3);
    Measure(state, [&] { world->Step(); });
    state.counters["panel_shown"] = Vellicor::UIManager::instance->PausePanel->activeSelf() ? 1 : 0;
    Platform::Log::SetMinimumLevel(level);
}
BENCHMARK(BM_PausedFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
