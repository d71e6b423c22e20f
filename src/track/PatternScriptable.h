#pragma once

#include <vector>

#include "track/PatternObject.h"

namespace Vellicor {

// A layout kept as a list of records; nothing reads it.
struct PatternScriptable {
    std::vector<PatternObject> patternObjects;
};

}  // namespace Vellicor
