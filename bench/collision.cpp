// The runner's contact rules on a long track: a frame of a running runner
// whose capsule meets the coins of its lane, the analysis of one obstacle
// hit, and the clearing of the area around the runner. The frame and the
// clearing run on tracks of 2,000 and 20,000 pieces of the same density, so a
// flat cost shows as equal times.
#include <benchmark/benchmark.h>

#include <vector>

#include "flow/GameSession.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/PlayerTemplate.h"
#include "support/CountingAllocator.h"
#include "support/FrameAllocations.h"
#include "support/RunManagers.h"
#include "track/Obstacle.h"

namespace {

using namespace Platform;
using Vellicor::PlayerCollisionManager;

constexpr float kBlockLength = 10.0f;
constexpr int kPiecesPerBlock = 4;  // a floor, an obstacle beside the lane, two coins in it

// The runner of the game with its rules, running down the middle lane of a
// track of `pieces` standing pieces; its obstacles stand in the side lanes.
struct Track {
    World world;
    GameObject* runner = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    PlayerCollisionManager* rules = nullptr;
    std::vector<GameObject*> obstacles;
    float length = 0.0f;

    explicit Track(int pieces, bool withRules = true) {
        Bench::MakeRunManagers(world);
        const int blocks = pieces / kPiecesPerBlock;
        length = static_cast<float>(blocks) * kBlockLength;
        const int ground = LayerMask::NameToLayer("Ground");
        for (int b = 0; b < blocks; ++b) {
            const float z = static_cast<float>(b) * kBlockLength;
            GameObject* floor = world.CreateGameObject("Floor");
            floor->SetLayer(ground);
            floor->transform()->SetPosition(Vector3(0, -0.5f, z + kBlockLength / 2));
            floor->AddComponent<BoxCollider>()->SetSize(Vector3(9, 1, kBlockLength));
            GameObject* obstacle = world.CreateGameObject("Obstacle");
            obstacle->SetTag("Obstacle");
            obstacle->transform()->SetPosition(Vector3(b % 2 == 0 ? -2.5f : 2.5f, 0, z + 5));
            auto* box = obstacle->AddComponent<BoxCollider>();
            box->SetCenter(Vector3(0, 0.48f, 0));
            box->SetSize(Vector3(2.2f, 0.96f, 0.5f));
            obstacle->AddComponent<Vellicor::Obstacle>()->parentObject = obstacle;
            obstacles.push_back(obstacle);
            for (const float at : {2.0f, 7.0f}) {
                GameObject* coin = world.CreateGameObject("Coin");
                coin->SetTag("Coin");
                coin->transform()->SetPosition(Vector3(0, 0.5f, z + at));
                auto* sphere = coin->AddComponent<SphereCollider>();
                sphere->SetRadius(0.5f);
                sphere->isTrigger = true;
            }
        }
        runner = world.Instantiate(Vellicor::Scenes::PlayerTemplate());
        stats = runner->GetComponent<Vellicor::PlayerStatsManager>();
        rules = runner->GetComponent<PlayerCollisionManager>();
        if (!withRules) {
            world.Destroy(rules);
            rules = nullptr;
        }
        world.Step(3);  // past a fixed step, so that no collider is still new to the scene
        auto* mover = runner->GetComponent<Vellicor::PlayerMovementController>();
        mover->ResetPlayer();
        mover->SetInitialRunConditions();
        stats->repositionLimit = 1e9f;  // nothing here shifts the track with the world
        Place(20.0f);
    }
    void Place(float z) {
        runner->transform()->SetPosition(Vector3(0, 0, z));
        stats->playerCurrentPosition = runner->transform()->position();
    }
};

// One 1/60 s frame: the runner's steps, the contact pass and the rules'
// reading of each contact (the coins of its lane); the second argument 0 runs
// the same frame without the rules.
void BM_RunnerFrame(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (int warm = 0; warm < 120; ++warm)
        track.world.Step();
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state) {
        track.world.Step();
        if (track.runner->transform()->position().z > track.length - 40.0f) {
            state.PauseTiming();
            track.Place(20.0f);
            state.ResumeTiming();
        }
    }
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
    if (track.runner->transform()->position().z <= 20.0f)
        state.SkipWithError("the runner did not run");
}
BENCHMARK(BM_RunnerFrame)->ArgsProduct({{2000, 20000}, {1, 0}});

// The analysis of one hit on an obstacle the runner is beside.
void BM_ObstacleHitAnalysis(benchmark::State& state) {
    Track track(2000);
    GameObject* obstacle = track.obstacles[3];
    const Vector3 at = obstacle->transform()->position();
    track.Place(at.z);
    track.runner->transform()->SetPosition(Vector3(at.x + 1.2f, 0, at.z));
    auto* collider = obstacle->GetComponent<BoxCollider>();
    for (auto _ : state)
        benchmark::DoNotOptimize(track.rules->AnalizeHit(*collider));
}
BENCHMARK(BM_ObstacleHitAnalysis);

// The revive's clearing: the box query, the obstacles in it switched off, the
// marks cleared and the standstill started. The obstacles come back, the
// standstill is stopped and the world steps on, outside the timing (so a
// fixed number of runs keeps the untimed frames affordable).
void BM_ClearAreaAroundPlayer(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    track.Place(track.length / 2);
    Vellicor::GameSession::instance->gsData.hasGameSessionStarted = false;  // it stands still
    std::vector<GameObject*> cleared;
    for (GameObject* obstacle : track.obstacles) {
        const float dz = obstacle->transform()->position().z - track.length / 2;
        if (dz > -30.0f && dz < 30.0f)
            cleared.push_back(obstacle);
    }
    track.rules->ClearAreaAroundPlayer();  // warms the overlap list and the routine pool
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        track.rules->ClearAreaAroundPlayer();
        allocations += Bench::AllocationCount() - before;
        state.PauseTiming();
        track.rules->StopAllCoroutines();
        for (GameObject* obstacle : cleared)
            obstacle->SetActive(true);
        track.world.Step(2);  // a fixed step settles the scene, as in play
        state.ResumeTiming();
    }
    Bench::ReportAllocations(state, allocations);
}
BENCHMARK(BM_ClearAreaAroundPlayer)->Arg(2000)->Arg(20000)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
