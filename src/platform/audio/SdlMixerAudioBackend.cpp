/*
 * Plays clips on SDL2_mixer channels. Start gets the take's converted chunk from ChunkOf, which
 * keeps it for later plays, finds a free channel or adds more, and records in channelVoice_ which
 * voice now owns that channel. Stop, SetGain and the queries look the voice up through ChannelOf,
 * so a voice whose channel has passed to another finds nothing. Open and the destructor pair the
 * audio subsystem with the device, closing in reverse order.
 */
#include "platform/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace Platform {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kChannelBits = 16;  // a voice: serial << 16 | channel
constexpr AudioVoice kChannelMask = (AudioVoice{1} << kChannelBits) - 1;
// A channel number has to fit in the low 16 bits of a voice, which allows 0 to 65535.
constexpr int kMaximumChannels = 1 << kChannelBits;

// A gain of 0.5 gives 64 of the mixer's 128. The negated test sends NaN and negative gains to 0.
int MixerVolume(float gain) {
    if (!(gain > 0.0f))
        return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string* reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (reason != nullptr)
            *reason = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        if (reason != nullptr)
            *reason = std::string("SDL2_mixer: ") + Mix_GetError();
        // SDL counts subsystem starts, so the successful one above needs its own quit when the
        // device fails.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    // Sized by what the mixer reports it allocated, since channelCount() reads the channel count
    // from this vector.
    backend->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)),
                                  kNoVoice);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The order matters: channels halt before their chunks are freed, and chunks are freed while
    // the mixer is still open.
    Mix_HaltChannel(-1);
    for (const auto& [key, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkOf(const AudioClip& clip, std::size_t take) {
    const auto key = std::make_pair(clip.id(), take);
    if (const auto it = chunks_.find(key); it != chunks_.end())
        return it->second;
    // Handing the mixer a WAV lets it convert to the device's format itself.
    const std::string wav = WavFile::Encode(clip.frequency(), clip.channels(), clip.samples(take));
    // The last argument has the mixer close the stream. The chunk holds its own converted samples,
    // so the local WAV bytes may go when this returns.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) {
        Log::Error("Audio clip ", clip.name(), " cannot be played: ", Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(key, chunk);
    return chunk;
}

AudioVoice SdlMixerAudioBackend::Start(const AudioClip& clip, std::size_t take, bool loop,
                                       float gain) {
    Mix_Chunk* chunk = ChunkOf(clip, take);
    if (chunk == nullptr)
        return kNoVoice;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && channelCount() < kMaximumChannels) {
        // Doubles the channels, 16 to 32 to 64, up to the maximum. The vector grows with them, and
        // the new channels belong to no voice yet.
        const int grown = Mix_AllocateChannels(std::min(channelCount() * 2, kMaximumChannels));
        channelVoice_.resize(static_cast<std::size_t>(grown), kNoVoice);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0)
        return kNoVoice;
    // The volume first, so the sound never starts at the previous voice's level.
    Mix_Volume(channel, MixerVolume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio clip ", clip.name(), " cannot be played: ", Mix_GetError());
        return kNoVoice;
    }
    // Serial 3 on channel 5 gives 3 * 65536 + 5 = 196613. Serials start at 1, so even channel 0
    // does not yield kNoVoice.
    const AudioVoice voice = nextSerial_++ << kChannelBits | static_cast<AudioVoice>(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlMixerAudioBackend::ChannelOf(AudioVoice voice) const {
    if (voice == kNoVoice)
        return -1;
    const auto channel = static_cast<std::size_t>(voice & kChannelMask);
    // The whole voice is compared, serial included, so an older voice on the same channel does not
    // match.
    if (channel >= channelVoice_.size() || channelVoice_[channel] != voice)
        return -1;
    return static_cast<int>(channel);
}

void SdlMixerAudioBackend::Stop(AudioVoice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = kNoVoice;
}

void SdlMixerAudioBackend::SetGain(AudioVoice voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, MixerVolume(gain));
}

void SdlMixerAudioBackend::ForgetClip(std::uint64_t clipId) {
    // Keys sort by clip id and then by take, so a clip's chunks lie side by side from {clipId, 0}
    // on.
    for (auto it = chunks_.lower_bound({clipId, 0});
         it != chunks_.end() && it->first.first == clipId;) {
        Mix_FreeChunk(it->second);  // halts the channels that play it
        it = chunks_.erase(it);
    }
}

bool SdlMixerAudioBackend::IsSounding(AudioVoice voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its entry in channelVoice_, so owning the channel is not
    // enough and the mixer is asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlMixerAudioBackend::VolumeOf(AudioVoice voice) const {
    if (!IsSounding(voice))
        return -1;
    // A volume of -1 asks the mixer for the current level and changes nothing.
    return Mix_Volume(ChannelOf(voice), -1);
}

}  // namespace Platform
