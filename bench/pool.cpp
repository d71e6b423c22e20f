// The object pool: filling it from the game's content, and the spawner's
// round trip of one piece (take, place, switch on, give back) once the pool
// is warm, with 2,000 and 20,000 pieces standing in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "scenes/TrackAssets.h"
#include "support/CountingAllocator.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"

namespace {

using Vellicor::ObjectName;
using Vellicor::ObjectType;
using Vellicor::PoolManager;
using Vellicor::Scenes::TrackAssets;

PoolManager* MakePool(Platform::World& world,
                      std::shared_ptr<const Vellicor::PoolDictionary> dictionary) {
    auto* pool = world.CreateGameObject("Pool Manager")->AddComponent<PoolManager>();
    pool->poolDictionary = std::move(dictionary);
    pool->templates = &TrackAssets::Game().templates;
    pool->_material = Platform::Material::Shared("_Material");
    return pool;
}

// Steps frames until the fill is over; the frames it took.
int FillPool(Platform::World& world, PoolManager& pool) {
    pool.PreparePool();
    int frames = 0;
    while (!pool.isPoolReady) {
        world.Step();
        ++frames;
    }
    return frames;
}

// Every pair of the content at its authored quantity, one name per frame.
void BM_FillFromContent(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    const auto dictionary = TrackAssets::Game().content.poolDictionary;
    std::size_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Platform::World>();
        PoolManager* pool = MakePool(*world, dictionary);
        state.ResumeTiming();
        const std::size_t before = Bench::AllocationCount();
        frames = FillPool(*world, *pool);
        allocations += Bench::AllocationCount() - before;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    int instances = 0;
    for (const auto& type : dictionary->objectDictionary) {
        for (const auto& name : type.names)
            instances += name.objectAndQuantity.quantity;
    }
    state.counters["instances"] = instances;
    state.counters["frames"] = frames;
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FillFromContent)->Unit(benchmark::kMillisecond);

// The blockers and plants that stand idle around the measured pairs.
constexpr ObjectName kBulk[] = {
    ObjectName::Brimwold_path_blocker_block,  ObjectName::Brimwold_path_blocker_jumpslide,
    ObjectName::Brimwold_path_blocker_slide,  ObjectName::Garage_path_blocker_block,
    ObjectName::Garage_path_blocker_jump,     ObjectName::Garage_path_blocker_jumpslide,
    ObjectName::Garage_path_blocker_slide,    ObjectName::Warehouse_path_blocker_block,
    ObjectName::Warehouse_path_blocker_jump,  ObjectName::Warehouse_path_blocker_jumpslide,
    ObjectName::Warehouse_path_blocker_slide, ObjectName::Cafeteria_path_blocker_block,
    ObjectName::Cafeteria_path_blocker_jump,  ObjectName::Cafeteria_path_blocker_jumpslide,
    ObjectName::Cafeteria_path_blocker_slide,
};

// A pool of `standing` pieces: the measured coin and blocker pairs at
// `measured` instances each, the rest spread over the other blockers.
std::shared_ptr<Vellicor::PoolDictionary> Dictionary(int standing, int measured) {
    auto dictionary = std::make_shared<Vellicor::PoolDictionary>();
    dictionary->objectDictionary = {
        {ObjectType::Coin, {{ObjectName::Coin, {"Coin", measured}}}},
        {ObjectType::Obstacle,
         {{ObjectName::Brimwold_path_blocker_jump, {"Brimwold_path_blocker_jump", measured}}}},
    };
    const int bulk = std::max(0, standing - 2 * measured);
    const int count = static_cast<int>(std::size(kBulk));
    for (int i = 0; i < count; ++i) {
        dictionary->objectDictionary[1].names.push_back(
            {kBulk[i], {std::string(Platform::NameOf(kBulk[i])), bulk / count}});
    }
    return dictionary;
}

// One piece taken, placed on the track, switched on and given back, as the
// spawner does ahead of and behind the runner; a frame passes every 32 round
// trips so that the queued resets run.
void RoundTrip(benchmark::State& state, ObjectType type, ObjectName name,
               std::shared_ptr<const Vellicor::PoolDictionary> dictionary) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    Platform::World world;
    PoolManager* pool = MakePool(world, std::move(dictionary));
    FillPool(world, *pool);
    Platform::Transform* level = world.CreateGameObject("Level 1")->transform();
    const auto roundTrip = [&] {
        Vellicor::Poolable* piece = pool->GetObject(type, name);
        piece->transform()->SetParent(level, false);
        piece->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 40.0f));
        piece->gameObject()->SetActive(true);
        piece->ResetObject();
        pool->SendToPool(piece);
    };
    // Warm: every ring and list has met its largest size.
    for (int i = 0; i < 256; ++i)
        roundTrip();
    world.Step(2);

    std::size_t allocations = 0;
    std::int64_t trips = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        roundTrip();
        allocations += Bench::AllocationCount() - before;
        if (++trips % 32 == 0) {
            state.PauseTiming();
            world.Step();
            state.ResumeTiming();
        }
    }
    state.counters["allocations_per_trip"] =
        static_cast<double>(allocations) / static_cast<double>(trips);
}

// The content's pair sizes (60 coins): the trip must not grow with the
// number of pieces standing in the pool.
void BM_RoundTrip(benchmark::State& state, ObjectType type, ObjectName name) {
    RoundTrip(state, type, name, Dictionary(static_cast<int>(state.range(0)), 60));
}
BENCHMARK_CAPTURE(BM_RoundTrip, Coin, ObjectType::Coin, ObjectName::Coin)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_RoundTrip, Blocker, ObjectType::Obstacle,
                  ObjectName::Brimwold_path_blocker_jump)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kNanosecond);

// Every standing piece in the measured coin pair: taking one out of its
// pair's container costs as many siblings as the container holds.
void BM_RoundTripCrowdedPair(benchmark::State& state) {
    const int standing = static_cast<int>(state.range(0));
    RoundTrip(state, ObjectType::Coin, ObjectName::Coin, Dictionary(0, standing));
}
BENCHMARK(BM_RoundTripCrowdedPair)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
