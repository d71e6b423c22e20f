/*
 * Refuses a layout child that has a "dynamicData" entry unless its type is DynamicObstacle; other
 * children pass.
 */
#include "track/PatternChild.h"

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void PatternChild::Check(const PatternChild& self, Platform::ContentCheck& check) {
    if (check.Has("dynamicData") && self.objectType != ObjectType::DynamicObstacle)
        check.Refuse("dynamicData", "only a DynamicObstacle has a set-up");
}

}  // namespace Vellicor
