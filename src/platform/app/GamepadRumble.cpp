/*
 * Keeps a list of open game controllers and passes pulses on to them through SDL. Open starts the
 * subsystem and fills the list through Take, HandleEvent keeps it current as pads come and go, and
 * Rumble and Stop walk it. Until Open has succeeded the list is empty, so a pulse does nothing.
 */
#include "platform/app/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {

namespace {

// What a pad plays for the device's own strength.
constexpr std::uint16_t kDefaultIntensity = 0x8000;

}  // namespace

GamepadRumble::~GamepadRumble() {
    Close();
}

bool GamepadRumble::Open(std::string* error) {
    if (open_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (error != nullptr)
            *error = std::string("SDL cannot start its game controllers: ") + SDL_GetError();
        return false;
    }
    open_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Take(i);
    return true;
}

void GamepadRumble::Close() {
    if (!open_)
        return;
    // The pads are closed before the subsystem they belong to is shut down.
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
    pads_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

void GamepadRumble::Take(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr)
        return;
    // An added event also comes for each pad that Open has taken already.
    if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {
        // SDL returned the pad's existing handle with its open count raised, so this gives back
        // the extra count and the pad stays open.
        SDL_GameControllerClose(pad);
        return;
    }
    pads_.push_back(pad);
}

void GamepadRumble::HandleEvent(const SDL_Event& event) {
    if (!open_)
        return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        Take(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Here which is an instance id, whereas in an added event it is a device index.
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
        const auto at = std::find(pads_.begin(), pads_.end(), gone);
        if (at != pads_.end()) {
            SDL_GameControllerClose(*at);
            pads_.erase(at);
        }
    }
}

std::uint16_t GamepadRumble::Intensity(int amplitude) {
    if (amplitude < 0)
        return kDefaultIntensity;
    // The factor 257 stretches 0..255 over the full 16 bits: 128 gives 32896 and 255 gives 65535.
    // Larger strengths are capped first, so the cast cannot wrap.
    return static_cast<std::uint16_t>(std::min(amplitude, 255) * 257);
}

void GamepadRumble::Rumble(long milliseconds, int amplitude) {
    if (milliseconds <= 0)
        return;
    const std::uint16_t speed = Intensity(amplitude);
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerRumble(pad, speed, speed, static_cast<Uint32>(milliseconds));
}

void GamepadRumble::Stop() {
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerRumble(pad, 0, 0, 0);
}

}  // namespace Platform
