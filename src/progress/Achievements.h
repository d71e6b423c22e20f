#pragma once

#include <vector>

#include "progress/Achievement.h"

namespace Vellicor {

// The "Achievements" asset; its order is the order of the saved achievement states.
struct Achievements {
    static constexpr const char* kPath = "Achievements";

    std::vector<Achievement> achievement;

    static void Fields(auto& self, auto& visit) { visit("achievement", self.achievement); }
};

}  // namespace Vellicor
