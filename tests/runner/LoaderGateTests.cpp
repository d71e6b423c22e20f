// Until the scene's loader has made its objects, the runner, the boss and the
// opening stage's glass door do nothing in their steps.
#include <gtest/gtest.h>

#include "flow/MainSceneObjectsLoader.h"
#include "platform/animation/Animator.h"
#include "runner/AnimationHelper.h"
#include "runner/MovementRig.h"

using Platform::Vector3;
using Testing::MovementRig;

TEST(LoaderGate, TheRunnerTheBossAndTheGlassDoorWaitForTheScenesObjects) {
    MovementRig rig;
    rig.BeginRun();
    rig.stats->hasStumbled = true;
    rig.boss->InitiateAIEntry();
    // The boss has to be in the run before the gate closes, or its standing still would prove
    // nothing.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.boss->hasEntered; }, 60));
    auto* door = rig.world.CreateGameObject("Glass Door")->AddComponent<Platform::Animator>();
    rig.player->GetComponentInChildren<Vellicor::AnimationHelper>()->glassdoorAnimator = door;
    // Differs from the door's starting speed of 1, so a speed still at 1 shows that the factor was
    // not passed on, and 0.5 later shows that it was.
    rig.gm->globalSpeedFactor = 0.5f;

    rig.loader->isInitialized = false;
    const Vector3 runnerAt = rig.position();
    const Vector3 bossAt = rig.boss->transform()->position();
    rig.StepFixed(20);
    EXPECT_EQ(rig.position(), runnerAt);
    EXPECT_EQ(rig.boss->transform()->position(), bossAt);
    EXPECT_EQ(door->speed, 1.0f);

    // Only the flag changes back. All three must pick up again from it, with no new start of the
    // run.
    rig.loader->isInitialized = true;
    rig.StepFixed(20);
    EXPECT_GT(rig.position().z, runnerAt.z);
    EXPECT_GT(rig.boss->transform()->position().z, bossAt.z);
    EXPECT_EQ(door->speed, 0.5f);
}
