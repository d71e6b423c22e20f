#pragma once

#include <vector>

#include "platform/assets/ContentFields.h"

// The base chunk count per position in a repeating cycle of levels.
class LevelInterestSequence {
  public:
    std::vector<int> levelInterestFactor;

    static void Fields(auto& self, auto& visit) {
        visit("levelInterestFactor", self.levelInterestFactor);
    }
    // Not empty: every level takes its chunk count from it.
    static void Check(const LevelInterestSequence& self, Platform::ContentCheck& check);
};

namespace Vellicor {

// The chunk count of level `levelNo` from a non-empty factor list: the list
// repeats over cycles of its length, and every full cycle adds one chunk to
// every position. A damaged save's level below zero still reads the list.
inline int ChunksOfLevel(const std::vector<int>& levelInterestFactor, int levelNo) {
    const int n = static_cast<int>(levelInterestFactor.size());
    int position = levelNo % n;
    if (position < 0)
        position += n;
    return levelInterestFactor[static_cast<std::size_t>(position)] + levelNo / n;
}

}  // namespace Vellicor
