#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Vellicor {

// One pooled object baked into a segment template.
struct PoolObject {
    ObjectType objectType = ObjectType::Unset;
    ObjectName objectName = ObjectName::Unset;
    Platform::Vector3 position;  // local, relative to its parent inside the template
    Platform::Quaternion rotation;
    Platform::Vector3 scale = Platform::Vector3::one;
    float distanceFromEntrance = 0;  // straight-line distance from "Enter"
    // Where its parent sits in the template (root at the origin); zero for an
    // object directly under the root. Holders only translate their children.
    Platform::Vector3 parentPosition;
    int groupNo = -1;  // -1: no group
    bool isDeactivable = false;
    DynamicObstacleData dynamicData;  // DynamicObstacle only

    // As a segment's "objects" write it; the loader adds the distance.
    static void Fields(auto& self, auto& visit) {
        visit("objectType", self.objectType);
        visit("objectName", self.objectName);
        visit("position", self.position);
        visit("rotation", self.rotation, Platform::Optional);
        visit("scale", self.scale, Platform::Optional);
        visit("parentPosition", self.parentPosition, Platform::Optional);
        visit("groupNo", self.groupNo, Platform::Optional);
        visit("dynamicData", self.dynamicData, Platform::Optional);
    }
    // Only a moving obstacle carries a set-up.
    static void Check(const PoolObject& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
