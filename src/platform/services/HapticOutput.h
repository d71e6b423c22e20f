#pragma once

namespace Platform {

// Where the vibrator stand-in lets the player feel a pulse on a desktop: a
// gamepad's rumble. Main thread only.
class HapticOutput {
  public:
    virtual ~HapticOutput() = default;
    // A pulse of that length; amplitude 1..255, or -1 for the device's own.
    virtual void Rumble(long milliseconds, int amplitude) = 0;
    virtual void Stop() = 0;
};

}  // namespace Platform
