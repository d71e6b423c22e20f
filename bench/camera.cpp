// The run camera's per-frame step along a long track of obstacles: the
// see-through ray (with the fade and its return whenever an obstacle comes
// between camera and runner) and the follow easing. Tracks of 2,000 and 20,000
// obstacles of the same density, so a flat cost shows as equal times. The run
// score's frame is measured beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/InitializationManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "flow/ScoreManager.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "runner/CameraController.h"
#include "runner/PlayerStatsManager.h"
#include "support/CountingAllocator.h"
#include "track/Obstacle.h"

namespace {

using namespace Platform;
using Vellicor::CameraController;

constexpr float kSpacing = 2.0f;  // one obstacle every 2 units, lanes in turn
constexpr float kLanes[] = {-2.5f, 0.0f, 2.5f};
constexpr int kObstaclesPerLevel = 200;
constexpr float kFrameRun = 12.0f / 60.0f;
const Vector3 kOffset(0.0f, 3.5f, -8.0f);

struct Run {
    World world;
    GameObject* runner = nullptr;
    CameraController* camera = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    float length = 0.0f;

    explicit Run(int obstacles) {
        // The start-up has run: the scene's objects exist and every manager is on.
        auto* loader = world.CreateGameObject("Main Scene Objects Loader")
                           ->AddComponent<Vellicor::MainSceneObjectsLoader>();
        loader->SetEnabled(false);
        loader->isInitialized = true;
        auto* activator = world.CreateGameObject("Initialization Manager")
                              ->AddComponent<Vellicor::InitializationManager>();
        activator->StopAllCoroutines();
        activator->isDone = true;
        GameObject* managers = world.CreateGameObject("Game Manager");
        managers->AddComponent<Vellicor::GameManager>()->SetEnabled(false);
        managers->AddComponent<Vellicor::GameSession>()->gsData.gameSessionState =
            Vellicor::GameSessionState::Running;
        const MaterialPtr opaque = Material::Shared("_Material");
        GameObject* origin = world.CreateGameObject("Spawn Origin");
        GameObject* level = nullptr;
        for (int i = 0; i < obstacles; ++i) {
            if (i % kObstaclesPerLevel == 0) {
                level = world.CreateGameObject("Level " + std::to_string(i / kObstaclesPerLevel),
                                               origin->transform());
            }
            GameObject* root = world.CreateGameObject("Obstacle", level->transform());
            root->transform()->SetPosition(
                Vector3(kLanes[i % 3], 0.0f, static_cast<float>(i) * kSpacing));
            root->SetTag("Obstacle");
            root->AddComponent<BoxCollider>()->SetSize(Vector3(2.0f, 3.5f, 0.6f));
            root->AddComponent<Vellicor::Obstacle>()->parentObject = root;
            root->AddComponent<MeshRenderer>()->SetMaterial(opaque);
            root->CreateChild("Edge")->AddComponent<MeshRenderer>()->SetMaterial(opaque);
        }
        length = static_cast<float>(obstacles) * kSpacing;

        runner = world.CreateGameObject("Runner");
        runner->SetTag("Player");
        auto* capsule = runner->AddComponent<CapsuleCollider>();
        capsule->SetCenter(Vector3(0.0f, 0.9f, 0.0f));
        capsule->SetHeight(1.8f);
        capsule->isTrigger = true;
        stats = runner->AddComponent<Vellicor::PlayerStatsManager>();
        GameObject* view = world.CreateGameObject("Main Camera");
        camera = view->AddComponent<CameraController>();
        camera->offset = kOffset;
        camera->_material = opaque;
        camera->_materialTransparent = Material::Shared("_Material Transparent");
        world.Step(3);  // start steps
        stats->isGrounded = true;
    }

    // The runner `i` frames into the run, wrapping round the track; the camera
    // just off its offset, so that the easing has work to do.
    void Place(std::int64_t i) {
        const float z = std::fmod(static_cast<float>(i) * kFrameRun, length - 40.0f) + 20.0f;
        runner->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
        camera->transform()->SetPosition(Vector3(0.0f, 0.0f, z) + kOffset +
                                         Vector3(0.0f, 0.01f, 0.0f));
    }
};

void BM_CameraFrame(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
    std::int64_t i = 0;
    int fades = 0;
    for (int warm = 0; warm < 600; ++warm) {  // every list has grown to its size
        run.Place(i++);
        run.camera->Update();
    }
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state) {
        run.Place(i++);
        const auto* faded = run.camera->hitObject;
        run.camera->Update();
        fades += run.camera->hitObject != nullptr && run.camera->hitObject != faded;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / n;
    state.counters["fade_share"] = fades / n;
}
BENCHMARK(BM_CameraFrame)->Arg(2000)->Arg(20000);

void BM_ScoreFrame(benchmark::State& state) {
    World world;
    world.CreateGameObject("Game Manager")
        ->AddComponent<Vellicor::GameManager>()
        ->SetEnabled(false);
    world.CreateGameObject("Runner")->AddComponent<Vellicor::PlayerStatsManager>();
    // The first-run save goes to a folder of its own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "vellicor-bench-camera";
    std::filesystem::create_directories(folder);
    DataFolder::SetPath(folder);
    world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
    auto* score = world.CreateGameObject("Score Manager")->AddComponent<Vellicor::ScoreManager>();
    world.Step();
    score->StartScoring();
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state)
        score->Update();
    benchmark::DoNotOptimize(score->tempScore);
    state.counters["allocations_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - before) /
        static_cast<double>(state.iterations());
    DataFolder::ResetPath();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScoreFrame);

}  // namespace

BENCHMARK_MAIN();
