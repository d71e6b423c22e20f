#pragma once

#include "platform/audio/AudioBackend.h"

namespace Platform {

// No sound at all: the default everywhere, and what headless runs and tests
// use. Playback time still advances in the engine, so what plays can be
// asserted frame by frame.
class SilentAudioBackend final : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }
    AudioVoice Start(const AudioClip&, std::size_t, bool, float) override { return ++lastVoice_; }
    void Stop(AudioVoice) override {}
    void SetGain(AudioVoice, float) override {}

  private:
    AudioVoice lastVoice_ = kNoVoice;
};

}  // namespace Platform
