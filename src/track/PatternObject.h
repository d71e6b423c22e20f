#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Vellicor {

// One object of a pattern layout.
struct PatternObject {
    ObjectType objectType = ObjectType::Unset;
    ObjectName objectName = ObjectName::Unset;
    // The object's local position under the pattern's root; the lane exchange
    // sorts objects into lanes by its x.
    Platform::Vector3 localPosition;
    Platform::Vector3 positionWRTEntry;  // its position minus the layout's "enter"
    Platform::Quaternion quaternion;
    Platform::Vector3 scale = Platform::Vector3::one;
    float distanceFromEntrance = 0;   // squared distance to "enter"
    bool isDeactive = false;          // left out of the maps
    DynamicObstacleData dynamicData;  // DynamicObstacle only
};

}  // namespace Vellicor
