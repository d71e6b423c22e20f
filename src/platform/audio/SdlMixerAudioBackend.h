#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Platform {

/*
 * Sound through SDL2_mixer: the default output device, opened at 44.1 kHz
 * stereo (clips are converted to it when first played and kept converted),
 * one mixer channel per voice. Channels are added when every one is busy, so
 * the engine, not the mixer, decides when a sound is dropped. A voice names
 * its channel and a serial number, so a late Stop of a voice whose channel has
 * since gone to another sound leaves that sound alone.
 */
class SdlMixerAudioBackend final : public AudioBackend {
  public:
    // Null, with the reason, when the device does not open.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string* reason = nullptr);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    const char* name() const override { return "SDL2_mixer"; }
    AudioVoice Start(const AudioClip& clip, std::size_t take, bool loop, float gain) override;
    void Stop(AudioVoice voice) override;
    void SetGain(AudioVoice voice, float gain) override;
    void ForgetClip(std::uint64_t clipId) override;

    // What the device is doing, for tests and diagnostics.
    bool IsSounding(AudioVoice voice) const;
    // The voice's channel volume, 0 to 128; -1 for a voice that is not sounding.
    int VolumeOf(AudioVoice voice) const;
    int channelCount() const { return static_cast<int>(channelVoice_.size()); }

  private:
    SdlMixerAudioBackend() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip, std::size_t take);
    // The channel of a voice that still owns it, else -1.
    int ChannelOf(AudioVoice voice) const;

    std::map<std::pair<std::uint64_t, std::size_t>, Mix_Chunk*> chunks_;
    std::vector<AudioVoice> channelVoice_;  // the voice each channel last started
    std::uint64_t nextSerial_ = 1;
};

}  // namespace Platform
