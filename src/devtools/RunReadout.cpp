/*
 * Reports on a run in two ways: static getters read the game's managers at the moment of the call,
 * while AfterFrame builds up a history in the object. The history notices a new state or level by
 * comparing pointers with those of the last frame, so something that comes and goes between two
 * calls is missed. Summary joins the history with the live scores. Runner gathers the runner's
 * fields into one copy, which Travelled and CoinsPulledIn then use. Each getter checks for its
 * manager first and falls back to a neutral value.
 */
#include "devtools/RunReadout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow/GameManager.h"
#include "flow/GameState.h"
#include "flow/ScoreManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "runner/AIMovementController.h"
#include "runner/AbilityController.h"
#include "runner/AbilityUIItem.h"
#include "runner/FlightController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "runner/Throwable.h"
#include "services/AnalyticTriggerer.h"
#include "track/ChunkSpawner.h"
#include "track/Coin.h"
#include "track/SpawnManager_V2.h"

namespace DevTools {

namespace {

using Vellicor::GameStateName;

// Null both before there is a manager and while the manager has no state, so callers need only one
// check.
const Vellicor::GameState* CurrentState() {
    const Vellicor::GameManager* manager = Vellicor::GameManager::instance;
    return manager != nullptr ? manager->currentState : nullptr;
}

int LaneIndex(Vellicor::Lanes lane) {
    // Halves the lane's value and shifts it: -2, 0 and 2 become 0, 1 and 2. The division rounds
    // toward zero, so -1 and 1 also give the middle lane, and the clamp holds anything further out
    // to the edge lanes.
    return std::clamp(static_cast<int>(lane) / 2 + 1, 0, 2);
}

}  // namespace

RunReadout::RunReadout() = default;
RunReadout::~RunReadout() = default;

void RunReadout::AfterFrame() {
    // The run controller exists once the splash scene has handed over to the game scene.
    const Vellicor::GameState* now = CurrentState();
    // Objects are compared, not names, so two state objects of one name in a row make two entries.
    // A null state is skipped without clearing the last one, so the same object coming back after
    // a gap is not listed again. The stored pointer is only compared, never read through.
    if (now != lastStateObject_ && now != nullptr) {
        states_.emplace_back(Platform::NameOf(now->stateName));
        lastStateObject_ = now;
    }
    const Vellicor::ChunkSpawner* spawner = track_.spawner();
    if (spawner != nullptr && spawner->currentSpawnedLevelData != lastLevel_ &&
        spawner->currentSpawnedLevelData != nullptr) {
        // Sharing ownership keeps the old level data alive, so a new level cannot turn up at the
        // same address and be taken for the old one. Fresh data for the same level number is
        // listed again, as in "4 4".
        lastLevel_ = spawner->currentSpawnedLevelData;
        levels_ += (levels_.empty() ? "" : " ") + std::to_string(lastLevel_->levelMap->levelNo);
    }
    const Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance;
    // States and levels are taken in before this point, so they are recorded even while there is
    // no runner.
    if (stats == nullptr)
        return;
    const float z = stats->thisTransform->position().z;
    // The runner's z drops back at each shift of the origin, so the shifts are added again: z 40
    // after 3 shifts of 100 is 340. The maximum keeps the furthest point when a new run starts
    // over.
    furthest_ = std::max(furthest_,
                         z + static_cast<float>(stats->repositionCount) * stats->repositionLimit);
    if (spawner != nullptr)
        reached_ = std::max(reached_, track_.LevelUnder(z));
}

std::string RunReadout::StatesPassed() const {
    std::string states;
    for (const std::string& s : states_)
        states += (states.empty() ? "" : " > ") + s;
    return states.empty() ? "none" : states;
}

std::string RunReadout::LevelsStarted() const {
    return levels_.empty() ? "none" : levels_;
}

std::string RunReadout::Summary() const {
    char reach[64];
    // 64 characters hold even the largest float, which has 39 digits before the point.
    std::snprintf(reach, sizeof reach, "%.1f", static_cast<double>(furthest_));
    return "states: " + StatesPassed() + ", levels started: " + LevelsStarted() +
           ", runner reached " + reach + " in level " + std::to_string(reached_) + ", score " +
           std::to_string(Score()) + ", best score " + std::to_string(BestScore());
}

GameStateName RunReadout::State() {
    const Vellicor::GameState* state = CurrentState();
    return state != nullptr ? state->stateName : GameStateName::Unset;
}

bool RunReadout::Tutorial() {
    return Vellicor::SpawnManager_V2::instance != nullptr &&
           Vellicor::SpawnManager_V2::instance->isTutorial;
}

bool RunReadout::ContinuePanelShown() {
    const Vellicor::GameManager* manager = Vellicor::GameManager::instance;
    // The state test also guards the pointer: without a manager State() is Unset, so the
    // right-hand side is not reached. Keep this order.
    return State() == GameStateName::GameDying && manager->isDyingPanelActive;
}

bool RunReadout::ContinueOffered() {
    // CurrentState() cannot be null here, because the panel check has already found a dying state.
    return ContinuePanelShown() && !CurrentState()->hasCompleted;
}

float RunReadout::SpeedFactor() {
    const Vellicor::GameManager* manager = Vellicor::GameManager::instance;
    // Without a manager the factor is 1, which leaves a speed multiplied by it unchanged.
    return manager != nullptr ? manager->globalSpeedFactor : 1.0f;
}

int RunReadout::LevelInPlay() {
    return Vellicor::GameDataManager::instance != nullptr
               ? Vellicor::GameDataManager::instance->gameData.levelData.currentLevel
               : 0;
}

std::string_view RunReadout::SavedEnvironment() {
    return Vellicor::GameDataManager::instance != nullptr
               ? Platform::NameOf(
                     Vellicor::GameDataManager::instance->gameData.levelData.lastEnvironment)
               : std::string_view("Unset");
}

int RunReadout::Score() {
    return Vellicor::ScoreManager::instance != nullptr
               ? Vellicor::ScoreManager::instance->currentScore
               : 0;
}

int RunReadout::BestScore() {
    return Vellicor::GameDataManager::instance != nullptr
               ? Vellicor::GameDataManager::instance->gameData.score.highestScore
               : 0;
}

int RunReadout::Coins() {
    return Vellicor::GameDataManager::instance != nullptr
               ? Vellicor::GameDataManager::instance->gameData.resource.totalCoins
               : 0;
}

int RunReadout::Hoverboards() {
    return Vellicor::GameDataManager::instance != nullptr
               ? Vellicor::GameDataManager::instance->gameData.resource.totalHoverboards
               : 0;
}

LedgerReading RunReadout::Ledger() {
    const Vellicor::Ledger::Tally& tally = Vellicor::Ledger::tally();
    // These four values fill the first four fields of LedgerReading by position. Savings checked
    // and unbalanced have the same type, so swapping them in the struct would compile and mix up
    // the numbers. The rest are set by name.
    LedgerReading r{Vellicor::Ledger::Checking(), tally.savesChecked, tally.unbalanced,
                    tally.lastImbalance};
    r.saves = tally.saves;
    r.lastSaved = tally.lastSaved;
    r.opened = tally.opened;
    r.lastOpened = tally.lastOpened;
    // The array has five places, so kCurrencies must not grow past five without it.
    for (int i = 0; i < Vellicor::Ledger::kCurrencies; ++i)
        r.inMemory[static_cast<std::size_t>(i)] =
            Vellicor::Ledger::Amount(static_cast<Vellicor::Currency>(i));
    const Vellicor::GameDataManager* data = Vellicor::GameDataManager::instance;
    r.holding = data != nullptr && data->recordReady();
    r.runCoins = Vellicor::ScoreManager::instance != nullptr
                     ? Vellicor::ScoreManager::instance->currenCoin
                     : 0;
    return r;
}

std::string_view RunReadout::DeathReason() {
    return Platform::NameOf(Vellicor::AnalyticTriggerer::deathReason);
}

RunnerReading RunReadout::Runner() {
    RunnerReading r;
    const Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance;
    // The early return hands back the defaults: present is false, the lane is the middle one and
    // travelled is 0, which Travelled relies on.
    if (stats == nullptr || stats->thisTransform == nullptr)
        return r;
    r.present = true;
    r.position = stats->thisTransform->position();
    r.travelled =
        r.position.z + static_cast<float>(stats->repositionCount) * stats->repositionLimit;
    r.repositionLimit = stats->repositionLimit;
    r.lane = LaneIndex(stats->currentLane);
    r.state = stats->currentPlayerState;
    r.stumbleLocation = stats->stumbleLocation;
    r.expectedInput = stats->expectedInput;
    r.runningSpeed = stats->runningSpeed;
    r.laneDistance = stats->laneDistance;
    r.bodyRadius = Vellicor::PlayerStatsManager::kCapsuleRadius;
    if (stats->isSuperJump) {
        // The order is height, rise, stay, fall. The shares multiply the jump's time directly, so
        // 0.8 s with a share of 0.25 gives 0.2 s.
        r.jump = {stats->superJumpHeight, stats->superJumpTime * stats->superJumpUpTimePercent,
                  stats->superJumpTime * stats->superJumpStayTimePercent,
                  stats->superJumpTime * stats->superJumpDownTimePercent};
    } else {
        r.jump = {stats->jumpHeight, stats->jumpTime * stats->jumpUpTimePercent,
                  stats->jumpTime * stats->jumpStayTimePercent,
                  stats->jumpTime * stats->jumpDownTimePercent};
    }
    r.grounded = stats->isGrounded;
    r.laneSwitching = stats->isLaneSwitching;
    r.transitioning = stats->isTransitioning;
    r.endZone = stats->currZone == Vellicor::Zone::End;
    r.flightMode = stats->isFlightMode;
    r.flightRising = stats->isFlightElevating;
    r.flightLanding = stats->isFlightLanding;
    r.flightUpTime = stats->flightUpTime;
    r.flightSpeed = stats->flightSpeed;
    if (const Vellicor::AbilityController* row = Vellicor::AbilityController::instance) {
        // The time left is the filled part of the jetpack's HUD item: a fill of 0.5 on 8 s is 4 s.
        // With no item shown it stays 0, even if flightMode is set.
        if (const Vellicor::AbilityUIItem* jetpack =
                row->ShownItemOf(Vellicor::AbilityType::JetpackLevel))
            r.flightLeft = jetpack->fillAmount() * jetpack->totalTime;
    }
    r.superJump = stats->isSuperJump;
    r.hovering = stats->isHovering;
    r.magneting = stats->isMagneting;
    r.takesHoverboard = stats->canActivateHoverBoard;
    r.stumbled = stats->hasStumbled;
    r.takesJump = stats->canTakeJumpInput;
    r.takesSlide = stats->canTakeSlideInput;
    r.takesLaneSwitch = stats->canTakeLaneSwitchInput;
    if (const Vellicor::PlayerMovementController* mover =
            Vellicor::PlayerMovementController::instance) {
        r.upDownQueued = static_cast<int>(mover->udInputQueue.size());
        // An empty queue has no front to read, so upDownHead then stays Unset.
        if (!mover->udInputQueue.empty())
            r.upDownHead = mover->udInputQueue.front();
        r.upDownHandled = mover->processedUDInput;
        // The mover keeps ownership of the flight controller; the pointer is only borrowed to copy
        // its values. Without one, the phase time and both heights stay 0.
        if (const Vellicor::FlightController* flight = mover->flightController.get()) {
            r.flightPhaseTime = flight->lerpTime;
            r.flightTopY = flight->maxHeight;
            r.landingToY = flight->initialHeight;
        }
    }
    return r;
}

float RunReadout::Travelled() {
    return Runner().travelled;
}

std::optional<float> RunReadout::BossZ() {
    const Vellicor::AIMovementController* boss = Vellicor::AIMovementController::instance;
    // Only presence and being switched on count here, so a boss that has not entered or is being
    // sent away still has a position, while BossBehind gives none.
    if (boss == nullptr || !boss->gameObject()->activeInHierarchy())
        return std::nullopt;
    return boss->transform()->position().z;
}

std::optional<float> RunReadout::BossBehind() {
    const Vellicor::AIMovementController* boss = Vellicor::AIMovementController::instance;
    const Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance;
    if (boss == nullptr || stats == nullptr || !boss->hasEntered || boss->isBanishing)
        return std::nullopt;
    // Both positions are raw z values, without the origin's shifts. A runner at 50 and a boss at
    // 44 give 6; a boss ahead of the runner gives a negative number.
    return stats->thisTransform->position().z - boss->transform()->position().z;
}

int RunReadout::PaperRolls() {
    return Vellicor::GameDataManager::instance != nullptr
               ? Vellicor::GameDataManager::instance->gameData.resource.totalToiletPaperRolls
               : 0;
}

int RunReadout::RollsInTheAir(Platform::World& world) {
    return static_cast<int>(world.FindObjectsOfType<Vellicor::Throwable>().size());
}

int RunReadout::CoinsPulledIn(Platform::World& world) {
    const RunnerReading runner = Runner();
    if (!runner.present)
        return 0;
    int pulled = 0;
    for (const Vellicor::Coin* coin : world.FindObjectsOfType<Vellicor::Coin>()) {
        const Platform::Vector3 at = coin->transform()->position();
        // The margins leave out coins already arriving. With the runner at x 0, z 20, a pulled
        // coin at x 2.5, z 25 counts, but it stops counting once its x is within 1 of the runner's
        // or its z is no more than 21. The total is therefore a momentary count, not a tally of
        // coins collected.
        if (coin->magnetTrigger && at.z > runner.position.z + 1.0f &&
            std::abs(at.x - runner.position.x) > 1.0f)
            ++pulled;
    }
    return pulled;
}

}  // namespace DevTools
