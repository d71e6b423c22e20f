#pragma once

#include <map>
#include <vector>

#include "track/EnvironmentPercentage.h"

namespace Vellicor {

// The weighted environments of a level, per level tier (1 to 4).
class LTEP {
  public:
    std::map<int, std::vector<EnvironmentPercentage>> ltepDictionary;
};

}  // namespace Vellicor
