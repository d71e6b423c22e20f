// The physics layer against a long track: ground, camera and forward rays, the
// revive's box overlap, one fixed step's trigger contacts with the runner, the
// floating-origin shift, and the heap allocations of a steady running frame.
// Each runs on tracks of 2,000 and 20,000 colliders of the same density, so a
// flat cost shows as equal times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/TransformChangeFeed.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/CountingAllocator.h"
#include "support/FrameAllocations.h"

namespace {

using namespace Platform;

constexpr float kSegmentLength = 20.0f;
constexpr int kCollidersPerSegment = 10;
constexpr int kSegmentsPerLevel = 10;
constexpr float kSpeed = 12.0f;
constexpr float kStep = 0.02f;

// A track as the spawner lays it out: levels of segments, each segment a floor
// on "Ground", two obstacles, a tilted ramp and six coin triggers. By default a
// level holds ten segments; given a level count, the segments are shared out
// among that many levels (the spawner keeps the current and the next levels).
struct Track {
    World world;
    std::vector<GameObject*> levels;
    GameObject* runner = nullptr;
    PhysicsScene* scene = nullptr;
    float length = 0.0f;
    LayerMask ground = LayerMask::GetMask("Ground");

    explicit Track(int colliders, int levelCount = 0) {
        const int segments = colliders / kCollidersPerSegment;
        const int perLevel =
            levelCount > 0 ? (segments + levelCount - 1) / levelCount : kSegmentsPerLevel;
        length = static_cast<float>(segments) * kSegmentLength;
        GameObject* origin = world.CreateGameObject("Spawn Origin");
        for (int s = 0; s < segments; ++s) {
            if (s % perLevel == 0) {
                levels.push_back(world.CreateGameObject(
                    "Level " + std::to_string(levels.size() + 1), origin->transform()));
            }
            BuildSegment(levels.back(), static_cast<float>(s) * kSegmentLength);
        }
        runner = world.CreateGameObject("Runner");
        runner->SetTag("Player");
        auto* capsule = runner->AddComponent<CapsuleCollider>();
        capsule->SetCenter(Vector3(0, 1, 0));
        capsule->isTrigger = true;
        runner->AddComponent<Rigidbody>();
        GameObject* magnet = world.CreateGameObject("Magnet", runner->transform());
        auto* reach = magnet->AddComponent<BoxCollider>();
        reach->SetSize(Vector3(8, 3, 12));
        reach->isTrigger = true;
        magnet->AddComponent<Rigidbody>();
        world.Step(3);
        scene = &Physics::SceneOf(world);
    }

    void BuildSegment(GameObject* level, float z) {
        GameObject* segment = world.CreateGameObject("Segment", level->transform());
        segment->transform()->SetPosition(Vector3(0, 0, z));
        auto part = [&](const char* name, Vector3 at) {
            GameObject* o = world.CreateGameObject(name, segment->transform());
            o->transform()->SetLocalPosition(at);
            return o;
        };
        GameObject* floor = part("Floor", {0, -0.5f, kSegmentLength / 2});
        floor->SetLayer(8);
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(7.5f, 1, kSegmentLength));
        for (float lane : {-2.5f, 2.5f}) {
            GameObject* obstacle = part("Obstacle", {lane, 0.75f, lane > 0 ? 6.0f : 14.0f});
            obstacle->SetTag("Obstacle");
            obstacle->AddComponent<BoxCollider>()->SetSize(Vector3(2, 1.5f, 1));
        }
        GameObject* ramp = part("Ramp", {0, 0.5f, 10});
        ramp->SetLayer(8);
        ramp->transform()->SetLocalEulerAngles(Vector3(-15, 0, 0));
        ramp->AddComponent<BoxCollider>()->SetSize(Vector3(2.4f, 0.2f, 4));
        for (int c = 0; c < 6; ++c) {
            GameObject* coin = part("Coin", {0, 1, 2.0f + 3.0f * static_cast<float>(c)});
            coin->SetTag("Coin");
            auto* sphere = coin->AddComponent<SphereCollider>();
            sphere->SetRadius(0.4f);
            sphere->isTrigger = true;
        }
    }

    // Where the runner is after `i` steps, wrapping round the track.
    float RunnerZ(std::int64_t i) const {
        return std::fmod(static_cast<float>(i) * kSpeed * kStep, length - 40.0f) + 20.0f;
    }
};

void BM_GroundRay(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    std::int64_t i = 0, hits = 0;
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state) {
        RaycastHit hit;
        const float z = track.RunnerZ(i++);
        hits += Physics::Raycast(Vector3(0.3f, 3, z), Vector3::down, 3.05f, track.ground, &hit);
        benchmark::DoNotOptimize(hit);
    }
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_GroundRay)->Arg(2000)->Arg(20000);

void BM_CameraRay(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    std::int64_t i = 0;
    for (auto _ : state) {
        RaycastHit hit;
        const float z = track.RunnerZ(i++);
        const Vector3 camera(0, 5, z - 8), target(0, 1, z);
        benchmark::DoNotOptimize(Physics::Raycast(camera, target - camera,
                                                  (target - camera).magnitude(),
                                                  Physics::DefaultRaycastLayers, &hit));
    }
}
BENCHMARK(BM_CameraRay)->Arg(2000)->Arg(20000);

// A ray of no set length down the middle lane at coin height: the walk along
// the cells stops at the first cell past its nearest hit.
void BM_EndlessForwardRay(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    std::int64_t i = 0;
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(
            Physics::Raycast(Vector3(0, 1, track.RunnerZ(i++)), Vector3::forward, &hit));
    }
}
BENCHMARK(BM_EndlessForwardRay)->Arg(2000)->Arg(20000);

// The revive's clearing: one lane either side, 3 up and down, 2 s of running.
void BM_OverlapBoxClearing(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    std::vector<Collider*> found;
    std::int64_t i = 0;
    std::size_t count = 0;
    Physics::OverlapBox(Vector3::zero, Vector3::one, found);  // warms the list
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state) {
        count += Physics::OverlapBox(Vector3(0, 0, track.RunnerZ(i++)),
                                     Vector3(2.5f, 3, 2 * kSpeed), found);
    }
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
    state.counters["found"] = static_cast<double>(count) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapBoxClearing)->Arg(2000)->Arg(20000);

// One fixed step's contact pass: the runner has moved on by one step's run.
void BM_TriggerStep(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    std::int64_t i = 0;
    for (int warm = 0; warm < 200; ++warm) {
        track.runner->transform()->SetPosition(Vector3(0, 0, track.RunnerZ(i++)));
        track.scene->AfterFixedStep();
    }
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state) {
        track.runner->transform()->SetPosition(Vector3(0, 0, track.RunnerZ(i++)));
        track.scene->AfterFixedStep();
    }
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
    state.counters["contacts"] = static_cast<double>(track.scene->contactCount());
}
BENCHMARK(BM_TriggerStep)->Arg(2000)->Arg(20000);

// The floating-origin shift as the game makes it: four level containers and
// the runner move back by 100 (here back and forth), the world is told, and the
// next fixed step's contact pass runs. The shapes move with the broad phase's
// origin, so nothing scales with the track. Second argument 0: the same moves
// without telling the world, so every moved subtree is read again collider by
// collider (what the shift cost before the notice).
void BM_FloatingOriginShift(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)), 4);
    const bool announced = state.range(1) != 0;
    float shift = -100.0f;
    for (auto _ : state) {
        for (GameObject* level : track.levels)
            level->transform()->Translate(Vector3(0, 0, shift), Space::World);
        track.runner->transform()->Translate(Vector3(0, 0, shift), Space::World);
        if (announced)
            track.world.NotifyWorldShifted(Vector3(0, 0, shift));
        track.scene->AfterFixedStep();
        shift = -shift;
    }
}
BENCHMARK(BM_FloatingOriginShift)
    ->Args({2000, 1})
    ->Args({20000, 1})
    ->Args({2000, 0})
    ->Args({20000, 0})
    ->Unit(benchmark::kMicrosecond);

// The runner's physics step as the game runs it: forward movement, a ground ray
// and the floating-origin shift every 100; and the spawner's part, handing a
// level that has fallen behind forward again to the end of the track.
struct RunnerStep : Component {
    LayerMask ground = LayerMask::GetMask("Ground");
    std::vector<GameObject*>* levels = nullptr;
    std::vector<float> levelStarts;  // where each level begins, in the world
    float levelLength = 0.0f;
    long grounded = 0;
    long steps = 0;
    void FixedUpdate() override {
        transform()->Translate(Vector3(0, 0, kSpeed * kStep), Space::World);
        RaycastHit hit;
        ++steps;
        grounded += Physics::Raycast(transform()->position() + Vector3(0.3f, 3, 0), Vector3::down,
                                     3.05f, ground, &hit);
        const float z = transform()->position().z;
        const float trackLength = levelLength * static_cast<float>(levels->size());
        for (std::size_t i = 0; i < levels->size(); ++i) {
            if (levelStarts[i] + levelLength < z - 40.0f) {
                (*levels)[i]->transform()->Translate(Vector3(0, 0, trackLength), Space::World);
                levelStarts[i] += trackLength;
            }
        }
        if (z < 120.0f)
            return;
        const Vector3 shift(0, 0, -100);
        for (GameObject* level : *levels)
            level->transform()->Translate(shift, Space::World);
        for (float& start : levelStarts)
            start += shift.z;
        transform()->Translate(shift, Space::World);
        gameObject()->world()->NotifyWorldShifted(shift);
    }
};

// A second reader of the change feed, as the renderer will be.
struct PoseReader : WorldModule {
    explicit PoseReader(World& world) : world(world), reader(world.transformChanges()) {}
    World& world;
    TransformChangeFeed::Reader reader;
    long moved = 0;
    void PreRender() override {
        world.transformChanges().Read(reader, [this](Transform& t, const Matrix4x4&) {
            moved += t.localToWorldMatrix().m[14] != 0.0f;
        });
    }
};

// Not a timing: heap allocations per frame of a steady run over the track, with
// scripted input sampled, two readers of the change feed, the contact pass, a
// shift on every hundredth unit run and a level handed forward now and then,
// once the run has been three times round the track.
void BM_SteadyRunFrameAllocations(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)), 4);
    ScriptedInputSource script;
    for (std::int64_t frame = 0; frame < 4'000'000; frame += 30)
        script.Tap(frame, frame % 60 == 0 ? KeyCode::LeftArrow : KeyCode::RightArrow);
    Input::Attach(track.world, &script);
    PoseReader renderer(track.world);
    track.world.AddModule(&renderer);
    auto* step = track.runner->AddComponent<RunnerStep>();
    step->levels = &track.levels;
    step->levelLength = track.length / static_cast<float>(track.levels.size());
    for (std::size_t i = 0; i < track.levels.size(); ++i)
        step->levelStarts.push_back(static_cast<float>(i) * step->levelLength);
    track.runner->transform()->SetPosition(Vector3(0, 0, 20));
    const auto lapFrames = static_cast<int>(track.length / (kSpeed / 60.0f));
    track.world.Step(3 * lapFrames);
    const long stepsBefore = step->steps, groundedBefore = step->grounded;
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        track.world.Step();
        allocations += Bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["grounded_share"] = static_cast<double>(step->grounded - groundedBefore) /
                                       static_cast<double>(step->steps - stepsBefore);
    track.world.RemoveModule(&renderer);
    Input::Detach(track.world);
}
BENCHMARK(BM_SteadyRunFrameAllocations)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
