/*
 * Refuses an obstacle speed that the meeting-point division cannot use, quoting the value.
 */
#include "track/DynamicObstacleData.h"

#include <sstream>

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void DynamicObstacleData::Check(const DynamicObstacleData& self, Platform::ContentCheck& check) {
    // The negated test also refuses NaN. -1 would make the divisor 0, while -0.5 passes.
    if (!(self.moveSpeedPercentage > -1.0f)) {
        std::ostringstream speed;
        speed << self.moveSpeedPercentage;
        check.Refuse("moveSpeedPercentage",
                     "must be above -1 (where the obstacle meets the runner divides by it "
                     "plus 1), is " +
                         speed.str());
    }
}

}  // namespace Vellicor
