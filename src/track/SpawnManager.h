#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/SaveEnumerations.h"
#include "runner/RunnerEnums.h"
#include "track/InputManipulator.h"
#include "track/ObstacleType.h"
#include "track/PerUnitData.h"
#include "track/TileData.h"
#include "track/TileEnums.h"
#include "track/TileSetPhase.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

class PlayerStatsManager;

/*
 * A prototype track generator on square tiles, which nothing in the game
 * refers to; placed in a scene, its start routine builds one tile set per
 * authored input set (the moves a stretch should ask of the runner), one
 * after the other:
 *
 * 1. the running time the moves need;
 * 2. the set's time budget cut into phases, each as distance units at the
 *    runner's speed;
 * 3. the units walked one by one, a straight tile laid whenever the last is
 *    filled and a tile turned where a turn is asked for;
 * 4. per unit, what each lane holds;
 * 5. lane, jump and slide obstacles and coins on the tiles.
 *
 * One phase is built per frame. A simpler layout builds a test stretch from
 * a difficulty of 1 to 10. The tile, obstacle and coin templates come from
 * the reference holder; the timings from the runner's record.
 */
class SpawnManager : public Platform::Component {
  public:
    std::vector<PerUnitData> unitDatasGlobal;  // never filled
    std::vector<TileData> tileDatasGlobal;     // every tile of the finished sets
    float compactness = 0;                     // not used
    bool incomplete = false;                   // a tile set is being built
    Lanes preferredLane = Lanes::MiddleLane;   // kept open in the current phase
    // Preferred after the current phase; also the coins' lane.
    Lanes changedPreferedLane = Lanes::MiddleLane;
    TurnType preferredTurn = TurnType::Unset;                         // the last turn made
    std::vector<std::vector<InputManipulator>> inputSetOfSetsGlobal;  // set in the scene
    int currentTileSetCount = 0;
    Platform::Transform* previousTlTransform = nullptr;  // the difficulty layout's last tile
    Platform::Transform* currentTlTransform = nullptr;   // not used
    TileType previousTileType = TileType::Straight;
    TileType currentTileType{};  // not used
    float safeDistanceForObstacle = 1;
    float restDurationForObstacle = 0;
    Platform::GameObject* obstacleParent = nullptr;             // not used
    Platform::GameObject* previousObstacleTransform = nullptr;  // not used
    bool debugTileSpawn = false;  // the engine has no debugger pause to call
    bool isCoinSpawning = false;
    int coinSpawnGap = 0;  // units before the next coin run may start
    int perCoinPairUnitGap = 0;
    int coinToBeSpawned = 0;

    void Start() override { StartCoroutine(BuildInputSets()); }

    Platform::Routine GenerateLevel(int /*level*/) { co_await Platform::NextFrame(); }
    Platform::Routine GenerateTileSet(std::vector<InputManipulator> inputSet,
                                      TileSetType tileSetType);
    // The difficulty layout: nothing, with an error, outside 1 to 10.
    Platform::Routine GenerateTileSet(int difficulty);

    float MinimumRequiredGamePlayTime(const std::vector<InputManipulator>& inputSet) const;
    std::vector<TileSetPhase> TimeToDividePhases(const std::vector<InputManipulator>& inputSet,
                                                 float totalGameplayTimeOnTileSet,
                                                 float minimumGameplayTime);
    int CalculatePerCoinGap() const;
    float DistanceCoveredByPlayer(float duration) const;
    int DistanceToNumberOfTiles(float distance);
    Lanes RandomToAdjacentLane(Lanes lane) const;
    // Places `current` after `previous` by the previous tile's type.
    Platform::Transform* SetCurrentTileNextToPreviousTile(Platform::Transform* current,
                                                          Platform::Transform* previous);
    void SetCoin(Lanes lane, Platform::Transform* tileTransform, int remainingBalance);
    void SetJumpCoin(Lanes lane, Platform::Transform* tileTransform, int remainingBalance,
                     int currentPhaseUnit, int totalPhaseUnit);
    void SetObstacleArea(ObstacleType obstacleType, int laneModifier,
                         Platform::Transform* tileTransform, int remainingBalance);
    void GenerateSingleStraightTileObstacle(Platform::Transform* tile);

    // The side of a tile, read once from its template.
    float TileSize();

  private:
    Platform::Routine BuildInputSets();
    const PlayerStatsManager& Runner() const;
    // A new tile of `type` from the template, switched on.
    Platform::Transform* NewTile(TileType type, Platform::Transform* parent);
    // Along the tile's forward axis, from its middle: the units of a tile run
    // from -size/2 to size/2 - 1 as the remaining balance counts down.
    float UnitOffset(int remainingBalance);
    void PlaceCoin(Lanes lane, Platform::Transform* tileTransform, int remainingBalance,
                   float height);
    // One row of obstacles of a kind across the three lanes of a container.
    void ObstacleRow(Platform::Transform* container, ObstacleType kind, float z,
                     std::initializer_list<int> lanes);
    float tileSize_ = 0;
};

}  // namespace Vellicor
