/*
 * Turns decibel volumes on a tree of groups into linear gains. Gain multiplies the factors from a
 * group up to the master, so silencing one group silences all below it. Exposed parameters are
 * names that point at groups; SetFloat changes the group's volume first and then has the
 * AudioSystem send the new gains to the sounds that play.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"

namespace Platform {

// An amplitude scale: 20 dB is a factor of 10, 0 dB is 1 and -20 dB is 0.1. The negated test also
// turns NaN into silence.
float AudioMixerGroup::DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent_)
        gain *= DecibelsToGain(g->volume_);
    return gain;
}

AudioMixer::AudioMixer(AudioSystem& system, std::string name)
    : system_(system), name_(std::move(name)) {
    // Must be the first group, since master() returns the front of the list.
    groups_.emplace_back(*this, "Master", nullptr);
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, float decibels) {
    AudioMixerGroup& group =
        groups_.emplace_back(*this, std::move(name), parent != nullptr ? parent : &master());
    group.volume_ =
        std::clamp(decibels, AudioMixerGroup::kSilentDecibels, AudioMixerGroup::kLoudestDecibels);
    return group;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (AudioMixerGroup& g : groups_) {
        if (g.name() == name)
            return &g;
    }
    return nullptr;
}

// Exposing a name again points it at the new group and adds no second entry.
void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    for (auto& [name, target] : exposed_) {
        if (name == parameter) {
            target = &group;
            return;
        }
    }
    exposed_.emplace_back(std::move(parameter), &group);
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
    for (const auto& [name, group] : exposed_) {
        if (name == parameter)
            return group;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposed(parameter);
    // std::clamp would let NaN through, so it is refused before it reaches the volume.
    if (group == nullptr || std::isnan(decibels))
        return false;
    group->volume_ =
        std::clamp(decibels, AudioMixerGroup::kSilentDecibels, AudioMixerGroup::kLoudestDecibels);
    system_.RefreshGains();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const AudioMixerGroup* group = Exposed(parameter);
    if (group == nullptr)
        return false;
    decibels = group->volume();
    return true;
}

}  // namespace Platform
