/*
 * Rejects written dynamicData on other object types; a DynamicObstacle that leaves it out passes
 * this check.
 */
#include "track/PoolObject.h"

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void PoolObject::Check(const PoolObject& self, Platform::ContentCheck& check) {
    if (check.Has("dynamicData") && self.objectType != ObjectType::DynamicObstacle)
        check.Refuse("dynamicData", "only a DynamicObstacle has a set-up");
}

}  // namespace Vellicor
