#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "track/DynamicObstacleData.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Vellicor {

// One pooled object laid out under a pattern's root, as authored: what the
// layout's own child object would be in a scene. Positions are local to the
// pattern's root, which stands at the origin.
struct PatternChild {
    ObjectType objectType = ObjectType::Unset;
    ObjectName objectName = ObjectName::Unset;
    Platform::Vector3 localPosition;
    Platform::Quaternion localRotation;
    Platform::Vector3 localScale = Platform::Vector3::one;
    DynamicObstacleData dynamicData;  // a moving obstacle's set-up
    // Authored on the child's generated record: it leaves the child out of the maps.
    bool isDeactive = false;

    static void Fields(auto& self, auto& visit) {
        visit("objectType", self.objectType);
        visit("objectName", self.objectName);
        visit("position", self.localPosition);
        visit("rotation", self.localRotation, Platform::Optional);
        visit("scale", self.localScale, Platform::Optional);
        visit("isDeactive", self.isDeactive, Platform::Optional);
        visit("dynamicData", self.dynamicData, Platform::Optional);
    }
    // Only a moving obstacle carries a set-up.
    static void Check(const PatternChild& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
