#pragma once

#include "track/Environment.h"

namespace Vellicor {

// One weighted environment of a level tier.
struct EnvironmentPercentage {
    Environment environment = Environment::Unset;
    float percentage = 0;  // a tier's entries add up to 100

    static void Fields(auto& self, auto& visit) {
        visit("environment", self.environment);
        visit("percentage", self.percentage);
    }
};

}  // namespace Vellicor
