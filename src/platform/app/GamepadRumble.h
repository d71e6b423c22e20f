#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/HapticOutput.h"

union SDL_Event;
struct _SDL_GameController;

namespace Platform {

/*
 * The desktop's haptics: the phone's vibrator pulses played as a rumble on
 * every connected gamepad that has one, and nothing where none is connected.
 * Open starts SDL's game controller support and takes the pads connected
 * then; HandleEvent takes the ones plugged in later and lets go of the ones
 * pulled out. A pulse's strength (1..255, or -1 for the device's own) drives
 * both motors alike.
 */
class GamepadRumble final : public HapticOutput {
  public:
    GamepadRumble() = default;
    ~GamepadRumble() override;
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    // False, with SDL's reason, when game controllers cannot be used here.
    bool Open(std::string* error = nullptr);
    void Close();
    bool isOpen() const { return open_; }
    void HandleEvent(const SDL_Event& event);
    int padCount() const { return static_cast<int>(pads_.size()); }

    void Rumble(long milliseconds, int amplitude) override;
    void Stop() override;

    // A motor's speed for a strength.
    static std::uint16_t Intensity(int amplitude);

  private:
    void Take(int deviceIndex);

    std::vector<_SDL_GameController*> pads_;
    bool open_ = false;
};

}  // namespace Platform
