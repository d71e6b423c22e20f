#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "track/Environment.h"
#include "track/PatternObject.h"

namespace Vellicor {

// A reusable layout of pooled objects in its baked form, as content holds it.
struct PatternTemplateData {
    std::string name;
    Environment environment = Environment::Unset;  // a label only
    Platform::Vector3 enter;
    Platform::Vector3 exit;
    float length = 0;  // exit z minus enter z
    bool isStatic = false;
    bool isSwappable = false;
    std::vector<PatternObject> originalPattern;  // nearest to "enter" first
};

}  // namespace Vellicor
