#pragma once

#include "track/TileEnums.h"

namespace Vellicor {

// What each of the three lanes holds at one distance unit.
struct PerUnitData {
    PerUnitData(Unit lf, Unit mid, Unit rt) : leftLane(lf), middleLane(mid), rightLane(rt) {}
    Unit leftLane = Unit::Unset;
    Unit middleLane = Unit::Unset;
    Unit rightLane = Unit::Unset;
};

}  // namespace Vellicor
