#pragma once

#include "flow/GameConfigurationData.h"

namespace Vellicor {

// Applies a frame-rate record to the platform.
class GameConfiguration {
  public:
    static void SetGameConfiguration(const GameConfigurationData& data);
    static void SetFPS(TargetFPS fps);
    static void SetVSync(VSync vSync);
};

}  // namespace Vellicor
