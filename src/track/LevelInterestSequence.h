#pragma once

#include <vector>

// The base chunk count per position in a repeating cycle of levels.
class LevelInterestSequence {
  public:
    std::vector<int> levelInterestFactor;
};
