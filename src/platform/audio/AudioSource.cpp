/*
 * Drives one back-end voice from a source's settings. Play picks a take, starts the voice and
 * enters the source in its world's AudioSystem, which then moves its time on and calls Stop when
 * the clip has run out. isPlaying follows that list and not the back end, so a source that got no
 * voice still runs its full length in silence.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Platform {

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip != clip_ && isPlaying())
        Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    PushGain();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    group_ = group;
    PushGain();
}

float AudioSource::Gain() const {
    return volume_ * (group_ != nullptr ? group_->Gain() : 1.0f);
}

void AudioSource::PushGain() {
    if (!isPlaying())
        return;
    const float gain = Gain();
    // sentGain_ is what the back end was last told, so an unchanged gain costs no call.
    if (gain != sentGain_) {
        Audio::backend().SetGain(voice_, gain);
        sentGain_ = gain;
    }
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source on ", name());
        return;
    }
    if (clip_ == nullptr)
        return;
    // Stop takes the source off the playing list; without it Begin would enter it twice.
    if (isPlaying())
        Stop();
    take_ = clip_->NextTake();
    length_ = clip_->length(take_);
    time_ = 0.0;
    sentGain_ = Gain();
    voice_ = Audio::backend().Start(*clip_, take_, loop_, sentGain_);
    AudioSystem::Of(*gameObject()->world()).Begin(*this);
}

void AudioSource::Stop() {
    if (!isPlaying())
        return;
    Audio::backend().Stop(voice_);
    voice_ = kNoVoice;
    system_->End(*this);
    time_ = 0.0;
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Platform
