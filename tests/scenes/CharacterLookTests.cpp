// The characters as the game scene builds them: jointed bodies with the
// runner's pieces on their joints; what the animators are not told (a first
// stumble, a banish) reaches their pose layers; the renderer keeps the runner
// in view; and a headless run, which draws nothing, poses nothing.
#include <gtest/gtest.h>

#include <string>

#include "flow/FlowScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PosedModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderScene.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerCollisionManager.h"

using Testing::FlowScene;
using Vellicor::AIMovementController;
using Vellicor::GameStateName;

namespace {

std::string StateOn(Platform::Animator& animator, int layer) {
    return std::string(animator.GetCurrentAnimatorStateInfo(layer).name);
}
Platform::Animator& RunnerAnimator() {
    return *Vellicor::PlayerAnimationController::instance->animator;
}
Platform::Animator& BossAnimator() {
    return *Vellicor::AIAnimationController::instance->animator;
}
constexpr int kStumbleLayer = 3;
constexpr int kBanishLayer = 1;

void IntoTheRun(FlowScene& f) {
    f.Enter(GameStateName::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
}

}  // namespace

TEST(CharacterLook, TheRunnerAndTheBossAreJointedBodiesWithThePiecesOnTheirJoints) {
    FlowScene f;
    auto* runner = f.stats().playerModelTransform->gameObject()->GetComponent<Platform::PosedModel>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->model()->name, "Runner");
    // The pieces the power-ups show ride where the body holds or wears them.
    struct Piece {
        Platform::GameObject* object;
        const char* joint;
    };
    const Piece pieces[] = {
        {f.stats().paperTowel, "Left Hand"},     {f.stats().magnetModel, "Right Hand"},
        {f.stats().powerShoeLeft, "Left Foot"},  {f.stats().powerShoeRight, "Right Foot"},
        {f.stats().JetpackModel, "Back"},
    };
    for (const Piece& p : pieces) {
        ASSERT_NE(p.object, nullptr) << p.joint;
        EXPECT_EQ(p.object->transform()->parent(), runner->FindJoint(p.joint)) << p.joint;
        EXPECT_FALSE(p.object->activeSelf()) << p.joint;
    }
    EXPECT_EQ(f.stats().hoverBoardModel->transform()->parent(), f.stats().playerModelTransform);
    auto* boss = AIMovementController::instance->aiModel->GetComponent<Platform::PosedModel>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->model()->name, "Boss");
    EXPECT_EQ(boss->jointCount(), runner->jointCount()) << "one template";
    // The renderer keeps the runner in view.
    EXPECT_EQ(Platform::RenderScene::Of(f.world).sight.subject, f.stats().thisTransform);
}

TEST(CharacterLook, AFirstStumbleStaggersTheRunnerAndAHeadOnHitDoesNot) {
    {
        FlowScene f;
        IntoTheRun(f);
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
        Vellicor::PlayerCollisionManager::instance->TriggerStumble(
            Vellicor::StumbleLocation::FrontLower);
        f.world.Step();
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Stumble");
        f.world.Step(40);  // the stagger's 0.6 s
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
        EXPECT_TRUE(f.stats().hasStumbled) << "still marked: no second stagger";
        f.world.Step();
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
    }
    FlowScene f;
    IntoTheRun(f);
    Vellicor::PlayerCollisionManager::instance->TriggerStumble(
        Vellicor::StumbleLocation::FrontMiddle);
    f.world.Step();
    EXPECT_TRUE(f.stats().hasDied);
    EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
    EXPECT_EQ(StateOn(RunnerAnimator(), 0), "Death");
}

TEST(CharacterLook, ABanishKnocksTheBossBackUntilItIsParked) {
    FlowScene f;
    IntoTheRun(f);
    AIMovementController& boss = *AIMovementController::instance;
    boss.InitiateAIEntry();
    f.world.Step(20);
    ASSERT_TRUE(boss.hasEntered);
    EXPECT_EQ(StateOn(BossAnimator(), kBanishLayer), "Chasing");
    boss.BanishAI();
    f.world.Step();
    EXPECT_EQ(StateOn(BossAnimator(), kBanishLayer), "Knocked Back");
    f.world.Step(30);
    ASSERT_FALSE(boss.hasEntered) << "parked";
    EXPECT_EQ(StateOn(BossAnimator(), kBanishLayer), "Chasing");
}

TEST(CharacterLook, AHeadlessRunPosesNothing) {
    FlowScene f;
    IntoTheRun(f);
    f.world.Step(60);
    auto* runner = f.stats().playerModelTransform->gameObject()->GetComponent<Platform::PosedModel>();
    EXPECT_EQ(StateOn(RunnerAnimator(), 0), "Run");
    for (std::size_t j = 0; j < runner->jointCount(); ++j)
        EXPECT_EQ(runner->jointAt(j)->localRotation(), Platform::Quaternion::identity) << j;
}
