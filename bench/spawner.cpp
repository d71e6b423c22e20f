// The spawner's share of a physics step: one pass (segments queued, objects
// placed by their rules, passed pieces returned) with the game's content
// standing along the track and 2,000 or 20,000 more pieces idle in the pool,
// the runner going at its running speed; and the pieces standing, the pool's
// size and the process's memory after 10 and after 100 levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "support/CountingAllocator.h"
#include "support/TrackBenchWorld.h"
#include "track/Poolable.h"

namespace {

constexpr float kFixedStep = 0.02f;
constexpr float kRunningSpeed = 12.0f;
constexpr float kRepositionLimit = 100.0f;

// The game's pool dictionary with `standing` more coins.
std::shared_ptr<const Vellicor::PoolDictionary> WithStandingCoins(int standing) {
    auto dictionary = std::make_shared<Vellicor::PoolDictionary>(
        *Vellicor::Scenes::TrackAssets::Game().content.poolDictionary);
    for (auto& type : dictionary->objectDictionary) {
        for (auto& name : type.names) {
            if (name.objectName == Vellicor::ObjectName::Coin)
                name.objectAndQuantity.quantity += standing;
        }
    }
    return dictionary;
}

// The whole track, with `standing` extra coins idle in the pool. No runner
// record stands in it: the spawning routine takes the levels, and the
// benchmark runs the passes itself, for a runner only it moves.
class TrackWorld : public Bench::TrackBenchWorld {
  public:
    explicit TrackWorld(int standing) : TrackBenchWorld(WithStandingCoins(standing), true) {
        Platform::Random::InitState(5);
        coordinator->InitiateChunkSpawn();
        while (spawner->spawnedLevelDatas.empty())
            world.Step();
    }

    // One physics step of the runner, and its pass.
    void Pass(float distance) {
        z += distance;
        if (z > kRepositionLimit) {
            spawner->RepositionChunkSpawn();
            z -= kRepositionLimit;
        }
        spawner->SpawnPass(z);
    }
    std::size_t Levels() const { return spawner->spawnedLevelDatas.size(); }
    std::size_t Standing() {
        origin->spawnOrigin->gameObject()->GetComponentsInChildren(pieces_);
        return pieces_.size();
    }
    std::size_t Instances() const {
        return world.FindObjectsOfType<Vellicor::Poolable>(true).size();
    }

    float z = 0;

  private:
    std::vector<Vellicor::Poolable*> pieces_;
};

// Resident memory of the process in MB.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A pass per physics step with the runner at its running speed, one frame
// after each (the batches place their segments in frames). Only the pass is
// timed.
void BM_SpawnerPass(benchmark::State& state) {
    TrackWorld track(static_cast<int>(state.range(0)));
    const float step = kRunningSpeed * kFixedStep;
    // Warm: the pool grows to what the content needs at once, every
    // environment has come by, and the lists and rings have their sizes.
    while (track.Levels() < 10) {
        track.Pass(step);
        track.world.Step();
    }
    std::size_t allocations = 0;
    std::size_t frameAllocations = 0;
    std::size_t standing = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        track.Pass(step);
        const auto end = std::chrono::steady_clock::now();
        allocations += Bench::AllocationCount() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const std::size_t beforeFrame = Bench::AllocationCount();
        track.world.Step();
        frameAllocations += Bench::AllocationCount() - beforeFrame;
        standing = std::max(standing, track.Standing());
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["allocations_per_pass"] = static_cast<double>(allocations) / passes;
    state.counters["allocations_per_frame"] = static_cast<double>(frameAllocations) / passes;
    state.counters["most_standing"] = static_cast<double>(standing);
    state.counters["levels"] = static_cast<double>(track.Levels());
}
BENCHMARK(BM_SpawnerPass)
    ->Arg(2000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(60000)
    ->Unit(benchmark::kMicrosecond);

// A hundred levels of the content at a brisk 250 units a second: what stands
// and what the process holds after 10 and after 100.
void BM_HundredLevels(benchmark::State& state) {
    for (auto _ : state) {
        TrackWorld track(static_cast<int>(state.range(0)));
        const float step = 250.0f * kFixedStep;
        for (const std::size_t mark : {std::size_t{10}, std::size_t{100}}) {
            // The level after the mark is taken once the mark's end stands.
            while (track.Levels() <= mark) {
                track.Pass(step);
                track.world.Step();
            }
            const std::string at = std::to_string(mark);
            state.counters["standing_at_" + at] = static_cast<double>(track.Standing());
            state.counters["instances_at_" + at] = static_cast<double>(track.Instances());
            state.counters["rss_MB_at_" + at] = ResidentMegabytes();
        }
    }
}
BENCHMARK(BM_HundredLevels)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
