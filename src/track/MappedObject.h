#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Vellicor {

// One object to place: a value record, copied into a stretch plan's lists.
struct MappedObject {
    ObjectType objectType{};
    ObjectName objectName{};
    Platform::Vector3 positionWRTentry;  // relative to the stretch's entryPosition
    Platform::Quaternion rotation;       // world rotation of the placed object
    Platform::Vector3 scale;             // local scale of the placed object
    DynamicObstacleData dynamicData;     // meaningful for DynamicObstacle only
};

}  // namespace Vellicor
