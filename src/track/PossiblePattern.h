#pragma once

#include <memory>

#include "platform/assets/ContentFields.h"
#include "platform/math/Vector3.h"
#include "track/Pattern.h"
#include "track/PatternEnums.h"

namespace Vellicor {

// One pattern slot of a segment; positions relative to the segment's "Enter".
struct PossiblePattern {
    Platform::Vector3 enter;
    Platform::Vector3 exit;
    float length = 0;
    PatternSource source = PatternSource::Unset;
    std::shared_ptr<Pattern> pattern;  // for source Pattern; may be empty
    bool isStatic = false;

    static void Fields(auto& self, auto& visit) {
        visit("enter", self.enter);
        visit("exit", self.exit);
        visit("length", self.length);
        visit("source", self.source);
        visit("pattern", self.pattern, Platform::Optional);
        visit("isStatic", self.isStatic, Platform::Optional);
    }
};

}  // namespace Vellicor
