// A running frame of the whole game (every component, the physics steps, the
// track, the interface; no rendering) with all five power-ups on at once: the
// hoverboard ridden, the magnet pulling coins in, 2X, the boots and the
// jetpack's flight, their five HUD items draining; beside 2,000 and 20,000
// idle pieces. For comparison the same frames with the power-ups left to the
// track (the bot plays, taking what it meets). The bot plays up to level 50,
// as in the whole-frame benchmark, so that the pool's pieces have all been
// used once and the level outlasts the measurement; its input is given outside
// the timing; the power-ups go on once the runner is past the last level's
// end. A stairway's re-grounding ends a flight: the jetpack is then taken
// again, outside the timing, as another pick-up would. Reported: the mean, the
// 99th percentile, the heap allocations of a steady frame, the frames apart in
// which a power-up was picked up (its analytics event allocates) and the
// flights taken again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "autoplay/Autoplay.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/UpgradeManager.h"
#include "runner/AbilityController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "support/CountingAllocator.h"
#include "support/ScratchFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Vellicor::GameStateName;

constexpr int kLevel = 50;
constexpr std::int64_t kSettleFrames = 120;
constexpr std::int64_t kPowerUpSettleFrames = 1200;
constexpr std::int64_t kFrames = 1200;  // 20 s of the run
constexpr int kLongEnough = 100000;     // seconds of every power-up

struct Piece : Platform::Component {
    void Update() override {}
};

int PowerUpsOn() {
    const Vellicor::PlayerStatsManager& stats = *Vellicor::PlayerStatsManager::instance;
    return (stats.isHovering ? 1 : 0) + (stats.isMagneting ? 1 : 0) +
           (stats.score2xTriggered ? 1 : 0) + (stats.isSuperJump ? 1 : 0) +
           (stats.isFlightMode ? 1 : 0);
}

int PickUps(const Autoplay::Autoplay& bot) {
    const Autoplay::PowerUps taken = bot.result().powerUps;
    return taken.magnet + taken.jetpack + taken.x2 + taken.boots + taken.hoverboard;
}

int ItemsShown() {
    int shown = 0;
    for (const Platform::GameObject* item : Vellicor::AbilityController::instance->items)
        shown += item->activeSelf() ? 1 : 0;
    return shown;
}

// Every power-up on, for longer than the measurement lasts.
void AllFiveOn() {
    Vellicor::UpgradeManager& upgrades = *Vellicor::UpgradeManager::instance;
    upgrades.currentMagnetTime = upgrades.currentJetpackTime = upgrades.currentMultiplierTime =
        upgrades.currentSuperJumpTime = upgrades.currentHoverBoardTime = kLongEnough;
    using Vellicor::Currency;
    using Vellicor::Ledger;
    Ledger::Change(Currency::Hoverboards, 5 - Ledger::Amount(Currency::Hoverboards),
                   Vellicor::LedgerReason::Setup);
    Vellicor::PlayerMovementController& mover = *Vellicor::PlayerMovementController::instance;
    if (!Vellicor::PlayerStatsManager::instance->isHovering)
        mover.EnableHoverBoard();
    mover.EnableMagnet();
    mover.EnableScoreMultiplier();
    mover.EnableSuperJump();
    mover.EnableFlying();
}

void BM_PowerUpFrame(benchmark::State& state) {
    const int idle = static_cast<int>(state.range(0));
    const bool allFive = state.range(1) != 0;
    Bench::ScratchFolder folder;
    const Platform::LogLevel logLevel = Platform::Log::minimumLevel();
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    Platform::HeadlessDriver::SeedRandom(1);
    {
        Platform::World world;
        Autoplay::AutoplayOptions options;
        options.levels = kLevel + 1;
        Autoplay::Autoplay bot(options);
        bot.Start(world);

        // A frame in which a power-up is picked up sends its analytics event,
        // which allocates: such frames are counted apart from the steady ones.
        std::size_t allocations = 0;
        std::int64_t pickUpFrames = 0;
        int flightsAgain = 0;
        bool flying = false;
        const auto step = [&] {
            bot.BeforeStep(world);
            const int taken = PickUps(bot);
            const std::size_t before = Bench::AllocationCount();
            const auto begin = Clock::now();
            world.Step();
            const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            const std::size_t made = Bench::AllocationCount() - before;
            if (PickUps(bot) != taken)
                ++pickUpFrames;
            else
                allocations += made;
            if (flying && !Vellicor::PlayerStatsManager::instance->isFlightMode) {
                Vellicor::PlayerMovementController::instance->EnableFlying();
                ++flightsAgain;
            }
            return std::pair{bot.AfterStep(seconds), seconds};
        };
        bool ready = true;
        while (ready && !(bot.LevelInPlay() == kLevel && bot.state() == GameStateName::GameRunning))
            ready = step().first;
        for (int i = 0; i < idle; ++i) {
            Platform::GameObject* piece = world.CreateGameObject("piece");
            piece->SetActive(false);
            piece->AddComponent<Piece>();
        }
        // Past the last level's end zone, which would end a flight at once.
        for (std::int64_t i = 0; ready && i < kSettleFrames; ++i)
            ready = step().first;
        if (allFive && ready) {
            AllFiveOn();
            flying = true;
        }
        // The contact lists grow to what the magnet's wide volume meets at once.
        for (std::int64_t i = 0; ready && i < kPowerUpSettleFrames; ++i)
            ready = step().first;
        if (!ready) {
            state.SkipWithError("the bot did not reach the level");
        }
        std::vector<double> micros;
        micros.reserve(static_cast<std::size_t>(kFrames));
        allocations = 0;
        pickUpFrames = 0;
        flightsAgain = 0;
        for (auto _ : state) {
            if (!ready)
                break;
            const auto [more, seconds] = step();
            state.SetIterationTime(seconds);
            micros.push_back(seconds * 1e6);
            if (!more || bot.state() != GameStateName::GameRunning || bot.LevelInPlay() != kLevel ||
                (allFive && PowerUpsOn() != 5)) {
                state.SkipWithError("the level or a power-up ended while measured");
                break;
            }
        }
        if (!micros.empty()) {
            const auto at = micros.begin() + static_cast<std::ptrdiff_t>(micros.size() * 99 / 100);
            std::nth_element(micros.begin(), at, micros.end());
            state.counters["p99_us"] = *at;
            const auto steady =
                static_cast<double>(static_cast<std::int64_t>(micros.size()) - pickUpFrames);
            state.counters["allocs_per_steady_frame"] =
                steady > 0 ? static_cast<double>(allocations) / steady : 0.0;
            state.counters["pick_up_frames"] = static_cast<double>(pickUpFrames);
            state.counters["power_ups_on"] = PowerUpsOn();
            state.counters["flights_again"] = flightsAgain;
            state.counters["items_shown"] = ItemsShown();
        }
        bot.Stop(world);
    }
    Platform::Log::SetMinimumLevel(logLevel);
}

}  // namespace

BENCHMARK(BM_PowerUpFrame)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->ArgNames({"idle", "all_five"})
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
