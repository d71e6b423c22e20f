/*
 * Holds the process's one audio back end in a function-local static that starts out silent, so a
 * run without a sound device needs no special case. SetBackend is the one way to swap it, and
 * UseSdlMixer goes there only once the device has opened.
 */
#include "platform/audio/Audio.h"

#include <string>

#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"

namespace Platform {

std::unique_ptr<AudioBackend>& Audio::Installed() {
    static std::unique_ptr<AudioBackend> installed = std::make_unique<SilentAudioBackend>();
    return installed;
}

AudioBackend& Audio::backend() {
    return *Installed();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old one closes its device before the new one opens anything more.
    Installed().reset();
    Installed() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

bool Audio::UseSdlMixer() {
    std::string reason;
    std::unique_ptr<SdlMixerAudioBackend> sdl = SdlMixerAudioBackend::Open(&reason);
    if (!sdl) {
        Log::Error("No sound: ", reason);
        return false;
    }
    SetBackend(std::move(sdl));
    return true;
}

}  // namespace Platform
