/*
 * Resets a stretch plan's scalars and picks, by object type, the list a converter appends to;
 * ListOf returns a reference into the plan, so a push_back on the result changes the plan itself.
 */
#include "track/PatternMap.h"

namespace Vellicor {

void PatternMap::ResetPatternMap() {
    state = PatterMapState::Unset;
    length = -1;
    entryPosition = Platform::Vector3::zero;
    exitPosition = Platform::Vector3::zero;
}

std::vector<MappedObject>& PatternMap::ListOf(ObjectType objectType) {
    switch (objectType) {
        case ObjectType::Obstacle:
            return obstacleMap;
        case ObjectType::DynamicObstacle:
            return dynamicObstacleMap;
        case ObjectType::Coin:
            return coinMap;
        case ObjectType::PowerUp:
            return powerUpMap;
        case ObjectType::Letter:
            return letterMap;
        default:
            return otherMap;
    }
}

}  // namespace Vellicor
