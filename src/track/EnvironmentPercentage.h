#pragma once

#include "track/Environment.h"

namespace Vellicor {

// One weighted environment of a level tier.
struct EnvironmentPercentage {
    Environment environment = Environment::Unset;
    float percentage = 0;  // a tier's entries add up to 100
};

}  // namespace Vellicor
