#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Vellicor {

// One object of a pattern layout, made from a child of the layout and its
// "enter" position.
struct PatternObject {
    int poolable = -1;  // the child: its index in the pattern's `poolables`
    ObjectType objectType = ObjectType::Unset;
    ObjectName objectName = ObjectName::Unset;
    Platform::Vector3 positionWRTEntry;  // its position minus the layout's "enter"
    Platform::Quaternion quaternion;     // its rotation
    Platform::Vector3 scale = Platform::Vector3::one;
    float distanceFromEntrance = 0;   // squared distance to "enter"
    bool isDeactive = false;          // left out of the maps
    DynamicObstacleData dynamicData;  // DynamicObstacle only
};

}  // namespace Vellicor
