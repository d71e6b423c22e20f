// The engine's frame costs: component dispatch (also with most components
// switched off), routine resumes, template instantiation, world-pose reads of a
// track's transforms, and heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <vector>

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
BENCHMARK(BM_FrameDispatch)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A pool's worth: 20,000 started components on their own objects, 90 % of them
// switched off again as pooled pieces are, so 2,000 step. Compare with
// BM_FrameDispatch/2000. Second argument 0: every tenth one steps, the others
// between them in memory; 1: the first tenth steps, the idle ones in a block
// of their own (as a pool fills its store at start-up). The dispatch work is
// the same; the first pays for the memory the steppers are spread over.
void BM_FrameDispatchMostlySwitchedOff(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    const bool grouped = state.range(1) != 0;
    std::vector<GameObject*> pieces;
    for (int i = 0; i < count; ++i) {
        pieces.push_back(world.CreateGameObject("piece"));
        pieces.back()->AddComponent<Ticker>();
    }
    world.Step(2);
    for (int i = 0; i < count; ++i) {
        const bool on = grouped ? i < count / 10 : i % 10 == 0;
        if (!on)
            pieces[static_cast<std::size_t>(i)]->SetActive(false);
    }
    world.Step(2);
    for (auto _ : state)
        world.Step();
    state.counters["stepping"] = static_cast<double>(count / 10);
}
BENCHMARK(BM_FrameDispatchMostlySwitchedOff)
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMicrosecond);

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

// A track's worth of transforms: 10 level containers of 100 segments of 19
// parts (20,010 in all), each part a little off its segment and turned.
struct TrackTransforms {
    World world;
    std::vector<Platform::Transform*> levels;
    std::vector<Platform::Transform*> all;

    TrackTransforms() {
        for (int l = 0; l < 10; ++l) {
            GameObject* level = world.CreateGameObject("Level");
            levels.push_back(level->transform());
            all.push_back(level->transform());
            for (int s = 0; s < 100; ++s) {
                GameObject* segment = level->CreateChild("Segment");
                segment->transform()->SetLocalPosition(
                    Platform::Vector3(0, 0, static_cast<float>(l * 100 + s) * 20.0f));
                all.push_back(segment->transform());
                for (int p = 0; p < 19; ++p) {
                    GameObject* part = segment->CreateChild("Part");
                    part->transform()->SetLocalPosition(Platform::Vector3(
                        static_cast<float>(p % 3) - 1.0f, 0.5f, static_cast<float>(p)));
                    part->transform()->SetLocalEulerAngles(
                        Platform::Vector3(0, static_cast<float>(p) * 10.0f, 0));
                    all.push_back(part->transform());
                }
            }
        }
    }
};

// One frame's reads of every world pose (position, rotation and the matrix a
// renderer uploads). Arg 0: nothing moved since the last frame; 1: a fifth of
// the segments moved (coins pulled, obstacles sliding); 2: the whole track
// moved (the floating-origin shift), so every cache is made again.
void BM_WorldPoseReads(benchmark::State& state) {
    TrackTransforms track;
    const int moves = static_cast<int>(state.range(0));
    float shift = -100.0f;
    auto readAll = [&] {
        for (const Platform::Transform* t : track.all) {
            const Platform::Vector3 position = t->position();
            const Platform::Quaternion rotation = t->rotation();
            const Platform::Matrix4x4& matrix = t->localToWorldMatrix();
            benchmark::DoNotOptimize(position);
            benchmark::DoNotOptimize(rotation);
            benchmark::DoNotOptimize(matrix.m[5]);
        }
    };
    readAll();
    for (auto _ : state) {
        state.PauseTiming();
        if (moves == 1) {
            for (std::size_t i = 1; i < track.all.size(); i += 100)
                track.all[i]->Translate(Platform::Vector3(0, 0, 0.01f));
        } else if (moves == 2) {
            for (Platform::Transform* level : track.levels)
                level->Translate(Platform::Vector3(0, 0, shift), Platform::Space::World);
            shift = -shift;
        }
        state.ResumeTiming();
        readAll();
    }
    state.counters["transforms"] = static_cast<double>(track.all.size());
}
BENCHMARK(BM_WorldPoseReads)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
