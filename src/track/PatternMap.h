#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "track/MapStates.h"
#include "track/MappedObject.h"
#include "track/ObjectType.h"

namespace Vellicor {

// The plan of one stretch of a segment: per kind, the objects to place on it,
// each list in the order the spawner places them.
class PatternMap {
  public:
    PatterMapState state = PatterMapState::Unset;
    float length = -1;
    Platform::Vector3 entryPosition;  // in the segment's local space
    Platform::Vector3 exitPosition;
    std::vector<MappedObject> obstacleMap;
    std::vector<MappedObject> dynamicObstacleMap;
    std::vector<MappedObject> coinMap;
    std::vector<MappedObject> powerUpMap;
    std::vector<MappedObject> letterMap;
    std::vector<MappedObject> flightCoinMap;  // never filled
    std::vector<MappedObject> otherMap;

    // Clears the scalars and leaves the object lists untouched.
    void ResetPatternMap();
    // The list an object of the type goes to: Decoration and every type
    // without a list of its own go to `otherMap`, none to `flightCoinMap`.
    std::vector<MappedObject>& ListOf(ObjectType objectType);
};

}  // namespace Vellicor
