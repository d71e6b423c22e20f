// The whole game frame, headless and without rendering: every component, the
// physics steps, the track's spawner and mapper, the interface, with the bot
// playing (its input given outside the timing). Measured in the running state
// of level 1 (the tutorial, after the boss's catch), level 2 (the first after
// it), level 50 and level 200 (both at the runner's top speed, so that what
// the length of the run adds shows alone): the mean (the reported time), the
// 99th percentile and the heap allocations of a frame; and the heap
// allocations of the level's first 600 running frames once its track stands
// (from the tutorial's first frame in level 1, the run's first frame after the
// opening sweep in level 2, the first after the last level's end from then
// on), where the first switch-ons of pooled pieces and the working lists
// reaching their size would show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "autoplay/Autoplay.h"
#include "devtools/RunReadout.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "support/CountingAllocator.h"
#include "support/ScratchFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Vellicor::GameStateName;

// Frames into the level's run before measuring, so that its track stands
// ahead of the runner; then as many as the tutorial's run after the boss's
// catch allows.
constexpr std::int64_t kSettleFrames = 60;
constexpr std::int64_t kFrames = 800;
constexpr std::int64_t kFirstFrames = 600;

bool Started(GameStateName s) {
    return s == GameStateName::GameTutorial || s == GameStateName::GameRunning;
}

void BM_GameFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Bench::ScratchFolder folder;
    const Platform::LogLevel logLevel = Platform::Log::minimumLevel();
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    Platform::HeadlessDriver::SeedRandom(1);
    {
        Platform::World world;
        Autoplay::AutoplayOptions options;
        options.levels = level + 1;
        Autoplay::Autoplay bot(options);
        bot.Start(world);

        // One frame: the bot's input, then the world's step, timed and counted alone.
        std::size_t allocations = 0;
        std::size_t firstAllocations = 0;
        std::int64_t sinceTrack = -1;  // frames of the level since its track stood
        const auto step = [&] {
            bot.BeforeStep(world);
            if (sinceTrack < 0 && bot.LevelInPlay() == level && Started(bot.state()))
                sinceTrack = 0;
            const std::size_t before = Bench::AllocationCount();
            const auto begin = Clock::now();
            world.Step();
            const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            const std::size_t made = Bench::AllocationCount() - before;
            allocations += made;
            if (sinceTrack >= 0 && sinceTrack < kFirstFrames) {
                firstAllocations += made;
                ++sinceTrack;
            }
            return std::pair{bot.AfterStep(seconds), seconds};
        };
        // The bot plays up to the level, and into its run.
        while (!(bot.LevelInPlay() == level && bot.state() == GameStateName::GameRunning &&
                 bot.framesInState() >= kSettleFrames)) {
            if (!step().first) {
                state.SkipWithError("the bot did not reach the level");
                break;
            }
        }
        std::vector<double> micros;
        micros.reserve(static_cast<std::size_t>(kFrames));
        allocations = 0;
        for (auto _ : state) {
            const auto [more, seconds] = step();
            state.SetIterationTime(seconds);
            micros.push_back(seconds * 1e6);
            if (!more || bot.state() != GameStateName::GameRunning || bot.LevelInPlay() != level) {
                state.SkipWithError("the level ended while measured");
                break;
            }
        }
        if (!micros.empty()) {
            const auto at = micros.begin() + static_cast<std::ptrdiff_t>(micros.size() * 99 / 100);
            std::nth_element(micros.begin(), at, micros.end());
            state.counters["p99_us"] = *at;
            state.counters["allocs_per_frame"] =
                static_cast<double>(allocations) / static_cast<double>(micros.size());
            // What the frame carries: the renderers switched on (the standing
            // track, the runner, the boss) and the runner's speed.
            state.counters["renderers"] = static_cast<double>(
                world.FindObjectsOfType<Platform::MeshRenderer>().size());
            if (const DevTools::RunnerReading runner = DevTools::RunReadout::Runner(); runner.present)
                state.counters["speed"] = runner.runningSpeed;
        }
        // The rest of the first frames, where the measured ones came before their end.
        while (sinceTrack >= 0 && sinceTrack < kFirstFrames && bot.LevelInPlay() == level) {
            if (!step().first)
                break;
        }
        state.counters["first600_allocs"] = static_cast<double>(firstAllocations);
        bot.Stop(world);
    }
    Platform::Log::SetMinimumLevel(logLevel);
}

}  // namespace

BENCHMARK(BM_GameFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
