// The cost of reading the track's content at start-up: every chunk set with
// what it names, the pool dictionary, the patterns and the level tables, and
// of checking it all as the validator does.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "track/ContentValidator.h"
#include "track/TrackContentLoader.h"

namespace {

void LoadTrackContent(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    for (auto _ : state) {
        Vellicor::TrackContentLoader loader(VELLICOR_DEFAULT_ASSETS_DIR);
        benchmark::DoNotOptimize(loader.LoadAll().chunkSets.size());
    }
}
BENCHMARK(LoadTrackContent)->Unit(benchmark::kMillisecond);

void ValidateTrackContent(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    Vellicor::TrackContentLoader loader(VELLICOR_DEFAULT_ASSETS_DIR);
    const Vellicor::TrackContent& content = loader.LoadAll();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vellicor::ContentValidator().Validate(content).size());
    }
}
BENCHMARK(ValidateTrackContent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
