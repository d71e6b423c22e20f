#pragma once

#include "platform/core/Component.h"

namespace Platform {
class AudioSource;
class Transform;
}  // namespace Platform

namespace Vellicor {

/*
 * A coin on the track. The runner ("Player") touching it picks it up: the
 * haptic pulse, the sound, the run's coin count, the lifetime and mission
 * counters (in memory; the next save writes them) and the runner's glow, in
 * that order; then the coin switches itself off and stays where it is until
 * the pool takes it back or its group comes on again. Anything else touching
 * it changes nothing.
 *
 * While `magnetTrigger` is set (the runner's magnet volume sets it), the coin
 * moves straight at the runner each frame by (running speed + 12) x frame
 * time, never past it: plain frame time, so a pause or a slowed world does
 * not hold it. Switching the coin off clears the mark.
 */
class Coin : public Platform::Component {
  public:
    Platform::Transform* playerPos = nullptr;
    Platform::AudioSource* coinSound = nullptr;  // the sound plays through the audio manager
    float coinMagnetspeed = 0.0f;
    float coinMagnetOffset = 12.0f;
    bool magnetTrigger = false;

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Update() override;
    void OnDisable() override;

    void MoveToPlayer();
};

}  // namespace Vellicor
