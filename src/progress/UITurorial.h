#pragma once

namespace Vellicor {

// Interface tutorial flags.
struct UITurorial {
    bool missionAfterFirstLevel = false;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("missionAfterFirstLevel", self.missionAfterFirstLevel);
    }
};

}  // namespace Vellicor
