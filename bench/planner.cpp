// The level planner's share of a frame: one level of the game's content
// planned chunk by chunk (the opening, a stairway, nine main chunks and the
// End chunk, one per frame), with 2,000 and 20,000 pieces standing idle in
// the pool; beside it the same world's frame with nothing to plan.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Random.h"
#include "support/CountingAllocator.h"
#include "support/TrackBenchWorld.h"

namespace {

// A pool of `standing` coins and nothing else.
std::shared_ptr<const Vellicor::PoolDictionary> StandingCoins(int standing) {
    auto dictionary = std::make_shared<Vellicor::PoolDictionary>();
    dictionary->objectDictionary = {
        {Vellicor::ObjectType::Coin, {{Vellicor::ObjectName::Coin, {"Coin", standing}}}}};
    return dictionary;
}

// The track's planning half, with `standing` coins idle in the pool.
class PlanningWorld : public Bench::TrackBenchWorld {
  public:
    explicit PlanningWorld(int standing) : TrackBenchWorld(StandingCoins(standing), false) {
        coordinator->maxLevelLimit = 1;  // one plan, and no further one started
        world.Step(2);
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
