#pragma once

namespace Vellicor {

// Bought upgrade level per power-up (0 = not upgraded).
struct AbilityStatus {
    int magnetLevel = 0;
    int jetpackLevel = 0;
    int multiplier_2X_Level = 0;
    int superJumpLevel = 0;
    int hoverboardLevel = 0;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("magnetLevel", self.magnetLevel);
        visit("jetpackLevel", self.jetpackLevel);
        visit("multiplier_2X_Level", self.multiplier_2X_Level);
        visit("superJumpLevel", self.superJumpLevel);
        visit("hoverboardLevel", self.hoverboardLevel);
    }
};

}  // namespace Vellicor
