#pragma once

#include <string>

#include "services/DeathReason.h"

namespace Vellicor {

// The rules that the level events share, and the reason of the current death.
class AnalyticTriggerer {
  public:
    static inline int levelAnalyticLimit = 70;
    static inline int levelAnalyticDivider = 5;
    static inline DeathReason deathReason = DeathReason::Unset;

    // The level padded with zeros to four digits ("0007"); 1000 and above as is.
    static std::string GetSortedString(int level);
};

}  // namespace Vellicor
