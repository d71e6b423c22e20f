#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "support/CountingAllocator.h"

namespace Bench {

// The heap allocations counted over a benchmark's loop, per iteration.
inline void ReportAllocations(benchmark::State& state, std::size_t allocations) {
    state.counters["allocations_per_iteration"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Runs `frame` in each iteration, then `untimed` outside the timing; returns
// the heap allocations of one frame.
template <class Frame, class Untimed>
double AllocationsPerFrame(benchmark::State& state, Frame frame, Untimed untimed) {
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
        ++frames;
        untimed();
    }
    return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

template <class Frame>
double AllocationsPerFrame(benchmark::State& state, Frame frame) {
    return AllocationsPerFrame(state, frame, [] {});
}

}  // namespace Bench
