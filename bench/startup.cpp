// The start-up's costs: the frame that switches every manager on, a frame of
// the wait for the track with 2,000 and 20,000 pieces standing, and unloading
// a small scene beside that many objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "scenes/SceneList.h"
#include "support/CountingAllocator.h"
#include "support/ScratchFolder.h"

namespace {

using Bench::ScratchFolder;
using Platform::GameObject;
using Platform::LoadSceneMode;
using Platform::SceneManager;
using Platform::World;

// A piece as the pool keeps it: switched off, with a component.
struct Piece : Platform::Component {
    void Update() override {}
};

void StandPieces(World& world, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* piece = world.CreateGameObject("piece");
        piece->SetActive(false);
        piece->AddComponent<Piece>();
    }
}

// The game scene loaded without the splash, stepped to the frame before its
// activator switches the managers on.
std::unique_ptr<World> GameSceneBeforeTheGroups() {
    auto world = std::make_unique<World>();
    SceneManager& scenes = SceneManager::Of(*world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(Vellicor::Scenes::kGameSceneName);
    world->Step(4);
    return world;
}

// Frame 4 of the game scene: every group switched on, the save read and written.
void BM_ManagersSwitchedOn(benchmark::State& state) {
    ScratchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        std::unique_ptr<World> world = GameSceneBeforeTheGroups();
        state.ResumeTiming();
        world->Step();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ManagersSwitchedOn)->Unit(benchmark::kMicrosecond);

// A frame while the activator waits for the pool, with pieces standing idle.
void BM_WaitForTheTrackFrame(benchmark::State& state) {
    ScratchFolder folder;
    // The wait's one warning after ten seconds is not what is measured.
    const Platform::LogLevel level = Platform::Log::minimumLevel();
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
    std::unique_ptr<World> world = GameSceneBeforeTheGroups();
    world->Step(30);  // the machine is built and waits in its first state
    StandPieces(*world, static_cast<int>(state.range(0)));
    world->Step(2);
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        world->Step();
        allocations += Bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    Platform::Log::SetMinimumLevel(level);
}
BENCHMARK(BM_WaitForTheTrackFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Unloading a scene of ten objects beside a scene of that many standing pieces.
void BM_UnloadSmallScene(benchmark::State& state) {
    World world;
    SceneManager& scenes = SceneManager::Of(world);
    const int count = static_cast<int>(state.range(0));
    scenes.AddToBuild({"Track", [count](World& w) { StandPieces(w, count); }});
    scenes.AddToBuild({"Small", [](World& w) {
                           for (int i = 0; i < 10; ++i)
                               w.CreateGameObject("small")->AddComponent<Piece>();
                       }});
    scenes.Load("Track");
    world.Step();
    for (auto _ : state) {
        state.PauseTiming();
        scenes.Load("Small", LoadSceneMode::Additive);
        world.Step();
        state.ResumeTiming();
        scenes.Unload("Small");
        world.Step();
    }
}
BENCHMARK(BM_UnloadSmallScene)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
