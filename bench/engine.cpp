// The engine's frame costs: component dispatch, routine resumes, template
// instantiation, and heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "support/CountingAllocator.h"

namespace {

using Platform::GameObject;
using Platform::Routine;
using Platform::World;

struct Ticker : Platform::Component {
    int fixed = 0, frames = 0, late = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
    void LateUpdate() override { ++late; }
};

struct Waiter : Platform::Component {
    long resumes = 0;
    bool flag = true;
    Routine EveryFrame() {
        for (;;) {
            ++resumes;
            co_await Platform::NextFrame();
        }
    }
    Routine EveryFixedStep() {
        for (;;) {
            ++resumes;
            co_await Platform::NextFixedStep();
        }
    }
    Routine Mixed() {
        for (;;) {
            co_await Platform::Seconds(0.05f);
            co_await Platform::Until([this] { return flag; });
            Routine inner = Pulse();
            co_await std::move(inner);
            ++resumes;
        }
    }
    Routine Pulse() { co_await Platform::NextFrame(); }
};

void BuildTickers(World& world, int count) {
    for (int i = 0; i < count; ++i)
        world.CreateGameObject("ticker")->AddComponent<Ticker>();
    world.Step(2);
}

void BM_FrameDispatch(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    BuildTickers(world, count);
    for (auto _ : state)
        world.Step();
    // Each frame calls Update and LateUpdate on every component, FixedUpdate on
    // five frames of six.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    auto* w = world.CreateGameObject("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < count; ++i)
        w->StartCoroutine(w->EveryFrame());
    world.Step(2);
    for (auto _ : state)
        world.Step();
    state.counters["per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate20(benchmark::State& state) {
    World world;
    const Platform::Template recipe{"Piece", false, [](GameObject& root) {
                                        root.AddComponent<Ticker>();
                                        GameObject* parent = &root;
                                        for (int i = 1; i < 20; ++i) {
                                            GameObject* child = parent->CreateChild("part");
                                            child->AddComponent<Ticker>();
                                            if (i % 5 == 0)
                                                parent = child;
                                        }
                                    }};
    std::vector<GameObject*> made;
    made.reserve(256);
    for (auto _ : state) {
        GameObject* piece = world.Instantiate(recipe);
        piece->SetActive(true);
        made.push_back(piece);
        if (made.size() == 256) {
            state.PauseTiming();
            for (GameObject* o : made)
                world.Destroy(o);
            made.clear();
            world.Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InstantiateTemplate20)->Unit(benchmark::kMicrosecond);

// Not a timing: heap allocations per frame once 10,000 components and 1,000
// routines of every wait kind have run for a while.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    World world;
    BuildTickers(world, 10000);
    auto* w = world.CreateGameObject("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 500; ++i)
        w->StartCoroutine(w->EveryFrame());
    for (int i = 0; i < 250; ++i)
        w->StartCoroutine(w->EveryFixedStep());
    for (int i = 0; i < 250; ++i)
        w->StartCoroutine(w->Mixed());
    world.Step(120);
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        world.Step();
        allocations += Bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
