#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace Platform {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

/*
 * Plays one clip at a time. Play starts the clip from its beginning (again, if
 * it was playing); the source then plays until Stop, until a clip that does
 * not loop has run its length, or until its object is switched off or
 * destroyed. Playback time advances by the frame time at the end of each frame
 * after the one in which the clip started, so a run repeats exactly with sound
 * or without. A source on an inactive object does not play.
 * What is heard: volume (0..1) times the gain of its mixer group.
 */
class AudioSource : public Component {
  public:
    const AudioClip* clip() const { return clip_; }
    // A new clip stops what the source was playing.
    void SetClip(const AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    // A sound already playing keeps looping or not in the back end until it is
    // played again; the source's own clock follows the change at once.
    void SetLoop(bool loop) { loop_ = loop; }
    AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    void Play();
    void Stop();
    bool isPlaying() const { return playingSlot_ != kIdle; }
    // Seconds into the clip (0 when not playing).
    float time() const { return static_cast<float>(time_); }

    void OnDisable() override;

  private:
    friend class AudioSystem;
    static constexpr std::size_t kIdle = std::numeric_limits<std::size_t>::max();

    // Volume times the group's gain.
    float Gain() const;
    void PushGain();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool loop_ = false;
    AudioMixerGroup* group_ = nullptr;

    // While playing:
    AudioSystem* system_ = nullptr;
    std::size_t playingSlot_ = kIdle;  // index in the system's playing list
    AudioVoice voice_ = kNoVoice;
    std::size_t take_ = 0;
    double length_ = 0.0;
    double time_ = 0.0;
    std::int64_t startFrame_ = 0;
    float sentGain_ = 0.0f;
};

}  // namespace Platform
