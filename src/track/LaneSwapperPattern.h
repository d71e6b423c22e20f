#pragma once

#include <memory>
#include <vector>

#include "runner/RunnerEnums.h"
#include "track/Pattern.h"
#include "track/PatternScriptable.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

// A lane-exchanging layout that no content or code uses.
class LaneSwapperPattern : public Pattern {
  public:
    std::shared_ptr<const PatternScriptable> patternScriptable;
    std::vector<PatternObject> patternObjects;
    std::vector<PatternObject> generatedPatternObjects;
    int randomizationPercentage = 50;

    // Its start: the generated list becomes the authored one.
    void Start() { generatedPatternObjects = patternObjects; }
    Lanes GetLane(const Platform::Transform* /*child*/) const { return Lanes::Unset; }
    std::vector<PatternObject> GeneratedPatternMap(std::vector<PatternObject> objects) const {
        return objects;
    }
};

}  // namespace Vellicor
