// Particle systems as records: playing, stopping, their time and space, and
// the restart when they are switched on.
#include <gtest/gtest.h>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/World.h"

using Platform::ParticleSystem;

// Steps particle systems through a world and reads back only isPlaying and time, since nothing is
// drawn. Play, Stop and the object's active switch drive them, and settings that matter at
// activation are made while the object is inactive.
TEST(ParticleSystem, ABurstPlaysForItsDurationAndALoopUntilStopped) {
    Platform::World world;
    Platform::GameObject* object = world.CreateGameObject("Burst");
    object->SetActive(false);
    auto* burst = object->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    burst->duration = 0.5f;
    object->SetActive(true);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    // 29 frames are 0.483 s, just short of the 0.5 s duration; two more make 0.517 s, and the time
    // is cut to the duration.
    world.Step(29);
    EXPECT_TRUE(burst->isPlaying());
    world.Step(2);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->time(), 0.5f) << "held at its end";

    burst->loop = true;
    burst->Play();
    // Two seconds, four times the duration, so only the loop can keep it playing.
    world.Step(120);
    EXPECT_TRUE(burst->isPlaying());
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->time(), 0.0f);
}

TEST(ParticleSystem, SwitchedOnItStartsOverAndPlayReachesTheSystemsBelow) {
    Platform::World world;
    Platform::GameObject* confetti = world.CreateGameObject("Confetti");
    confetti->SetActive(false);
    auto* main = confetti->AddComponent<ParticleSystem>();
    main->duration = 1.0f;
    auto* sparks = confetti->CreateChild("Sparks")->AddComponent<ParticleSystem>();
    // Without this the child would start with its parent, and the later check that Play reaches it
    // would prove nothing.
    sparks->playOnAwake = false;
    confetti->SetActive(true);
    EXPECT_TRUE(main->isPlaying()) << "plays on awake";
    EXPECT_FALSE(sparks->isPlaying());

    world.Step(30);
    confetti->SetActive(false);
    EXPECT_FALSE(main->isPlaying());
    confetti->SetActive(true);
    EXPECT_EQ(main->time(), 0.0f) << "from its beginning";
    EXPECT_TRUE(main->isPlaying());

    main->Stop();
    main->Play();
    EXPECT_TRUE(sparks->isPlaying());
    main->Stop(false);
    EXPECT_TRUE(sparks->isPlaying()) << "only its own";

    main->simulationSpace = Platform::ParticleSystemSimulationSpace::World;
    EXPECT_EQ(main->simulationSpace, Platform::ParticleSystemSimulationSpace::World);
}
