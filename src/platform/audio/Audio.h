#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace Platform {

// The process's audio back end: silent until a driver installs another.
// Install it before the first world plays a sound; sounds that play while the
// back end changes go on silently until they are played again.
class Audio {
  public:
    static AudioBackend& backend();
    // Null restores the silent back end.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the default sound device through SDL2_mixer and makes it the back
    // end. When it cannot (no device, no driver), logs why, keeps the current
    // back end and returns false. The desktop driver calls it after SDL_Init and
    // calls UseSilent before SDL_Quit.
    static bool UseSdlMixer();
    static void UseSilent() { SetBackend(nullptr); }

  private:
    static std::unique_ptr<AudioBackend>& Installed();
};

}  // namespace Platform
