#pragma once

#include <utility>
#include <vector>

#include "track/InputSet.h"

namespace Vellicor {

// A level's description as the older level list holds it; no code builds one.
struct Level {
    int serial = 0;
    int difficulty = 0;
    int levelPlayTimeSeconds = 0;
    std::vector<InputSet> inputSets;
    bool willWorldChange = false;
    int initialPlayerSpeed = 0;
    int maxPlayerSpeed = 0;

    // The serial doubles as the difficulty.
    Level(int serial, std::vector<InputSet> inputSets)
        : serial(serial), difficulty(serial), inputSets(std::move(inputSets)) {}
};

}  // namespace Vellicor
