#pragma once

#include <vector>

namespace Vellicor {

// The current mission set and its four slots.
struct MissionProgress {
    int currenMissionSet = 0;
    std::vector<bool> missionsCompleted;
    std::vector<int> currentMissionProgressCount;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("currenMissionSet", self.currenMissionSet);
        visit("missionsCompleted", self.missionsCompleted);
        visit("currentMissionProgressCount", self.currentMissionProgressCount);
    }
};

}  // namespace Vellicor
