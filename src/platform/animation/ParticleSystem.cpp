/*
 * Keeps a flag and a start time on the game clock and works out the rest when asked, so nothing
 * runs per frame.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Platform {

void ParticleSystem::PlayOwn() {
    playing_ = true;
    startTime_ = Time::timeAsDouble();
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOwn();
        return;
    }
    GetComponentsInChildren(family_, true);
    for (ParticleSystem* system : family_)
        system->PlayOwn();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    GetComponentsInChildren(family_, true);
    for (ParticleSystem* system : family_)
        system->playing_ = false;
}

double ParticleSystem::Elapsed() const {
    return Time::timeAsDouble() - startTime_;
}

bool ParticleSystem::isPlaying() const {
    // The flag stays set when a burst runs out, so the end is found by comparison: with a duration
    // of 1, an elapsed time of 1.0 already counts as over.
    return playing_ && (loop || Elapsed() < static_cast<double>(duration));
}

float ParticleSystem::time() const {
    if (!playing_)
        return 0.0f;
    const auto elapsed = static_cast<float>(Elapsed());
    // A looping system's time keeps growing past `duration`; it does not wrap.
    return loop ? elapsed : std::min(elapsed, duration);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        PlayOwn();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

}  // namespace Platform
