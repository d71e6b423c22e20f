#pragma once

namespace Vellicor {

// Level counters.
struct Progress {
    int levelPlayed = 1;
    int playerXPLevel = 1;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("levelPlayed", self.levelPlayed);
        visit("playerXPLevel", self.playerXPLevel);
    }
};

}  // namespace Vellicor
