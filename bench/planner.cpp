// The level planner's share of a frame: one level of the game's content
// planned chunk by chunk (the opening, a stairway, nine main chunks and the
// End chunk, one per frame), with 2,000 and 20,000 pieces standing idle in
// the pool; beside it the same world's frame with nothing to plan.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "scenes/TrackAssets.h"
#include "support/CountingAllocator.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/EnvironmentSelector.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V4.h"

namespace {

using Vellicor::Scenes::TrackAssets;

// The track's planning half in a fresh world, with `standing` coins idle in
// the pool and a save in a folder of its own.
class PlanningWorld {
  public:
    explicit PlanningWorld(int standing) {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
        folder_ = std::filesystem::temp_directory_path() / "vellicor-bench-planner";
        std::filesystem::create_directories(folder_);
        Platform::DataFolder::SetPath(folder_);
        const TrackAssets& track = TrackAssets::Game();
        Vellicor::EnvironmentSelector::lTEP = track.content.ltep;

        world.CreateGameObject("Game Manager")
            ->AddComponent<Vellicor::GameManager>()
            ->SetEnabled(false);
        data =
            world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        Platform::GameObject* patterns = world.CreateGameObject("Pattern Manager");
        patterns->SetActive(false);
        patterns->AddComponent<Vellicor::PatternManager>()->collection =
            track.content.patternCollection;
        patterns->SetActive(true);

        auto dictionary = std::make_shared<Vellicor::PoolDictionary>();
        dictionary->objectDictionary = {
            {Vellicor::ObjectType::Coin, {{Vellicor::ObjectName::Coin, {"Coin", standing}}}}};
        auto* pool = world.CreateGameObject("Pool Manager")->AddComponent<Vellicor::PoolManager>();
        pool->poolDictionary = dictionary;
        pool->templates = &track.templates;
        pool->_material = Platform::Material::Shared("_Material");
        pool->PreparePool();

        Platform::GameObject* spawn = world.CreateGameObject("Spawn Manager");
        spawn->SetActive(false);
        spawn->AddComponent<Vellicor::SpawnManager_V4>();
        coordinator = spawn->AddComponent<Vellicor::ChunkSpawnManager_V4>();
        coordinator->sequence = track.content.levelInterestSequence;
        coordinator->maxLevelLimit = 1;  // one plan, and no further one started
        mapper = spawn->AddComponent<Vellicor::ChunkSpawnMapper>();
        for (const auto& loaded : track.content.chunkSets)
            mapper->chunkSets.push_back(loaded.chunkSet);
        spawn->AddComponent<Vellicor::ChunkSpawnProgressTracker>();
        spawn->SetActive(true);
        while (!pool->isPoolReady)
            world.Step();
        world.Step(2);
    }
    ~PlanningWorld() {
        Platform::DataFolder::ResetPath();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // Plans level 30 of the Garage with nine main chunks; the frames it took.
    int PlanOneLevel() {
        coordinator->ResetChunkSpawn();
        Vellicor::LevelData& level = data->gameData.levelData;
        level.currentLevel = 30;
        level.lastEnvironment = Vellicor::Environment::Garage;
        level.numberOfChunks = 9;
        mapper->InitiateSpawnMapping();
        int frames = 1;  // the first chunk is planned inside the call
        while (mapper->currentLevelMap->state != Vellicor::LevelMapState::Generated) {
            world.Step();
            ++frames;
        }
        return frames;
    }

    Platform::World world;
    Vellicor::GameDataManager* data = nullptr;
    Vellicor::ChunkSpawnManager_V4* coordinator = nullptr;
    Vellicor::ChunkSpawnMapper* mapper = nullptr;

  private:
    std::filesystem::path folder_;
};

void BM_PlanOneLevel(benchmark::State& state) {
    PlanningWorld planning(static_cast<int>(state.range(0)));
    Platform::Random::InitState(5);
    planning.PlanOneLevel();  // warm
    std::size_t allocations = 0;
    double frames = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        frames += planning.PlanOneLevel();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["frames_per_level"] = frames / static_cast<double>(state.iterations());
    state.counters["time_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_PlanOneLevel)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The same world's frame once the plan is finished.
void BM_FrameWithoutPlanning(benchmark::State& state) {
    PlanningWorld planning(static_cast<int>(state.range(0)));
    planning.PlanOneLevel();
    planning.world.Step(2);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        planning.world.Step();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithoutPlanning)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
