#pragma once

namespace Vellicor {

// Saved state of one achievement.
struct AchievementData {
    bool isCompleted = false;
    bool isCollected = false;
    int currentAchievementCount = 0;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("isCompleted", self.isCompleted);
        visit("isCollected", self.isCollected);
        visit("currentAchievementCount", self.currentAchievementCount);
    }
};

}  // namespace Vellicor
