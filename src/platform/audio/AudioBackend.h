#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

class AudioClip;

// One sounding play of a clip in a back end; 0 is none.
using AudioVoice = std::uint64_t;
inline constexpr AudioVoice kNoVoice = 0;

/*
 * What makes sound. The engine keeps the playback state itself (which source
 * plays, for how long, at what gain) and tells the back end only when a voice
 * starts, stops or changes its gain, so a silent back end leaves every run
 * exactly as it is with sound. Calls naming a voice that already ended, or one
 * that another back end started, do nothing. Main thread only.
 */
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // Starts take `take` of the clip from its beginning; `gain` 0 is silent, 1
    // is the clip as recorded (more is heard as 1). kNoVoice when it cannot.
    virtual AudioVoice Start(const AudioClip& clip, std::size_t take, bool loop, float gain) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetGain(AudioVoice voice, float gain) = 0;
    // The clip is about to be freed: drop any copy of it (its voices stop).
    virtual void ForgetClip(std::uint64_t /*clipId*/) {}
};

}  // namespace Platform
