// The render scene's frame with the rule that keeps the runner in view on and
// off: every drawn renderer is tested against the camera's line to the runner
// and the camera's near zone, so the rule's cost follows what is drawn. A
// stretch of 200 pieces of ten renderers every 10 units along z stands, beside
// 2,000 or 20,000 idle renderers switched off in the pool; the frame allocates
// nothing once its lists are made.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Shader.h"
#include "support/CountingAllocator.h"

namespace {

using Platform::GameObject;
using Platform::MeshRenderer;
using Platform::PrimitiveShape;
using Platform::Vector3;

struct Track {
    Platform::World world;
    Platform::Camera* camera = nullptr;
    GameObject* runner = nullptr;

    explicit Track(int idle) {
        Platform::Shader::SetGlobalFloat("_CurveStrengthX", 0.005f);
        Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.005f);
        auto plain = Platform::Material::Shared("Bench Plain");
        for (int piece = 0; piece < 200 + idle / 10; ++piece) {
            GameObject* root = world.CreateGameObject("Piece");
            root->transform()->SetPosition(Vector3(0, 0, 10.0f * piece - 10.0f));
            for (int i = 0; i < 10; ++i) {
                GameObject* part = root->CreateChild("Part");
                part->transform()->SetLocalPosition(
                    Vector3(static_cast<float>(i % 3) * 2.5f - 2.5f, 0.5f, static_cast<float>(i)));
                auto* r = part->AddComponent<MeshRenderer>();
                r->shape = i % 2 ? PrimitiveShape::Cylinder : PrimitiveShape::Box;
                r->SetMaterial(plain);
            }
            root->SetActive(piece < 200);
        }
        runner = world.CreateGameObject("Runner");
        runner->transform()->SetPosition(Vector3(0, 0, 2));
        auto* body = runner->AddComponent<MeshRenderer>();
        body->shape = PrimitiveShape::Capsule;
        body->center = Vector3(0, 0.9f, 0);
        body->size = Vector3(0.5f, 1.8f, 0.5f);
        GameObject* eye = world.CreateGameObject("Camera");
        eye->transform()->SetPosition(Vector3(0, 3.5f, -6.0f));
        eye->transform()->SetEulerAngles(Vector3(14.036f, 0, 0));
        camera = eye->AddComponent<Platform::Camera>();
        camera->farClipPlane = 200.0f;
    }
};

void Frame(benchmark::State& state, bool keepInView) {
    Track track(static_cast<int>(state.range(0)));
    Platform::RenderScene& scene = Platform::RenderScene::Of(track.world);
    if (keepInView) {
        scene.sight.subject = track.runner->transform();
        scene.sight.offset = Vector3(0, 1.1f, 0);
        scene.sight.radius = 0.45f;
        scene.sight.near = 3.0f;
    }
    scene.BuildFrame(*track.camera, 1280, 720);  // looks and lists made outside the timer
    scene.BuildFrame(*track.camera, 1280, 720);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        benchmark::DoNotOptimize(scene.BuildFrame(*track.camera, 1280, 720).instances.data());
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["drawn"] = static_cast<double>(scene.frame().visibleRenderers);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_FrameWithoutTheSightRule(benchmark::State& state) {
    Frame(state, false);
}
BENCHMARK(BM_FrameWithoutTheSightRule)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_FrameKeepingTheRunnerInView(benchmark::State& state) {
    Frame(state, true);
}
BENCHMARK(BM_FrameKeepingTheRunnerInView)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
