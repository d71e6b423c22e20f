#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "track/PatternEnums.h"
#include "track/PossiblePattern.h"

namespace Vellicor {

// The pattern slots of a segment: which stretch takes an authored pattern and
// which the segment's own objects. Any mode but Specific plans the segment whole.
class Patternable : public Platform::Component {
  public:
    PatternMode patternMode = PatternMode::Specific;
    std::vector<PossiblePattern> possiblePatterns;
};

}  // namespace Vellicor
