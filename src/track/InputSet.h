#pragma once

#include <vector>

#include "track/InputManipulator.h"

namespace Vellicor {

// An authored difficulty description of a level: how hard, how long, how
// dense, and which moves it asks for. Levels carry one; no code reads it.
struct InputSet {
    int difficulty = 0;
    float playTime = 0.0f;
    std::vector<float> compactness;
    std::vector<InputManipulator> manipulators;
};

}  // namespace Vellicor
