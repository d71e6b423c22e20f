#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "track/Pattern.h"
#include "track/PatternEnums.h"

namespace Vellicor {

// Every authored pattern layout, per environment category.
class PatternCollection {
  public:
    // Shared with the segments' slots that name them; converting a layout
    // rewrites its generated records.
    using Patterns = std::vector<std::shared_ptr<Pattern>>;

    std::map<GeneralPatternCategory, Patterns> generalPatterns;
    std::map<BrimwoldPatternCategory, Patterns> brimwoldPatterns;
    std::map<GaragePatternCategory, Patterns> garagePatterns;
    std::map<WarehousePatternCategory, Patterns> warehousePatterns;

    static void Fields(auto& self, auto& visit) {
        visit("generalPatterns", self.generalPatterns, Platform::Optional);
        visit("brimwoldPatterns", self.brimwoldPatterns, Platform::Optional);
        visit("garagePatterns", self.garagePatterns, Platform::Optional);
        visit("warehousePatterns", self.warehousePatterns, Platform::Optional);
    }
};

}  // namespace Vellicor
