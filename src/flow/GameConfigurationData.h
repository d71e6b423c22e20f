#pragma once

namespace Vellicor {

enum class TargetFPS : int { Unset = -1, FPS_30 = 0, FPS_60 = 1 };
enum class VSync : int { Unset = -1, Sync = 0, DontSync = 1 };

// The frame-rate choice that GameConfiguration applies to the platform.
struct GameConfigurationData {
    TargetFPS fps = TargetFPS::FPS_60;
    VSync vSync = VSync::Sync;
};

}  // namespace Vellicor
