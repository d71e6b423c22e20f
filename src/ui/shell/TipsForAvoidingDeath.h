#pragma once

#include <string>

#include "services/DeathReason.h"

namespace Vellicor {

// The tip the continue panel shows after a knock-down, kept from one death to
// the next.
class TipsForAvoidingDeath {
  public:
    static constexpr const char* deathByObstacle = "";
    static constexpr const char* deathByStumble =
        "Tips: Avoid side stumble while boss is behind you.";
    static constexpr const char* deathByBoss =
        "Tips: Throw paper roll to avoid being catched by boss!";

    static void SetTips(DeathReason reason);
    static const std::string& GetTips() { return currentTips; }

    static inline std::string currentTips;
};

}  // namespace Vellicor
