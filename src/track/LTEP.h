#pragma once

#include <map>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "track/EnvironmentPercentage.h"

namespace Vellicor {

// The weighted environments of a level, per level tier (1 to 4).
class LTEP {
  public:
    std::map<int, std::vector<EnvironmentPercentage>> ltepDictionary;

    static void Fields(auto& self, auto& visit) { visit("ltepDictionary", self.ltepDictionary); }
    // Every tier 1 to 4 with environments a level can be planned in, whose
    // percentages make 100 and whose draw reaches the last of them.
    static void Check(const LTEP& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
