#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "track/Environment.h"
#include "track/EnvironmentPercentage.h"
#include "track/LTEP.h"

namespace Vellicor {

/*
 * The environment of a level: the tutorial below level 2, a fixed table for
 * eight levels, and otherwise a weighted draw over the level tier's entries
 * of `lTEP`. A draw past the end of a tier's weights (they add up to less
 * than 100) takes the tier's last listed environment, with an error; the
 * content validator refuses such weights.
 */
class EnvironmentSelector {
  public:
    // Loaded from "LTEP" by the first choice that finds it empty; the scene
    // may set it beforehand.
    static inline std::shared_ptr<const LTEP> lTEP;

    // The levels whose environment is fixed, whatever the weights.
    static constexpr std::array<std::pair<int, Environment>, 8> kFixedLevels{{
        {4, Environment::Garage},
        {5, Environment::Cafeteria},
        {7, Environment::Warehouse},
        {8, Environment::Garage},
        {10, Environment::Warehouse},
        {12, Environment::Cafeteria},
        {15, Environment::Warehouse},
        {21, Environment::Cafeteria},
    }};

    static Environment SelectEnvironment(int lvlNo);

    // The weighted walk: the first entry at which `r` (in 0..1) is at most
    // the running sum of percentage / 100; Unset when the list ends first.
    static Environment Pick(const std::vector<EnvironmentPercentage>& entries, float r);
};

}  // namespace Vellicor
