/*
 * Builds runner track from tiles, coins and obstacles in two separate ways. BuildInputSets feeds
 * lists of moves one at a time to a routine that turns them into timed phases, cuts the phases
 * into units of track and fills the lanes unit by unit. The other GenerateTileSet lays out a fixed
 * scheme from a difficulty number. Both hang each new tile on the one before, whose type decides
 * where the track goes next. Lane, turn, coin and tile state lives in members, so one set
 * continues where the last one stopped, and the sets must be built in order.
 */
#include "track/SpawnManager.h"

#include <cmath>
#include <string>

#include "flow/ReferenceManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "runner/PlayerStatsManager.h"
#include "track/Obstacle.h"
#include "track/Tile.h"

namespace Vellicor {

namespace {

using Platform::Transform;
using Platform::Vector3;

// The lanes as the obstacle offsets count them.
constexpr int kLeft = -1, kMiddle = 0, kRight = 1;

int Ceil(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

// Every caller runs after the runner's record was found.
const PlayerStatsManager& SpawnManager::Runner() const {
    return *PlayerStatsManager::instance;
}

float SpawnManager::TileSize() {
    // The first positive size is kept and the template is not probed again. The Tile default is
    // stored before the probe, so it stands when there is no tile template or the template has no
    // Tile on its root.
    if (tileSize_ > 0)
        return tileSize_;
    tileSize_ = Tile().tileSquareSize;
    const ReferenceManager* references = ReferenceManager::instance;
    if (references != nullptr && references->tile != nullptr) {
        // A dormant copy, read and gone at once.
        Platform::GameObject* probe = Platform::Instantiate(*references->tile);
        probe->SetActive(false);
        if (const auto* tile = probe->GetComponent<Tile>())
            tileSize_ = tile->tileSquareSize;
        Platform::DestroyImmediate(probe);
    }
    return tileSize_;
}

// --- Time, phases and distances --------------------------------------------------------

float SpawnManager::MinimumRequiredGamePlayTime(
    const std::vector<InputManipulator>& inputSet) const {
    // Starts from one second and adds each move's own duration plus half a second of margins; a
    // Reset adds a flat second. A single LaneSwitch with a laneSwitchTime of 0.3 gives 1 + 0.3 +
    // 0.5 = 1.8 seconds.
    const PlayerStatsManager& runner = Runner();
    constexpr float kMargins = 0.25f + 0.25f;
    float seconds = 1;
    for (const InputManipulator move : inputSet) {
        switch (move) {
            case InputManipulator::Reset:
                seconds += 1;
                break;
            case InputManipulator::LaneSwitch:
                seconds += runner.laneSwitchTime + kMargins;
                break;
            case InputManipulator::Jump:
                seconds += runner.jumpUpTime + runner.jumpStayTime + runner.jumpDownTime + kMargins;
                break;
            case InputManipulator::Slide:
                seconds += runner.slideDuration + kMargins;
                break;
            case InputManipulator::Turn:
                // A turn lasts as long as it takes to run across one tile. The cast is there
                // because TileSize fills its cache on first use and so is not const.
                seconds +=
                    const_cast<SpawnManager*>(this)->TileSize() / runner.runningSpeed + kMargins;
                break;
            case InputManipulator::Unset:
                break;
            default:
                Platform::Log::Error("Something went wrong");
                break;
        }
    }
    return seconds;
}

std::vector<TileSetPhase> SpawnManager::TimeToDividePhases(
    const std::vector<InputManipulator>& inputSet, float totalGameplayTimeOnTileSet,
    float /*minimumGameplayTime*/) {
    // Turns the moves into phases measured in units of track, in running order. Each lane switch,
    // jump or slide becomes a critical start, the move itself, a critical end and a free phase.
    // The time budget is only reported in the log; it neither stretches nor cuts the phases.
    const PlayerStatsManager& runner = Runner();
    const float speed = runner.runningSpeed;
    std::vector<TileSetPhase> phases;
    float time = 0;
    int units = 0;
    const auto byDuration = [&](TileSetPhaseType phase, float duration) {
        // Every phase is rounded up on its own, so units can run ahead of time: at speed 10, a
        // quarter of a second is 2.5 and becomes 3 units.
        const int u = Ceil(speed * duration);
        phases.emplace_back(phase, u);
        time += duration;
        units += u;
    };
    const auto byUnits = [&](TileSetPhaseType phase, int u) {
        phases.emplace_back(phase, u);
        time += static_cast<float>(u) / speed;
        units += u;
    };
    using P = TileSetPhaseType;
    // 1.
    if (currentTileSetCount == 0) {
        // Only the very first set gets a lead-in of three seconds, in which nothing is placed. The
        // total for the log grows with it.
        byDuration(P::InitialPhase, 3);
        totalGameplayTimeOnTileSet += 3;
    }
    // 2.
    for (const InputManipulator move : inputSet) {
        switch (move) {
            case InputManipulator::Reset:
                byDuration(P::CriticalPhaseStart, 0.25f);
                byDuration(P::ResetPhase, 1);
                byDuration(P::CriticalPhaseEnd, 0.25f);
                byDuration(P::FreePhase, 0);
                break;
            case InputManipulator::LaneSwitch:
            case InputManipulator::Jump:
            case InputManipulator::Slide:
                byDuration(P::CriticalPhaseStart, 0.25f);
                if (move == InputManipulator::LaneSwitch)
                    byDuration(P::LaneSwitchPhase, runner.laneSwitchTime);
                else if (move == InputManipulator::Jump)
                    byDuration(P::JumpPhase,
                               runner.jumpUpTime + runner.jumpStayTime + runner.jumpDownTime);
                else
                    byDuration(P::SlidePhase, runner.slideDuration);
                byDuration(P::CriticalPhaseEnd, 0.25f);
                byDuration(P::FreePhase, 0);
                break;
            case InputManipulator::Turn: {
                // Padded up to the next tile boundary, so that the turn fills one tile.
                const float size = TileSize();
                // With a tile size of 10 and 23 units so far, the boundary is 30 and the critical
                // start gets 7 units. When units already sits on a boundary the padding is 0. The
                // turn phase relies on this: its first unit must open a new tile, because that
                // tile becomes the turn.
                const int boundary = static_cast<int>(size * std::ceil(units / size));
                byUnits(P::CriticalPhaseStart, boundary - units);
                byUnits(P::TurnPhase, Ceil(size));
                byDuration(P::CriticalPhaseEnd, 0.25f);
                byDuration(P::FreePhase, 0);
                break;
            }
            case InputManipulator::Unset:
                break;
            default:
                Platform::Log::Error("Something went wrong");
                break;
        }
    }
    // 3. and 4.
    Platform::Log::Info("TileSet GameplayTime: ", Platform::ToText(totalGameplayTimeOnTileSet),
                        " Generated GamePlay Time: ", Platform::ToText(time),
                        "Total Unit generated: ", units);
    // Has no units and places nothing; GenerateTileSet counts the set as finished when it reaches
    // this phase.
    phases.emplace_back(P::EndPhase, 0);
    return phases;
}

int SpawnManager::CalculatePerCoinGap() const {
    return Ceil(Runner().runningSpeed * Runner().laneSwitchTime);
}

float SpawnManager::DistanceCoveredByPlayer(float duration) const {
    return Runner().runningSpeed * duration;
}

// A started tile counts as a whole one: a distance of 25 over tiles of 10 needs 3.
int SpawnManager::DistanceToNumberOfTiles(float distance) {
    return Ceil(distance / TileSize());
}

Lanes SpawnManager::RandomToAdjacentLane(Lanes lane) const {
    // Only the middle lane leads to a draw. A side lane, and Unset too, comes back unchanged, so a
    // coin line on a side stays there until a lane switch moves it.
    if (lane != Lanes::MiddleLane)
        return lane;
    return Platform::Random::Range(0, 2) == 0 ? Lanes::LeftLane : Lanes::RightLane;
}

// --- Tiles and what stands on them ----------------------------------------------------------

Transform* SpawnManager::SetCurrentTileNextToPreviousTile(Transform* current, Transform* previous) {
    // The type of the previous tile, not of the current one, decides the step. Without a Tile
    // component, or with an unset type, current keeps the place it has.
    const Tile* before = previous->gameObject()->GetComponent<Tile>();
    const TileType type = before != nullptr ? before->thisTileType : TileType::Unset;
    const float size = TileSize();
    const Platform::Quaternion turn = previous->rotation();
    switch (type) {
        case TileType::Straight:
            current->SetPositionAndRotation(previous->position() + previous->forward() * size,
                                            turn);
            break;
        case TileType::TurnDirection_Right:
            // The step goes along the previous tile's own right, and the yaw is multiplied on
            // after its rotation, so the turn is relative to the way the track was heading. From
            // the origin with size 10 and no rotation, the next tile stands at x = 10, yawed by 90
            // degrees.
            current->SetPositionAndRotation(previous->position() + previous->right() * size,
                                            turn * Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
            break;
        case TileType::TurnDirection_Left:
            current->SetPositionAndRotation(previous->position() - previous->right() * size,
                                            turn * Platform::Quaternion::Euler(0.0f, -90.0f, 0.0f));
            break;
        default:
            break;
    }
    return current;
}

Transform* SpawnManager::NewTile(TileType type, Transform* parent) {
    // Needs the ReferenceManager and its tile template; both GenerateTileSet routines check them
    // before they come here. The tile is only made and typed, so placing it after the previous one
    // is left to the caller.
    Platform::GameObject* object = Platform::Instantiate(*ReferenceManager::instance->tile, parent);
    object->SetActive(true);
    if (Tile* tile = object->GetComponent<Tile>())
        tile->Initialize(type);
    return object->transform();
}

float SpawnManager::UnitOffset(int remainingBalance) {
    // Turns the units still open on a tile into a z offset from the tile's origin. For a size of
    // 10, a balance of 10 gives 10 - 5 - 10 = -5 at the near end, and a balance of 1 gives 4 at
    // the far end.
    const int s = static_cast<int>(TileSize());
    return static_cast<float>(s - s / 2 - remainingBalance);
}

void SpawnManager::SetCoin(Lanes lane, Transform* tileTransform, int remainingBalance) {
    PlaceCoin(lane, tileTransform, remainingBalance, 0);
}

void SpawnManager::SetJumpCoin(Lanes lane, Transform* tileTransform, int remainingBalance,
                               int currentPhaseUnit, int /*totalPhaseUnit*/) {
    // Along the arc of a jump begun at the phase's start.
    const PlayerStatsManager& runner = Runner();
    const float up = runner.jumpUpTime, stay = runner.jumpStayTime, down = runner.jumpDownTime;
    // The unit's place in the phase becomes the time since take-off, and height follows straight
    // lines: up to 4, level, then down. At speed 10 with up 0.2, stay 0.1 and down 0.2, unit 1 is
    // at 0.1 seconds and height 2, unit 3 at height 4, and unit 4 at 0.4 seconds back at 2.
    const float t = static_cast<float>(currentPhaseUnit) / runner.runningSpeed;
    float height = 0;
    if (t <= up)
        height = 4 * t / up;
    else if (t <= up + stay)
        height = 4;
    else if (t <= up + stay + down)
        height = 4 * (down - (t - up - stay)) / down;
    PlaceCoin(lane, tileTransform, remainingBalance, height);
}

void SpawnManager::PlaceCoin(Lanes lane, Transform* tileTransform, int remainingBalance,
                             float height) {
    // The middle lane keeps the factor 0. An Unset lane is logged but still gets its coin, in the
    // middle.
    float factor = 0;
    if (lane == Lanes::LeftLane)
        factor = -1;
    else if (lane == Lanes::RightLane)
        factor = 1;
    else if (lane == Lanes::Unset)
        Platform::Log::Error("Something went wrong");
    Platform::GameObject* coin =
        Platform::Instantiate(*ReferenceManager::instance->coin, tileTransform);
    // The coin is a child of the tile, so lane, height and offset are all in the tile's own axes
    // and stay right on a turned stretch.
    coin->transform()->SetLocalPosition(
        Vector3(Runner().laneDistance * factor, height, UnitOffset(remainingBalance)));
    coin->SetActive(true);
}

void SpawnManager::SetObstacleArea(ObstacleType obstacleType, int laneModifier,
                                   Transform* tileTransform, int remainingBalance) {
    Platform::GameObject* object =
        Platform::Instantiate(*ReferenceManager::instance->obstacleTable, tileTransform);
    object->transform()->SetLocalPosition(
        Vector3(Runner().laneDistance * static_cast<float>(laneModifier), 0.0f,
                UnitOffset(remainingBalance)));
    object->SetActive(true);
    if (Obstacle* obstacle = object->GetComponentInChildren<Obstacle>(true)) {
        // The type has to be stored first, since InitializeObstacle takes no argument and can
        // learn it only from the obstacle itself.
        obstacle->thisObstacleType = obstacleType;
        obstacle->InitializeObstacle();
    }
}

// --- The tile-set routine ------------------------------------------------------------------

Platform::Routine SpawnManager::BuildInputSets() {
    if (PlayerStatsManager::instance == nullptr)
        co_return;
    // A distance in spite of its name: the track covered in half a second, 5 units at speed 10. It
    // is later added to lengths when obstacle rows are spaced.
    restDurationForObstacle = 0.5f * Runner().runningSpeed;
    for (const std::vector<InputManipulator>& inputSet : inputSetOfSetsGlobal) {
        // Sets are built strictly one after another, because each one starts at the last tile of
        // the one before and goes on with its lanes and coin counters. The loop keeps its place in
        // inputSetOfSetsGlobal across frames, so that container must not be changed while this
        // routine runs.
        while (incomplete)
            co_await Platform::NextFrame();
        // Raised before the routine starts, so that a routine which clears the flag early does not
        // have it raised again behind it.
        incomplete = true;
        StartCoroutine(GenerateTileSet(inputSet, TileSetType::Medium));
    }
}

Platform::Routine SpawnManager::GenerateTileSet(std::vector<InputManipulator> inputSet,
                                                TileSetType tileSetType) {
    const ReferenceManager* references = ReferenceManager::instance;
    if (PlayerStatsManager::instance == nullptr || references == nullptr ||
        references->tile == nullptr || references->obstacleTable == nullptr ||
        references->coin == nullptr) {
        Platform::Log::Error("SpawnManager: no runner or no tile, obstacle and coin templates");
        // The flag is cleared on failure as well; otherwise BuildInputSets would wait for this set
        // forever.
        incomplete = false;
        co_return;
    }
    // 1.
    std::vector<PerUnitData> unitDatas;
    std::vector<TileData> tileDatas;
    int balance = 0;
    int coinUnit = 0;
    float budget = 0;
    switch (tileSetType) {
        case TileSetType::Small:
            budget = 5;
            break;
        case TileSetType::Medium:
            budget = 10;
            break;
        case TileSetType::Large:
            budget = 15;
            break;
        case TileSetType::Unset:
            Platform::Log::Error("TileSet type is unset");
            // The budget stays 0, which also skips the size check below, and the set is still
            // built.
            break;
        default:
            Platform::Log::Error("TileSet type is invalid: ", static_cast<int>(tileSetType));
            break;
    }
    // A set too small for its moves is only logged. All its phases are generated anyway, so the
    // budget is no limit on the length.
    const float minimum = MinimumRequiredGamePlayTime(inputSet);
    if (budget > 0 && minimum > budget)
        Platform::Log::Error("TileSet is too small to acomodate inputSet");
    Platform::Log::Info("TileSetTypeSet");
    const std::vector<TileSetPhase> phases = TimeToDividePhases(inputSet, budget, minimum);
    perCoinPairUnitGap = CalculatePerCoinGap();
    Platform::Log::Info("Phase Count: ", phases.size());
    Transform* container = Platform::World::Current()
                               .CreateGameObject("TileSet" + std::to_string(currentTileSetCount))
                               ->transform();
    // The container, not the first tile, is attached to the end of the previous set. It takes over
    // position and heading there, turn included, and the tiles made inside it follow. The very
    // first set has nothing to attach to and leaves its container where it was created.
    if (!tileDatasGlobal.empty())
        SetCurrentTileNextToPreviousTile(container, tileDatasGlobal.back().tileTransform);
    co_await Platform::NextFrame();

    // 2. One phase a frame.
    using P = TileSetPhaseType;
    // The loop gives up the frame after each phase, empty ones included, so a long set is spread
    // over many frames. The locals declared above carry the tile and coin position from one phase
    // to the next.
    for (std::size_t phaseIndex = 0; phaseIndex < phases.size(); ++phaseIndex) {
        const TileSetPhase& phase = phases[phaseIndex];
        const bool turnFollows =
            phaseIndex + 1 < phases.size() && phases[phaseIndex + 1].tileSetPhase == P::TurnPhase;
        Platform::Log::Info(Platform::NameOf(phase.tileSetPhase));
        // Fixed for the whole phase. Changes go to changedPreferedLane and reach preferredLane
        // only when the phase ends, so the obstacles of a phase keep to one lane plan while its
        // coins may already lead into the next lane.
        const Lanes p = preferredLane;
        for (int i = 0; i < phase.units; ++i) {
            // 2.1 A new tile once the last is filled.
            if (balance == 0) {
                // The first tile of a set is left where it lands under the container; the later
                // ones are chained to the tile before.
                Transform* tile = NewTile(TileType::Straight, container);
                if (!tileDatas.empty())
                    SetCurrentTileNextToPreviousTile(tile, tileDatas.back().tileTransform);
                const int number = static_cast<int>(tileDatas.size());
                tileDatas.emplace_back(tile, number, currentTileSetCount);
                // Balance is the number of units still open on the current tile. It counts down to
                // 0, which is what makes the next unit ask for a new tile.
                balance += static_cast<int>(TileSize());
                Platform::Log::Info("Tile No: ", number,
                                    " & transform position: ", tile->position());
            }
            Transform* tile = tileDatas.back().tileTransform;
            // 2.2
            if (!isCoinSpawning && coinSpawnGap == 0) {
                // Both numbers are drawn together at the start of a coin run, but the gap is
                // counted down only once the run is over.
                coinSpawnGap = Platform::Random::Range(10, 15);
                coinToBeSpawned = Platform::Random::Range(7, 13);
                isCoinSpawning = true;
            }
            // 2.3
            Platform::Log::Info("Current Unit Balance: ", balance);

            // 2.4 The unit, its objects placed at the balance before it is counted.
            bool recorded = true;
            // All lanes start out free and the phase below marks what it blocks. A unit that ends
            // up not recorded leaves the balance alone, so the next unit stands at the same
            // offset.
            Unit left = Unit::Free, middle = Unit::Free, right = Unit::Free;
            // Worked out before the phase acts, so later changes to the counters do not affect
            // this unit. With a gap of 3, a set that opens with a run has coins due at its units
            // 0, 3 and 6.
            const bool coinDue = isCoinSpawning && coinUnit == 0 && coinToBeSpawned >= 1;
            const auto coin = [&](bool lowersCount) {
                if (!coinDue)
                    return;
                // Coins follow changedPreferedLane rather than p, so they show the way into the
                // lane that the next phase will use.
                SetCoin(changedPreferedLane, tile, balance);
                if (lowersCount)
                    --coinToBeSpawned;
            };
            // Every lane but p blocked by lane obstacles; false for another p.
            const auto blockAllBut = [&]() {
                // The lane of p is the only one left open. With p Unset nothing is placed and
                // false comes back, and the callers then drop the unit.
                switch (p) {
                    case Lanes::RightLane:
                        left = middle = Unit::Blocked;
                        SetObstacleArea(ObstacleType::LaneObstacle, kLeft, tile, balance);
                        SetObstacleArea(ObstacleType::LaneObstacle, kMiddle, tile, balance);
                        return true;
                    case Lanes::MiddleLane:
                        left = right = Unit::Blocked;
                        SetObstacleArea(ObstacleType::LaneObstacle, kLeft, tile, balance);
                        SetObstacleArea(ObstacleType::LaneObstacle, kRight, tile, balance);
                        return true;
                    case Lanes::LeftLane:
                        middle = right = Unit::Blocked;
                        SetObstacleArea(ObstacleType::LaneObstacle, kMiddle, tile, balance);
                        SetObstacleArea(ObstacleType::LaneObstacle, kRight, tile, balance);
                        return true;
                    default:
                        return false;
                }
            };
            // The cell and the obstacle of p itself.
            const auto inPreferred = [&](Unit cell, ObstacleType kind) {
                (p == Lanes::LeftLane ? left : p == Lanes::MiddleLane ? middle : right) = cell;
                // Every lane other than left and middle is taken as right. That holds because both
                // callers leave the case first when blockAllBut has turned p down.
                SetObstacleArea(kind,
                                p == Lanes::LeftLane     ? kLeft
                                : p == Lanes::MiddleLane ? kMiddle
                                                         : kRight,
                                tile, balance);
            };

            switch (phase.tileSetPhase) {
                case P::InitialPhase:
                    break;
                case P::CriticalPhaseStart:
                    // Drawn once, on the first unit, so that the coins of the whole phase stay in
                    // one line.
                    if (i == 0)
                        changedPreferedLane = RandomToAdjacentLane(changedPreferedLane);
                    if (turnFollows)
                        coinToBeSpawned = 0;
                    coin(true);
                    break;
                case P::FreePhase:
                    if (i == phase.units / 2)
                        changedPreferedLane = RandomToAdjacentLane(changedPreferedLane);
                    coin(true);
                    break;
                case P::CriticalPhaseEnd:
                    coin(true);
                    break;
                case P::ResetPhase:
                    // Coins of a reset, lane switch, jump or slide do not lower the count, so a
                    // coin run grows longer when it passes through such phases.
                    recorded = blockAllBut();
                    if (recorded)
                        coin(false);
                    break;
                case P::LaneSwitchPhase:
                    // Here the runner's own lane is blocked and the others stay free, which forces
                    // the switch. A side lane leads to the middle, and the middle leads left. The
                    // new lane is set before the coin is placed, so the coins already mark the way
                    // out.
                    if (p == Lanes::LeftLane) {
                        left = Unit::Blocked;
                        SetObstacleArea(ObstacleType::LaneObstacle, kLeft, tile, balance);
                        changedPreferedLane = Lanes::MiddleLane;
                    } else if (p == Lanes::MiddleLane || p == Lanes::Unset) {
                        middle = Unit::Blocked;
                        SetObstacleArea(ObstacleType::LaneObstacle, kMiddle, tile, balance);
                        if (p == Lanes::MiddleLane)
                            changedPreferedLane = Lanes::LeftLane;
                    } else if (p == Lanes::RightLane) {
                        right = Unit::Blocked;
                        SetObstacleArea(ObstacleType::LaneObstacle, kRight, tile, balance);
                        changedPreferedLane = Lanes::MiddleLane;
                    }
                    coin(false);
                    break;
                case P::JumpPhase:
                    recorded = blockAllBut();
                    if (!recorded)
                        break;
                    // The jump obstacle stands just past the middle of the phase, under the arc of
                    // coins: at index 5 of 8 units. A phase needs at least 3 units to reach that
                    // index.
                    if (i == phase.units / 2 + 1)
                        inPreferred(Unit::JumpPreferred, ObstacleType::JumpObstacle);
                    if (coinDue)
                        SetJumpCoin(changedPreferedLane, tile, balance, i, phase.units);
                    break;
                case P::SlidePhase:
                    recorded = blockAllBut();
                    if (!recorded)
                        break;
                    // The slide obstacle stands on the second unit, so that the slide begins right
                    // at the start of the phase.
                    if (i == 1)
                        inPreferred(Unit::SlidePreferred, ObstacleType::SlideObstacle);
                    coin(false);
                    break;
                case P::TurnPhase:
                    if (i == 0) {
                        // Turns alternate; the first goes either way.
                        const bool rightTurn = preferredTurn == TurnType::Unset
                                                   ? Platform::Random::Range(0, 2) == 1
                                                   : preferredTurn == TurnType::LeftTurn;
                        preferredTurn = rightTurn ? TurnType::RightTurn : TurnType::LeftTurn;
                        // NewTile made this tile Straight. The new type must be in place before
                        // another tile is chained, because SetCurrentTileNextToPreviousTile reads
                        // it to choose the side and the yaw.
                        tile->gameObject()->GetComponent<Tile>()->Initialize(
                            rightTurn ? TileType::TurnDirection_Right
                                      : TileType::TurnDirection_Left);
                    }
                    break;
                default:
                    recorded = false;
                    break;
            }
            if (recorded) {
                // The balance drops only here, after the objects of the unit were placed with the
                // old value. Lowering it earlier would shift them all by one unit.
                unitDatas.emplace_back(left, middle, right);
                --balance;
            }

            // 2.5 The coin counters.
            if (isCoinSpawning) {
                // Counts units within the coin gap and wraps to 0 when the next coin is due; a gap
                // of 0 makes every unit due. The value is kept between runs: after a last coin
                // with a gap of 3 it rests at 1, so the next run lays its first coin on its third
                // unit.
                coinUnit = perCoinPairUnitGap > 0 ? (coinUnit + 1) % perCoinPairUnitGap : 0;
                if (coinToBeSpawned == 0)
                    isCoinSpawning = false;
            } else if (coinSpawnGap > 0) {
                // The pause between runs. Once it reaches 0, the next unit draws a new run.
                --coinSpawnGap;
            }
        }
        // 3.
        preferredLane = changedPreferedLane;
        // The count names the containers and switches off the lead-in for later sets, so it moves
        // on only when all phases of this one are done.
        if (phase.tileSetPhase == P::EndPhase)
            ++currentTileSetCount;
        co_await Platform::NextFrame();
    }
    // 4.
    tileDatasGlobal.insert(tileDatasGlobal.end(), tileDatas.begin(), tileDatas.end());
    // Cleared only after the tiles have joined tileDatasGlobal, since the next set attaches its
    // container to the last entry there.
    incomplete = false;
    co_await Platform::NextFrame();
}

// --- The difficulty layout -------------------------------------------------------------------

void SpawnManager::ObstacleRow(Transform* container, ObstacleType kind, float z,
                               std::initializer_list<int> lanes) {
    // Lanes are counted 0, 1, 2 from the left here, unlike the -1, 0, 1 of SetObstacleArea.
    for (const int k : lanes) {
        Platform::GameObject* object =
            Platform::Instantiate(*ReferenceManager::instance->obstacleTable, container);
        // The fixed 3 centres the row for a laneDistance of 3: lanes 0, 1 and 2 then stand at x =
        // -3, 0 and 3.
        object->transform()->SetLocalPosition(
            Vector3(Runner().laneDistance * static_cast<float>(k) - 3, 0.0f, z));
        object->SetActive(true);
        // The kind goes nowhere: these obstacles keep the template's look.
        if (Obstacle* obstacle = object->GetComponentInChildren<Obstacle>(true))
            obstacle->Initialize(kind);
    }
}

void SpawnManager::GenerateSingleStraightTileObstacle(Transform* tile) {
    // Puts a jump row and, behind it, a slide row on one straight tile. The second row leaves room
    // for the whole jump plus the safe and rest distances: 0.5 seconds at speed 10 with 2 and 5
    // gives z = 12.
    const PlayerStatsManager& runner = Runner();
    Transform* container =
        Platform::World::Current().CreateGameObject("ObstacleParent")->transform();
    container->SetPosition(transform()->position());
    ObstacleRow(container, ObstacleType::JumpObstacle, 0, {0, 1, 2});
    const float jump = runner.jumpUpTime + runner.jumpStayTime + runner.jumpDownTime;
    ObstacleRow(container, ObstacleType::SlideObstacle,
                jump * runner.runningSpeed + safeDistanceForObstacle + restDurationForObstacle,
                {0, 1, 2});
    // The rows sit at local positions, so moving the container onto the tile carries them along
    // and turns them with it. The step back of 5 then runs along the tile's own heading.
    container->SetPositionAndRotation(tile->position(), tile->rotation());
    container->SetPosition(container->position() - container->forward() * 5);
}

Platform::Routine SpawnManager::GenerateTileSet(int difficulty) {
    const ReferenceManager* references = ReferenceManager::instance;
    // Checked before anything is created, so a refused call leaves no tiles behind. The coin
    // template is not asked for, because this layout places no coins.
    if (difficulty < 1 || difficulty > 10 || PlayerStatsManager::instance == nullptr ||
        references == nullptr || references->tile == nullptr ||
        references->obstacleTable == nullptr) {
        // Only 1 to 10 have a layout.
        Platform::Log::Error("SpawnManager: no layout for difficulty ", difficulty);
        co_await Platform::NextFrame();
        co_return;
    }
    const PlayerStatsManager& runner = Runner();
    const float speed = runner.runningSpeed;
    const float gap = safeDistanceForObstacle + restDurationForObstacle;
    const int v = (difficulty - 1) / 2 * 2;  // 1, 2 -> 0; 3, 4 -> 2; ... 9, 10 -> 8
    // The number of straight tiles in the opening run and again in the closing one, and of rows in
    // each row container: 0 for difficulties 1 and 2, up to 4 for 9 and 10.
    const int h = v / 2;
    // A tile of `type` chained after the last one.
    const auto chain = [&](TileType type) {
        // The last tile and its type are members, so a later call goes on from where this one
        // ended. The very first tile has nothing before it and stays where it was made.
        Transform* tile = NewTile(type, nullptr);
        if (previousTlTransform != nullptr)
            SetCurrentTileNextToPreviousTile(tile, previousTlTransform);
        previousTileType = type;
        previousTlTransform = tile;
        return tile;
    };
    // 1.
    if (v > 1) {
        for (int i = 0; i < h; ++i)
            chain(TileType::Straight);
    }
    // 2.
    Transform* slides = Platform::World::Current().CreateGameObject("ObstacleParent")->transform();
    slides->SetPosition(transform()->position());
    if (v > 1) {
        float z = 0;
        for (int row = 0; row < h; ++row) {
            // Rows are one slide plus the gap apart, so the runner is up again before the next
            // one.
            ObstacleRow(slides, ObstacleType::SlideObstacle, z, {0, 1, 2});
            z += runner.slideDuration * speed + gap;
        }
    }
    slides->Translate(Vector3(0.0f, 0.0f, Platform::Random::Range(5.0f, 45.0f)));
    // 3.
    for (int i = 0; i < 2 * difficulty - 2 * h; ++i) {
        // Turns alternate with straight tiles that carry a jump and a slide row. Difficulty 5 has
        // h = 2, so 10 - 4 = 6 tiles are laid here; with the two straight runs of 2 the whole
        // layout comes to 10, twice the difficulty.
        if (previousTileType == TileType::Straight) {
            // This y is a component of the quaternion, not an angle. It is negative once the track
            // has been yawed to the left, and the next turn then goes right. From a yaw of 0 the
            // turns run left, right, left, so the track does not circle back into itself.
            const bool right =
                previousTlTransform != nullptr && previousTlTransform->rotation().y < 0;
            chain(right ? TileType::TurnDirection_Right : TileType::TurnDirection_Left);
        } else {
            GenerateSingleStraightTileObstacle(chain(TileType::Straight));
        }
    }
    // 4.
    const Vector3 rememberedPosition =
        previousTlTransform != nullptr ? previousTlTransform->position() : Vector3::zero;
    // Position and rotation are noted before the closing run is laid, because chain moves
    // previousTlTransform on to the newest tile.
    const Platform::Quaternion rememberedRotation = previousTlTransform != nullptr
                                                        ? previousTlTransform->rotation()
                                                        : Platform::Quaternion::identity;
    if (v > 1) {
        for (int i = 0; i < h; ++i)
            chain(TileType::Straight);
    }
    // 5. Rows in a fixed cycle: lane, jump, slide, lane ...
    Transform* rows = Platform::World::Current().CreateGameObject("ObstacleParent")->transform();
    if (v > 1) {
        float z = 0;
        ObstacleType last = ObstacleType::LaneObstacle;
        // The opening lane row leaves lane 1 free; the lane rows later in the cycle leave lane 0
        // free.
        ObstacleRow(rows, last, z, {0, 2});
        const float jump = runner.jumpUpTime + runner.jumpStayTime + runner.jumpDownTime;
        for (int row = 1; row < h; ++row) {
            if (last == ObstacleType::LaneObstacle) {
                // The distance to a new row depends on the row before it, which the runner must
                // first get past. At speed 10 with a gap of 7, a lane switch of 0.3, a jump of 0.5
                // and a slide of 0.4 seconds, four rows stand at 0, 10, 22 and 33.
                z += runner.laneSwitchTime * speed + gap;
                last = ObstacleType::JumpObstacle;
                ObstacleRow(rows, last, z, {0, 1, 2});
            } else if (last == ObstacleType::JumpObstacle) {
                z += jump * speed + gap;
                last = ObstacleType::SlideObstacle;
                ObstacleRow(rows, last, z, {0, 1, 2});
            } else {
                z += runner.slideDuration * speed + gap;
                last = ObstacleType::LaneObstacle;
                ObstacleRow(rows, last, z, {1, 2});
            }
        }
    }
    // The rows were built in the container's own axes, so this one move lines them up with the
    // tile that came just before the closing run.
    rows->SetPositionAndRotation(rememberedPosition, rememberedRotation);
    rows->Translate(Vector3::forward * Platform::Random::Range(10.0f, 40.0f),
                    Platform::Space::World);
    co_await Platform::NextFrame();
}

}  // namespace Vellicor
