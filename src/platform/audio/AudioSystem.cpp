/*
 * Keeps the list of a world's playing sources and moves their clocks on at the end of each frame.
 * AudioSource enters itself through Begin and leaves through End, and remembers its slot in
 * between, so leaving needs no search but does not keep the list's order. The clocks alone decide
 * when a clip ends; the back end is not asked.
 */
#include "platform/audio/AudioSystem.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace Platform {

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* system = world.FindModule<AudioSystem>())
        return *system;
    return static_cast<AudioSystem&>(world.AdoptModule(std::make_unique<AudioSystem>(world)));
}

AudioSystem::~AudioSystem() {
    // The sources went before the module; what still sounds in the back end stops.
    for (AudioSource* s : playing_)
        Audio::backend().Stop(s->voice_);
}

AudioMixer& AudioSystem::CreateMixer(std::string name) {
    mixers_.push_back(std::make_unique<AudioMixer>(*this, std::move(name)));
    return *mixers_.back();
}

void AudioSystem::EndFrame() {
    Advance(Time::deltaTime());
}

void AudioSystem::Advance(double seconds) {
    const std::int64_t frame = world_.frameCount();
    for (std::size_t i = 0; i < playing_.size();) {
        AudioSource& s = *playing_[i];
        if (s.startFrame_ == frame) {
            ++i;
            continue;
        }
        s.time_ += seconds;
        if (s.time_ < s.length_) {
            ++i;
        } else if (s.loop_ && s.length_ > 0.0) {
            // Keeps the overshoot, even over several rounds: 1.3 s in a 0.5 s loop becomes 0.3 s.
            // A looping clip of length 0 ends instead.
            s.time_ = std::fmod(s.time_, s.length_);
            ++i;
        } else {
            s.Stop();  // takes it out of the list: the next one moved into slot i
        }
    }
}

void AudioSystem::Begin(AudioSource& source) {
    source.system_ = this;
    source.startFrame_ = world_.frameCount();
    source.playingSlot_ = playing_.size();
    playing_.push_back(&source);
}

// The last entry fills the freed slot and learns its new index. If the source is itself the last,
// that step writes its own slot back, so kIdle has to be set afterwards.
void AudioSystem::End(AudioSource& source) {
    const std::size_t slot = source.playingSlot_;
    AudioSource* last = playing_.back();
    playing_[slot] = last;
    last->playingSlot_ = slot;
    playing_.pop_back();
    source.playingSlot_ = AudioSource::kIdle;
    source.system_ = nullptr;
}

void AudioSystem::RefreshGains() {
    for (AudioSource* s : playing_)
        s->PushGain();
}

}  // namespace Platform
