// The pose pass: the runner and the boss posed by their animators each frame,
// beside 200 other animated pieces (spinning coins, which have no joints) and
// a pool of 2,000 or 20,000 idle pieces switched off, one in ten of them a
// character's body. A pass that looks only at the bodies that are on shows as
// equal times at both sizes. The crowd variant poses 200 bodies more, for
// the pass's own cost per body. Only the pass is timed; the frame around it
// (the animators' clocks, the physics scene reading what moved) runs between.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/PoseScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/CharacterModel.h"
#include "support/CountingAllocator.h"

namespace {

using namespace Platform;

constexpr int kAnimated = 200;

// The states a body runs through, by the graphs' "state" values: the runner
// runs, jumps, slides; the boss runs and dodges.
constexpr int kRunnerStates[] = {10, 50, 51, 52, 10, 20, 21, 22};
constexpr int kBossStates[] = {10, 11, 10, 20};

GameObject* Body(World& world, const char* model) {
    GameObject* object = world.CreateGameObject(model);
    object->AddComponent<Animator>()->SetController(model);
    Vellicor::Scenes::CharacterModel::Dress(*object, model);
    return object;
}

struct Scene {
    World world;
    std::vector<Animator*> bodies;
    int frame = 0;

    Scene(int idle, int crowd) {
        Physics::SceneOf(world);  // moved joints are logged for it, as in the game
        bodies.push_back(Body(world, "Runner")->GetComponent<Animator>());
        bodies.push_back(Body(world, "Boss")->GetComponent<Animator>());
        for (int i = 0; i < crowd; ++i)
            bodies.push_back(Body(world, i % 2 == 0 ? "Runner" : "Boss")->GetComponent<Animator>());
        for (int i = 0; i < kAnimated; ++i) {
            GameObject* coin = world.CreateGameObject("Coin");
            coin->AddComponent<Animator>()->SetController("Coin");
            coin->GetComponent<Animator>()->SetBool("go", true);
            coin->AddComponent<MeshRenderer>()->model = "Coin";
        }
        for (int i = 0; i < idle; ++i) {
            GameObject* piece = i % 10 == 0 ? Body(world, "Runner") : world.CreateGameObject("Idle");
            if (i % 10 != 0) {
                piece->AddComponent<Animator>()->SetController("Coin");
                piece->AddComponent<MeshRenderer>()->model = "Coin";
            }
            piece->SetActive(false);
        }
        world.Step(3);
    }

    // A frame around the pass: a new state now and then, the clocks, the
    // physics step that reads the moved joints.
    void Frame() {
        ++frame;
        if (frame % 20 == 0) {
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                const bool boss = i % 2 == 1;
                const int step = frame / 20 + static_cast<int>(i);
                bodies[i]->SetInteger("state", boss ? kBossStates[step % 4]
                                                    : kRunnerStates[step % 8]);
            }
        }
        world.Step();
    }
};

void PosePass(benchmark::State& state, int crowd) {
    Scene scene(static_cast<int>(state.range(0)), crowd);
    PoseScene& poses = PoseScene::Of(scene.world);
    for (int i = 0; i < 120; ++i) {  // every clip's lists made, every state seen
        scene.Frame();
        poses.PoseAll();
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        scene.Frame();
        const std::size_t before = Bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        poses.PoseAll();
        const auto end = std::chrono::steady_clock::now();
        allocations += Bench::AllocationCount() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["bodies"] = static_cast<double>(poses.modelCount());
    state.counters["allocations_per_pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_PosePass(benchmark::State& state) {
    PosePass(state, 0);
}
BENCHMARK(BM_PosePass)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PosePassCrowd(benchmark::State& state) {
    PosePass(state, kAnimated);
}
BENCHMARK(BM_PosePassCrowd)
    ->Arg(2000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
