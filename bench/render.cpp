// The render scene's frame: culling, batching and the instance lists for a
// track of many standing pieces, measured at two sizes to show that the cost
// per frame follows what stands, and that a steady frame allocates nothing.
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

// Pieces of ten renderers each (a floor, walls, props, coins) every 10 units
// along z, with a runner casting a shadow at the start and the camera behind it.
struct Track {
    Platform::World world;
    Platform::Camera* camera = nullptr;

    explicit Track(int renderers) {
        Platform::Shader::SetGlobalFloat("_CurveStrengthX", 0.005f);
        Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.005f);
        auto plain = Platform::Material::Shared("Bench Plain");
        auto carpet = Platform::Material::Shared("Bench Carpet");
        carpet->texture = "Carpet Tiles";
        carpet->textureScale = 2.5f;
        for (int piece = 0; piece < renderers / 10; ++piece) {
            GameObject* root = world.CreateGameObject("Piece");
            root->transform()->SetPosition(Vector3(0, 0, 10.0f * piece));
            for (int i = 0; i < 10; ++i) {
                GameObject* part = root->CreateChild("Part");
                part->transform()->SetLocalPosition(
                    Vector3(static_cast<float>(i % 3) - 1, 0.5f, static_cast<float>(i)));
                auto* r = part->AddComponent<MeshRenderer>();
                r->shape = i == 0 ? PrimitiveShape::Box
                                  : (i % 2 ? PrimitiveShape::Cylinder : PrimitiveShape::Box);
                r->SetMaterial(i == 0 ? carpet : plain);
            }
            if (piece == 0)
                root->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(8, 0.1f, 10));
        }
        GameObject* runner = world.CreateGameObject("Runner");
        runner->transform()->SetPosition(Vector3(0, 1, 2));
        auto* r = runner->AddComponent<MeshRenderer>();
        r->shape = PrimitiveShape::Capsule;
        r->size = Vector3(0.8f, 1.8f, 0.8f);
        r->castShadow = true;
        GameObject* eye = world.CreateGameObject("Camera");
        eye->transform()->SetPosition(Vector3(0, 3.4f, -4.5f));
        eye->transform()->SetEulerAngles(Vector3(14.036f, 0, 0));
        camera = eye->AddComponent<Platform::Camera>();
        camera->farClipPlane = 200.0f;
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    Platform::RenderScene& scene = Platform::RenderScene::Of(track.world);
    scene.BuildFrame(*track.camera, 1280, 720);  // looks and lists made outside the timer
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        benchmark::DoNotOptimize(scene.BuildFrame(*track.camera, 1280, 720).instances.data());
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["drawn"] = static_cast<double>(scene.frame().visibleRenderers);
    state.counters["batches"] = static_cast<double>(scene.frame().batches.size());
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["ns_per_renderer"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
