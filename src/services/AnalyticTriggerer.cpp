/*
 * Chooses the zero prefix by comparing the level with 10, 100 and 1000, so 42 takes two zeros and
 * gives 0042.
 */
#include "services/AnalyticTriggerer.h"

namespace Vellicor {

std::string AnalyticTriggerer::GetSortedString(int level) {
    const std::string digits = std::to_string(level);
    if (level < 10)
        return "000" + digits;
    if (level < 100)
        return "00" + digits;
    if (level < 1000)
        return "0" + digits;
    return digits;
}

}  // namespace Vellicor
