#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace Platform {

class AudioSystem;

/*
 * A mixer: a tree of groups under "Master", and the parameters that it exposes
 * by name, each one group's volume in decibels (clamped to -80..20 dB; -80 dB
 * and below are silence). Sources route to a group; a change of a parameter
 * reaches the sounds that play at once. Made by a world's AudioSystem, which
 * keeps it for the world's life; until a parameter is set, each group stays at
 * the level it was made with.
 */
class AudioMixer {
  public:
    AudioMixer(AudioSystem& system, std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    AudioMixerGroup& master() { return groups_.front(); }
    // A new group under `parent` (the master when null), at `decibels`.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr,
                              float decibels = 0.0f);
    AudioMixerGroup* FindGroup(std::string_view name);
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);

    // False, changing nothing, for a name the mixer does not expose.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

  private:
    AudioMixerGroup* Exposed(std::string_view parameter) const;

    AudioSystem& system_;
    std::string name_;
    std::deque<AudioMixerGroup> groups_;  // stable addresses
    std::vector<std::pair<std::string, AudioMixerGroup*>> exposed_;
};

}  // namespace Platform
