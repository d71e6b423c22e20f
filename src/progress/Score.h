#pragma once

namespace Vellicor {

// Scores.
struct Score {
    int highestScore = 0;
    int lastScore = 1;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("highestScore", self.highestScore);
        visit("lastScore", self.lastScore);
    }
};

}  // namespace Vellicor
