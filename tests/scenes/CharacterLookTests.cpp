// The characters as the game scene builds them: jointed bodies with the
// runner's pieces on their joints; what the animators are not told (a first
// stumble, a banish) reaches their pose layers; the renderer keeps the runner
// in view; and a headless run, which draws nothing, poses nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PosedModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Model.h"
#include "platform/render/RenderScene.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerCollisionManager.h"
#include "ui/shell/ShowcaseManager.h"

using Testing::FlowScene;
using Vellicor::AIMovementController;
using Vellicor::GameStateName;

namespace {

// Turned into a string so that the comparisons in the tests go by the text.
std::string StateOn(Platform::Animator& animator, int layer) {
    return std::string(animator.GetCurrentAnimatorStateInfo(layer).name);
}
// Looked up again at each call and not kept, because dressing another character gives the runner a
// different animator.
Platform::Animator& RunnerAnimator() {
    return *Vellicor::PlayerAnimationController::instance->animator;
}
Platform::Animator& BossAnimator() {
    return *Vellicor::AIAnimationController::instance->animator;
}
// These are positions in the animators' layer lists, so they have to follow the order in which the
// graphs add their layers. Layer 0 is the one that carries the whole-body motions such as Run and
// Death.
constexpr int kStumbleLayer = 3;
constexpr int kBanishLayer = 1;

// The sweep has to be ended before the step that brings the running state. A failed assertion here
// leaves this helper but not the test that called it, which goes on with its own checks.
void IntoTheRun(FlowScene& f) {
    f.Enter(GameStateName::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
}

}  // namespace

TEST(CharacterLook, TheRunnerAndTheBossAreJointedBodiesWithThePiecesOnTheirJoints) {
    FlowScene f;
    auto* runner =
        f.stats().playerModelTransform->gameObject()->GetComponent<Platform::PosedModel>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->model()->name, "Runner");
    // The pieces the power-ups show ride where the body holds or wears them.
    struct Piece {
        Platform::GameObject* object;
        const char* joint;
    };
    const Piece pieces[] = {
        {f.stats().paperTowel, "Left Hand"},    {f.stats().magnetModel, "Right Hand"},
        {f.stats().powerShoeLeft, "Left Foot"}, {f.stats().powerShoeRight, "Right Foot"},
        {f.stats().JetpackModel, "Back"},
    };
    for (const Piece& p : pieces) {
        ASSERT_NE(p.object, nullptr) << p.joint;
        EXPECT_EQ(p.object->transform()->parent(), runner->FindJoint(p.joint)) << p.joint;
        EXPECT_FALSE(p.object->activeSelf()) << p.joint;
    }
    // The board hangs from the model as a whole and not from a joint, so the motion of a single
    // limb does not carry it along.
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
        // This scene lives in a block of its own, so it is gone before the second is built. The
        // managers are reached through static instances, and two scenes at once would compete for
        // them.
        FlowScene f;
        IntoTheRun(f);
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
        Vellicor::PlayerCollisionManager::instance->TriggerStumble(
            Vellicor::StumbleLocation::FrontLower);
        f.world.Step();
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Stumble");
        // 40 frames at 60 a second are about 0.67 s, just past the end of the stagger.
        f.world.Step(40);  // the stagger's 0.6 s
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
        EXPECT_TRUE(f.stats().hasStumbled) << "still marked: no second stagger";
        // The flag is still set in this frame, so the layer must react to the moment it is raised;
        // reacting to its value would start the stagger over again.
        f.world.Step();
        EXPECT_EQ(StateOn(RunnerAnimator(), kStumbleLayer), "Steady");
    }
    FlowScene f;
    IntoTheRun(f);
    // The same call with another location: a hit at FrontMiddle kills at once, so the body layer
    // shows the death while the stumble layer is left alone.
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
    // A banish needs a boss that has come in, so the test stops here if the entry has not been
    // completed in these 20 frames, a third of a second.
    ASSERT_TRUE(boss.hasEntered);
    EXPECT_EQ(StateOn(BossAnimator(), kBanishLayer), "Chasing");
    boss.BanishAI();
    f.world.Step();
    EXPECT_EQ(StateOn(BossAnimator(), kBanishLayer), "Knocked Back");
    // Half a second is enough for the knocked-back boss to be parked. The cleared hasEntered marks
    // that moment, and the layer returns to the state it had before the banish.
    f.world.Step(30);
    ASSERT_FALSE(boss.hasEntered) << "parked";
    EXPECT_EQ(StateOn(BossAnimator(), kBanishLayer), "Chasing");
}

TEST(CharacterLook, AHeadlessRunPosesNothing) {
    FlowScene f;
    IntoTheRun(f);
    // The animator goes on choosing states in this second, as the Run check shows, but the joints
    // keep their identity rotation because nothing asks for a pose without drawing.
    f.world.Step(60);
    auto* runner =
        f.stats().playerModelTransform->gameObject()->GetComponent<Platform::PosedModel>();
    EXPECT_EQ(StateOn(RunnerAnimator(), 0), "Run");
    for (std::size_t j = 0; j < runner->jointCount(); ++j)
        EXPECT_EQ(runner->jointAt(j)->localRotation(), Platform::Quaternion::identity) << j;
}

// Every catalogue character, dressed on the runner as the showcase dresses
// it: a jointed body of its own colours with the runner's joints and the
// power-ups' pieces on them, which every clip of the runner's graph poses.
TEST(CharacterLook, EveryCharacterWearsItsOwnColoursAndEveryRunnerClipPosesIt) {
    using S = Vellicor::PlayerAnimationStates;
    // One row gives the state to set, whether the super jump is on, and the name of the motion
    // that must then play. The flag matters for JumpElevation, which stands in the table twice
    // with two different motions.
    struct Clip {
        S state;
        bool superJump;
        const char* motion;
    };
    // The states the game writes and their motions (RunnerGraph's own table).
    const Clip clips[] = {
        {S::Run, false, "Run"},
        {S::JumpElevation, false, "Jump Elevation"},
        {S::JumpElevation, true, "Super Jump Elevation"},
        {S::JumpStay, false, "Jump Stay"},
        {S::JumpFalling, false, "Jump Falling"},
        {S::SlideDown, false, "Slide Down"},
        {S::Sliding, false, "Sliding"},
        {S::LaneSwitchLeft, false, "Lane Switch Left"},
        {S::FrontStumble, false, "Front Stumble"},
        {S::Flying, false, "Flying"},
        {S::FlyToLand, false, "Fly To Land"},
        {S::Throwing, false, "Throwing"},
        {S::Death, false, "Death"},
        {S::DeathByBoss, false, "Death By Boss"},
        {S::Drama, false, "Drama"},
        {S::LevelCompleteCelebration, false, "Level Complete Celebration"},
        {S::Unset, false, "Idle"},
    };
    FlowScene f;
    Vellicor::ShowcaseManager& showcase = *Vellicor::ShowcaseManager::instance;
    const auto* first =
        f.stats().playerModelTransform->gameObject()->GetComponent<Platform::PosedModel>();
    ASSERT_NE(first, nullptr);
    std::vector<std::string> joints;
    // The names are copied before the loop, because dressing the runner replaces the model they
    // are read from.
    for (const Platform::ModelJoint& joint : first->model()->joints)
        joints.push_back(joint.name);
    std::vector<Platform::Color> tops;
    for (int i = 0; i < showcase.showcaseLength; ++i) {
        // Changes the model, so the body below is fetched again after the step; a pointer from the
        // round before would belong to the character just taken off.
        showcase.UpdatePlayerModel(i);
        f.world.Step();
        auto* body =
            f.stats().playerModelTransform->gameObject()->GetComponent<Platform::PosedModel>();
        ASSERT_NE(body, nullptr) << i;
        const std::string name = body->model()->name;
        for (const std::string& joint : joints)
            EXPECT_NE(body->FindJoint(joint), nullptr) << name << ": " << joint;
        EXPECT_EQ(f.stats().JetpackModel->transform()->parent(), body->FindJoint("Back")) << name;
        EXPECT_EQ(f.stats().paperTowel->transform()->parent(), body->FindJoint("Left Hand"))
            << name;
        // The throw point has to move to the new body too, or a throw would start from a hand that
        // is no longer worn.
        ASSERT_NE(f.stats().throwPoint, nullptr) << name;
        EXPECT_EQ(f.stats().throwPoint->transform()->parent(), body->FindJoint("Right Hand"))
            << name << ": a roll leaves the hand of the model worn";
        EXPECT_EQ(Vellicor::PlayerAnimationController::instance->animator,
                  body->gameObject()->GetComponent<Platform::Animator>())
            << name << ": the runner's clips play on its animator";
        // Its top: the colour of the torso on the spine.
        const Platform::Model& model = *body->model();
        // The index comes from the first character's joint list and is used on the parts of each
        // other one, so the models have to keep their joints in the same order, not just the same
        // names.
        const int spine =
            static_cast<int>(std::find(joints.begin(), joints.end(), "Spine") - joints.begin());
        for (const Platform::ModelPart& part : model.parts) {
            if (part.joint == spine) {
                // Compared with the tops of the characters before it, so each pair is met once.
                // The differences of the three channels are added up: (0.8, 0.2, 0.2) and (0.6,
                // 0.2, 0.3) are 0.3 apart and would be too alike.
                for (const Platform::Color& other : tops)
                    EXPECT_GT(std::abs(other.r - part.color.r) + std::abs(other.g - part.color.g) +
                                  std::abs(other.b - part.color.b),
                              0.4f)
                        << name << " is told apart by its top";
                tops.push_back(part.color);
                // Stops at the first part on the spine, so one colour is recorded for each
                // character and a later part on the same joint does not count as a top.
                break;
            }
        }
        auto& runner = *Vellicor::PlayerAnimationController::instance;
        Platform::Animator& animator = *runner.animator;
        for (const Clip& clip : clips) {
            // The flag is set before the state, because it decides which motion the state leads to
            // when the animator is next stepped.
            runner.ActivateSuperJumpAnimations(clip.superJump);
            // Each clip starts from Run, brought about by both the state and a direct Play and
            // settled by one step, so the motion found afterwards cannot be left over from the row
            // before.
            runner.SetAnimationState(S::Run);
            animator.Play("Run");
            f.world.Step();
            runner.SetAnimationState(clip.state);
            f.world.Step();
            EXPECT_EQ(StateOn(animator, 0), clip.motion) << name;
        }
        runner.ActivateSuperJumpAnimations(false);
        // The clips turn this body's joints: running and sliding differ.
        auto pose = [&](S state, const char* motion) {
            runner.SetAnimationState(state);
            animator.Play(motion);
            f.world.Step(12);
            // Asked for directly, since a headless world does not pose the joints by itself. The
            // 12 frames before it, a fifth of a second, take the motion away from its first
            // moment.
            body->Pose();
            // The rotations are copied out, because the next pose overwrites the same joints and
            // the two results are compared afterwards.
            std::vector<Platform::Quaternion> turns;
            for (std::size_t j = 0; j < body->jointCount(); ++j)
                turns.push_back(body->jointAt(j)->localRotation());
            return turns;
        };
        const auto running = pose(S::Run, "Run");
        const auto sliding = pose(S::Sliding, "Sliding");
        // Rules out a body whose joints were never turned, which would leave identity rotations
        // throughout.
        EXPECT_NE(running,
                  std::vector<Platform::Quaternion>(running.size(), Platform::Quaternion::identity))
            << name;
        EXPECT_NE(running, sliding) << name;
    }
    // Shows that the search for a top succeeded for each character. If a model had no part on the
    // spine, or the list no joint of that name, nothing would be added, no colours compared, and
    // the count would fall short.
    EXPECT_EQ(tops.size(), static_cast<std::size_t>(showcase.showcaseLength));
}
