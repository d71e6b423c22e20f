#pragma once

#include <map>
#include <memory>
#include <vector>

#include "track/PatternEnums.h"
#include "track/PatternTemplateData.h"

namespace Vellicor {

// Every authored pattern layout, per environment category.
class PatternCollection {
  public:
    using Patterns = std::vector<std::shared_ptr<const PatternTemplateData>>;

    std::map<GeneralPatternCategory, Patterns> generalPatterns;
    std::map<BrimwoldPatternCategory, Patterns> brimwoldPatterns;
    std::map<GaragePatternCategory, Patterns> garagePatterns;
    std::map<WarehousePatternCategory, Patterns> warehousePatterns;
};

}  // namespace Vellicor
