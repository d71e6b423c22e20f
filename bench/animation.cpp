// The animation pass against a long track: thousands of pooled pieces with
// animators (coin groups, props), most of them switched off in the pool, and
// the 200 that stand near the runner playing graphs with events. Each runs
// with 2,000 and 20,000 animators in all, so a pass that ignores the idle ones
// shows as equal times.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/World.h"
#include "support/CountingAllocator.h"

namespace {

using namespace Platform;

// Answers the beating's event, as the boss model's receiver does.
class Receiver : public AnimationEventReceiver {
  public:
    Receiver() { RegisterAnimationEvent("EnableAssBeatingByBoss", &Receiver::Blow); }
    void Blow() { ++blows; }
    int blows = 0;
};

constexpr int kPlaying = 200;

// `count` animators, the first kPlaying switched on; every fourth playing one
// loops a clip with events.
struct Track {
    World world;
    std::vector<Animator*> animators;

    explicit Track(int count) {
        animators.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            GameObject* piece = world.CreateGameObject("Piece");
            auto* animator = piece->AddComponent<Animator>();
            animator->SetController(i % 2 == 0 ? "Boss" : "Runner");
            piece->AddComponent<Receiver>();
            animator->SetInteger("state", i % 8 == 0 ? 3 : 10);  // beating or running
            piece->SetActive(i < kPlaying);
            animators.push_back(animator);
        }
        world.Step(3);
    }
};

void BM_AnimationPass(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    AnimationScene& scene = AnimationScene::Of(track.world);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        scene.AnimationUpdate();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["per_playing"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPlaying,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimationPass)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The pool takes a playing piece back and hands an idle one out, then the
// next pass runs and closes the gap: on a longer track neither may cost more.
// Only the pass is timed; switching objects is the world's work.
void BM_PoolHandOverAndPass(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    AnimationScene& scene = AnimationScene::Of(track.world);
    std::size_t playing = 0;
    std::size_t idle = kPlaying;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Animator* back = track.animators[playing];
        Animator* out = track.animators[idle];
        back->gameObject()->SetActive(false);
        out->gameObject()->SetActive(true);
        std::swap(track.animators[playing], track.animators[idle]);
        playing = (playing + 1) % kPlaying;
        idle = kPlaying + (idle + 1 - kPlaying) % (track.animators.size() - kPlaying);
        state.ResumeTiming();
        const std::size_t before = Bench::AllocationCount();
        scene.AnimationUpdate();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocations_per_pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolHandOverAndPass)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The gateways' write of "state" by name, then the pass that takes its
// transition: the runner's graph tries its 35 transitions from Any State.
void BM_StateWriteAndTransition(benchmark::State& state) {
    World world;
    auto* animator = world.CreateGameObject("Runner")->AddComponent<Animator>();
    animator->SetController("Runner");
    AnimationScene& scene = AnimationScene::Of(world);
    world.Step();
    int value = 10;
    for (auto _ : state) {
        animator->SetInteger("state", value);
        scene.AnimationUpdate();
        value = value == 10 ? 21 : 10;  // running, sliding, running...
    }
}
BENCHMARK(BM_StateWriteAndTransition);

}  // namespace

BENCHMARK_MAIN();
