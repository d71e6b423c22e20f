// Coins on a long track, with the game's runner and coin template: a frame of
// a running runner among its coins (those from 20 behind to 100 ahead of it
// switched on, as the spawner keeps them, the rest switched off as the pool
// keeps them; or, for comparison, every coin switched on), a frame with the
// magnet pulling in the coins of every lane, and one pick-up with its pulse,
// sound and counters. Frames run on tracks of 2,000 and 20,000 coins of the
// same density, so a flat cost shows as equal times.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackAssets.h"
#include "services/AudioManager.h"
#include "services/Vibration.h"
#include "support/CountingAllocator.h"
#include "support/FrameAllocations.h"
#include "support/RunManagers.h"
#include "support/ScratchFolder.h"
#include "track/Coin.h"

namespace {

using namespace Platform;

constexpr float kBlockLength = 10.0f;
constexpr int kCoinsPerBlock = 6;  // three in each side lane
constexpr float kAhead = 100.0f;   // how far ahead the spawner places
constexpr float kBehind = 20.0f;   // how far behind it takes coins back

// The runner of the game running down the middle lane of floor blocks, with
// `coinCount` coins from the game's template in the side lanes beside it; the
// save, the sound manager and the haptics are there, haptics on.
struct Track {
    Bench::ScratchFolder folder;
    AudioClip clip{"coinCollect", 22050, 1, {std::vector<std::int16_t>(2205, 100)}};
    World world;
    GameObject* runner = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    std::vector<Vellicor::Coin*> coins;
    std::vector<Vector3> places;      // of the coins, in the order they come
    std::size_t front = 0, back = 0;  // the window of standing coins
    bool allStanding;
    float length = 0.0f;

    Track(int coinCount, bool everyCoinStanding) : allStanding(everyCoinStanding) {
        Bench::MakeRunManagers(world);
        world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        GameObject* sound = world.CreateGameObject("Audio Manager");
        auto* audio = sound->AddComponent<Vellicor::AudioManager>();
        for (int i = 0; i < 6; ++i)
            audio->audioSources.push_back(
                sound->CreateChild("Effect")->AddComponent<AudioSource>());
        audio->coinCollect = &clip;
        world.CreateGameObject("Vibration")->AddComponent<Vellicor::Vibration>();

        // The runner comes first, as in the game, so each coin's start finds it.
        runner = world.Instantiate(Vellicor::Scenes::PlayerTemplate());
        stats = runner->GetComponent<Vellicor::PlayerStatsManager>();
        const Template& coin = *Vellicor::Scenes::TrackAssets::Game().templates.Find("Coin");
        const int blocks = coinCount / kCoinsPerBlock;
        length = static_cast<float>(blocks) * kBlockLength;
        const int ground = LayerMask::NameToLayer("Ground");
        for (int b = 0; b < blocks; ++b) {
            const float z = static_cast<float>(b) * kBlockLength;
            GameObject* floor = world.CreateGameObject("Floor");
            floor->SetLayer(ground);
            floor->transform()->SetPosition(Vector3(0, -0.5f, z + kBlockLength / 2));
            floor->AddComponent<BoxCollider>()->SetSize(Vector3(9, 1, kBlockLength));
            for (int c = 0; c < kCoinsPerBlock; ++c) {
                GameObject* piece = world.Instantiate(coin);
                coins.push_back(piece->GetComponent<Vellicor::Coin>());
                places.push_back(Vector3(c % 2 == 0 ? -2.5f : 2.5f, 0.5f,
                                         z + 1.5f + 3.0f * static_cast<float>(c / 2)));
            }
        }
        world.Step(3);  // the start steps, and a fixed step past them
        auto* mover = runner->GetComponent<Vellicor::PlayerMovementController>();
        mover->ResetPlayer();
        mover->SetInitialRunConditions();
        stats->repositionLimit = 1e9f;  // nothing here shifts the track with the world
        Vellicor::Vibration::hasHaptic = true;
        Restart();
    }
    ~Track() { Vellicor::Vibration::hasHaptic = false; }

    // Back to the start, every coin in its place: switched on when it stands
    // in the runner's window (or when all stand), else off.
    void Restart() {
        runner->transform()->SetPosition(Vector3(0, 0, 20.0f));
        stats->playerCurrentPosition = runner->transform()->position();
        back = front = 0;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            coins[i]->transform()->SetPosition(places[i]);
            coins[i]->gameObject()->SetActive(allStanding);
        }
        Follow();
    }
    // The spawner's window: coins come on 100 ahead and go 20 behind; a few
    // a frame at running speed.
    void Follow() {
        if (allStanding)
            return;
        const float z = runner->transform()->position().z;
        for (; front < coins.size() && places[front].z < z + kAhead; ++front)
            coins[front]->gameObject()->SetActive(true);
        for (; back < front && places[back].z < z - kBehind; ++back)
            coins[back]->gameObject()->SetActive(false);
    }
    // A frame, the window kept, the run started over near the end.
    void Frame(benchmark::State& state) {
        world.Step();
        Follow();
        if (runner->transform()->position().z > length - kAhead) {
            state.PauseTiming();
            Restart();
            state.ResumeTiming();
        }
    }
};

// One 1/60 s frame of the running runner among its coins; the second argument
// 1 keeps every coin of the track switched on instead.
void BM_CoinsFrame(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (int warm = 0; warm < 120; ++warm)
        track.Frame(state);
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state)
        track.Frame(state);
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
}
BENCHMARK(BM_CoinsFrame)->ArgsProduct({{2000, 20000}, {0, 1}});

// One frame with the magnet on: every side-lane coin the catch volume meets
// flies in and is picked up.
void BM_MagnetFrame(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)), false);
    track.stats->magnet->SetActive(true);
    for (int warm = 0; warm < 120; ++warm)
        track.Frame(state);
    const int& count = Vellicor::GameDataManager::instance->gameData.missionResource.CoinCollection;
    const int countBefore = count;
    const std::size_t before = Bench::AllocationCount();
    for (auto _ : state)
        track.Frame(state);
    Bench::ReportAllocations(state, Bench::AllocationCount() - before);
    const int collected = count - countBefore;
    state.counters["coins_per_frame"] =
        static_cast<double>(collected) / static_cast<double>(state.iterations());
    // A short estimating run may end before the first coin arrives.
    if (collected == 0 && state.iterations() >= 600)
        state.SkipWithError("the magnet brought in no coin");
}
BENCHMARK(BM_MagnetFrame)->Arg(2000)->Arg(20000);

// One pick-up: the pulse, the sound on the first idle effect source, the three
// counters, the runner's glow and the coin switched off. The coin comes back
// and the sound stops outside the timing.
void BM_PickUp(benchmark::State& state) {
    Track track(2000, false);
    Vellicor::Coin* coin = track.coins[10];
    auto* capsule = track.runner->GetComponent<CapsuleCollider>();
    Vellicor::AudioManager& audio = *Vellicor::AudioManager::instance;
    coin->gameObject()->SetActive(true);
    coin->OnTriggerEnter(*capsule);  // warms what a first pick-up makes
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        coin->gameObject()->SetActive(true);
        for (AudioSource* source : audio.audioSources)
            source->Stop();
        state.ResumeTiming();
        const std::size_t before = Bench::AllocationCount();
        coin->OnTriggerEnter(*capsule);
        allocations += Bench::AllocationCount() - before;
    }
    Bench::ReportAllocations(state, allocations);
}
BENCHMARK(BM_PickUp);

}  // namespace

BENCHMARK_MAIN();
