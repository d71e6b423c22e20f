#pragma once

#include <string>

namespace Platform {

class AudioMixer;

// One bus of a mixer: a volume in decibels on everything routed to it and to
// the groups under it.
class AudioMixerGroup {
  public:
    static constexpr float kSilentDecibels = -80.0f;  // at or below: nothing is heard
    static constexpr float kLoudestDecibels = 20.0f;

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    AudioMixer& mixer() const { return mixer_; }
    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volume() const { return volume_; }
    // The linear factor of this group and every group above it.
    float Gain() const;

    static float DecibelsToGain(float decibels);

  private:
    friend class AudioMixer;
    AudioMixer& mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volume_ = 0.0f;
};

}  // namespace Platform
