// Posed models: a jointed model built as joints under its object, turned by
// the pose set of its animator's graph, blending from state to state over the
// clip's fade in the animator's time; the pose pass runs only while frames are
// drawn, and a steady pose allocates nothing new.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/animation/PoseScene.h"
#include "platform/animation/PosedModel.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::Animator;
using Platform::PosedModel;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

// A two-joint arm and a graph of three clips: "Rest" (no pose), "Raise" (the
// upper arm up to 90 degrees over the clip, the root 0.5 higher) and "Swing"
// (a loop of the lower arm), with the raise held at its end.
constexpr const char* kModel = R"({
    "joints": [{"name": "Hips", "parent": "", "position": [0, 1, 0]},
               {"name": "Arm", "parent": "Hips", "position": [0.2, 0.5, 0]},
               {"name": "Hand", "parent": "Arm", "position": [0, -0.4, 0]}],
    "parts": [{"shape": "Box", "position": [0, 0, 0], "rotation": [0, 0, 0], "size": [0.3, 0.2, 0.2],
               "color": [1, 0, 1], "texture": "", "joint": "Hips"},
              {"shape": "Capsule", "position": [0, -0.2, 0], "rotation": [0, 0, 0],
               "size": [0.1, 0.4, 0.1], "color": [1, 1, 1], "texture": "", "joint": "Arm"},
              {"shape": "Box", "position": [0, 0, 0.1], "rotation": [0, 0, 30],
               "size": [0.1, 0.1, 0.1], "color": [1, 1, 1], "texture": "", "joint": "Hand"}]
})";
constexpr const char* kGraph = R"({
    "parameters": [{"name": "state", "type": "Int"}],
    "clips": [{"name": "Rest", "length": 1.0, "loop": true},
              {"name": "Raise", "length": 1.0},
              {"name": "Swing", "length": 0.5, "loop": true}],
    "layers": [{"name": "Base", "defaultState": "Rest",
                "states": [{"name": "Rest", "clip": "Rest"}, {"name": "Raise", "clip": "Raise"},
                           {"name": "Swing", "clip": "Swing"}],
                "transitions": [
                    {"from": "Any State", "to": "Raise", "canTransitionToSelf": false,
                     "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 1}]},
                    {"from": "Any State", "to": "Swing", "canTransitionToSelf": false,
                     "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 2}]}]}]
})";
constexpr const char* kPoses = R"({
    "clips": [{"clip": "Raise", "fade": 0.0,
               "height": [[0, 0], [1, 0.5]],
               "joints": {"Arm": [[0, 0, 0, 0], [1, -90, 0, 0]]}},
              {"clip": "Swing", "fade": 0.5,
               "joints": {"Hand": [[0, -40, 0, 0], [0.5, 40, 0, 0], [1, -40, 0, 0]]}}]
})";

float AngleOf(const Platform::Transform* t, Quaternion expected) {
    return Quaternion::Angle(t->localRotation(), expected);
}

class PoseRig : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(content / "Models");
        std::filesystem::create_directories(content / "Animators" / "Poses");
        std::ofstream(content / "Models" / "Arm.json") << kModel;
        std::ofstream(content / "Animators" / "Arm.json") << kGraph;
        std::ofstream(content / "Animators" / "Poses" / "Arm.json") << kPoses;
        Platform::Resources::SetRoot(content.path());
        Platform::ModelLibrary::Clear();
        Platform::PoseLibrary::Clear();
        object = world.CreateGameObject("Model");
        animator = object->AddComponent<Animator>();
        animator->SetController("Arm");
        body = object->AddComponent<PosedModel>();
        ASSERT_TRUE(body->Build("Arm", Platform::Material::Shared("Body")));
        arm = body->FindJoint("Arm");
        hand = body->FindJoint("Hand");
        hips = body->FindJoint("Hips");
        ASSERT_NE(arm, nullptr);
        world.Step();
    }
    void TearDown() override {
        Platform::Resources::SetRoot({});
        Platform::ModelLibrary::Clear();
        Platform::PoseLibrary::Clear();
    }
    // One frame, then the pose pass as a drawing renderer would have it.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            Platform::PoseScene::Of(world).PoseAll();
        }
    }

    Testing::TemporaryFolder content;
    Platform::World world;
    Platform::GameObject* object = nullptr;
    Animator* animator = nullptr;
    PosedModel* body = nullptr;
    Platform::Transform* arm = nullptr;
    Platform::Transform* hand = nullptr;
    Platform::Transform* hips = nullptr;
};

}  // namespace

TEST_F(PoseRig, BuildsAJointPerJointUnderItsParentWithItsPartsOnIt) {
    EXPECT_EQ(body->jointCount(), 3u);
    EXPECT_EQ(hips->parent(), object->transform());
    EXPECT_EQ(arm->parent(), hips);
    EXPECT_EQ(hand->parent(), arm);
    EXPECT_EQ(arm->localPosition(), Vector3(0.2f, 0.5f, 0));
    EXPECT_EQ(body->FindJoint("Tail"), nullptr);
    // The arm's capsule hangs from its pivot; the hand's turned box has an object of its own.
    const auto* capsule = arm->gameObject()->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->center, Vector3(0, -0.2f, 0));
    ASSERT_EQ(hand->childCount(), 1u);
    EXPECT_LT(AngleOf(hand->GetChild(0), Quaternion::Euler(0, 0, 30)), 0.01f);
    // Drawn by one renderer, the model stands at rest: each part at its joint's rest place.
    const auto model = Platform::ModelLibrary::Find("Arm");
    EXPECT_EQ(model->parts[1].position, Vector3(0.2f, 1.3f, 0));
}

TEST_F(PoseRig, TheAnimatorsStateTurnsTheJointsAndRaisesTheRoot) {
    animator->SetInteger("state", 1);
    Frame(30);  // half a second into the raise, eased in and out of its keys
    EXPECT_LT(AngleOf(arm, Quaternion::Euler(-45, 0, 0)), 1.0f);
    EXPECT_NEAR(hips->localPosition().y, 1.25f, 0.01f);
    Frame(60);  // held at its end
    EXPECT_LT(AngleOf(arm, Quaternion::Euler(-90, 0, 0)), 0.01f);
    EXPECT_NEAR(hips->localPosition().y, 1.5f, 1e-4f);
    // A joint the clip has no track for rests.
    EXPECT_LT(AngleOf(hand, Quaternion::identity), 0.01f);
}

TEST_F(PoseRig, ANewStateBlendsFromWhatWasShownOverItsFade) {
    animator->SetInteger("state", 1);
    Frame(90);  // raised
    animator->SetInteger("state", 2);
    Frame(15);  // a quarter second of the swing's half-second fade
    // The arm the swing has no track for lets go of the raise half way.
    EXPECT_NEAR(Quaternion::Angle(arm->localRotation(), Quaternion::identity), 45.0f, 3.0f);
    EXPECT_NEAR(hips->localPosition().y, 1.25f, 0.02f);
    Frame(30);
    EXPECT_LT(AngleOf(arm, Quaternion::identity), 0.01f);
    EXPECT_NEAR(hips->localPosition().y, 1.0f, 1e-4f);
    // A paused animator holds its blend and its clip where they stand.
    animator->SetInteger("state", 1);
    Frame(7);
    const Quaternion held = arm->localRotation();
    animator->speed = 0.0f;
    Frame(20);
    EXPECT_EQ(arm->localRotation(), held);
}

TEST_F(PoseRig, TheSameStateEnteredAgainStartsOverAndBlends) {
    animator->SetInteger("state", 1);
    Frame(90);
    animator->Play("Raise");
    Frame(1);
    // The raise has no fade, so it starts over at its first key at once.
    EXPECT_LT(AngleOf(arm, Quaternion::identity), 1.0f);
}

TEST_F(PoseRig, AWorldThatDrawsNothingLeavesItsModelsAtRest) {
    animator->SetInteger("state", 1);
    world.Step(90);
    EXPECT_EQ(arm->localRotation(), Quaternion::identity);
    EXPECT_EQ(hips->localPosition(), Vector3(0, 1, 0));
}

TEST_F(PoseRig, ASwitchedOffModelIsNotPosedAndAGraphWithoutPosesRests) {
    object->SetActive(false);
    EXPECT_EQ(Platform::PoseScene::Of(world).modelCount(), 1u) << "left as a hole until the pass";
    animator->SetInteger("state", 1);
    Platform::PoseScene::Of(world).PoseAll();
    EXPECT_EQ(Platform::PoseScene::Of(world).modelCount(), 0u);
    object->SetActive(true);
    animator->SetController("Arm");  // read again, the same graph
    std::filesystem::remove(content / "Animators" / "Poses" / "Arm.json");
    Platform::PoseLibrary::Clear();
    Platform::AnimatorController::UnloadAll();
    animator->SetController("Arm");
    animator->SetInteger("state", 1);
    Frame(60);
    EXPECT_LT(AngleOf(arm, Quaternion::identity), 0.01f);
}

TEST(PosedModel, ARigidModelIsRefused) {
    Platform::World world;
    Testing::LogRecorder log;
    auto* body = world.CreateGameObject("Desk")->AddComponent<PosedModel>();
    EXPECT_FALSE(body->Build("Brimwold_path_blocker_jump", Platform::Material::Shared("Body")));
    EXPECT_EQ(body->jointCount(), 0u);
    EXPECT_TRUE(log.Contains("is not a jointed model")) << log.AllText();
    body->Pose();  // and poses nothing
}
