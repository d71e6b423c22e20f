#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace Platform {

// Whether a system's particles move with its object (Local) or stay where
// they were emitted (World).
enum class ParticleSystemSimulationSpace { Local, World };

/*
 * A burst of particles as a record: whether it plays, since when, and in which
 * space it simulates. The desktop renderer draws a simple burst from it;
 * headless runs draw nothing and keep the record for the game and the tests.
 *
 * A system that plays on awake starts over from its beginning every time it
 * is switched on, and stops when it is switched off. One that does not loop
 * plays for `duration` seconds of game time after Play.
 */
class ParticleSystem : public Component {
  public:
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1.0f;

    // The family list has its room from the start: a burst's first Play allocates nothing.
    ParticleSystem() { family_.reserve(8); }

    // Play and Stop act on the systems below this one too, unless asked not to.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    // Seconds since the last Play; held at `duration` once a burst that does not
    // loop is over, 0 while stopped.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayOwn();
    double Elapsed() const;

    bool playing_ = false;
    double startTime_ = 0.0;
    // This system and those below it, kept so that a repeated Play allocates nothing.
    std::vector<ParticleSystem*> family_;
};

}  // namespace Platform
