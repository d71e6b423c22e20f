// The run camera: the opening sweep, the height band, the lane step, the follow
// easing, the floating origin, see-through obstacles and the world curve.
#include <gtest/gtest.h>

#include <vector>

#include "flow/InitializationManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "runner/MovementRig.h"
#include "runner/WorldCurver.h"
#include "track/Obstacle.h"

using Platform::Quaternion;
using Platform::Vector3;
using Testing::MovementRig;
using Vellicor::CameraController;
using Vellicor::PlayerStates;

namespace {

const Vector3 kOffset(0.0f, 3.5f, -8.0f);
// The length of one world step in seconds, used to turn distances and times into frames.
constexpr float kFrame = 1.0f / 60.0f;

// The rig's camera with the scene's follow offset, in the menu's opening pose.
void PrepareCamera(MovementRig& rig) {
    rig.camera->offset = kOffset;
    rig.camera->SetBeginningCamera();
}

Vector3 CameraAt(const MovementRig& rig) {
    return rig.camera->transform()->position();
}

// One frame of the sweep as the camera showed it.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 runner;
    Vector3 boss;
};

Pose PoseOf(const MovementRig& rig) {
    return {CameraAt(rig), rig.camera->transform()->rotation(), rig.position(),
            rig.boss->transform()->position()};
}

// Runs a sweep to its end, recording each frame's pose; `beforeFrame` may act
// between frames (frame numbers count from the sweep's start).
template <class Hook>
std::vector<Pose> RunSweep(MovementRig& rig, Hook beforeFrame, int limit = 600) {
    std::vector<Pose> poses;
    rig.camera->BeginningCameraTransition();
    // The pose at the start goes in before any frame has run, so poses[n] is what the camera
    // showed after frame n.
    poses.push_back(PoseOf(rig));
    for (int frame = 1; frame <= limit && !rig.camera->hasBeginningTransitionCompleted; ++frame) {
        // The hook runs before the step, so a change made at frame n already shows in poses[n].
        // The frame limit ends the loop for a sweep that never completes.
        beforeFrame(frame);
        rig.world.Step();
        poses.push_back(PoseOf(rig));
    }
    return poses;
}

std::vector<Pose> RunSweep(MovementRig& rig) {
    return RunSweep(rig, [](int) {});
}

}  // namespace

// --- The opening sweep ---------------------------------------------------------

class SweepAtSpeed : public ::testing::TestWithParam<float> {};

// At speed 12 the sweep counts about 1.458 seconds, or 87.5 frames, and at speed 20 it counts
// 0.875 seconds, or 52.5 frames.
TEST_P(SweepAtSpeed, CountsSeventeenAndAHalfOverTheSpeedAndEndsBehindTheRunnerInTheRunningPose) {
    const float speed = GetParam();
    MovementRig rig;
    PrepareCamera(rig);
    rig.stats->runningSpeed = speed;
    // The first phase starts from the opening pose, not from wherever the camera looks.
    rig.camera->transform()->SetRotation(Quaternion::identity);
    const float bossFrom = rig.boss->transform()->position().z;
    const std::vector<Pose> poses = RunSweep(rig);
    ASSERT_TRUE(rig.camera->hasBeginningTransitionCompleted);
    // The first pose must lie closer to the opening angles than to the rotation set above, which
    // shows that the sweep did not start from the latter.
    EXPECT_LT(Quaternion::Angle(poses.front().rotation, Quaternion::Euler(7.5f, -170.0f, 0.0f)),
              Quaternion::Angle(poses.front().rotation, Quaternion::identity));

    // The runner steps once per counted frame, and once more at the end.
    const float counted = rig.position().z / speed - kFrame;
    EXPECT_GE(counted, 17.5f / speed - 1e-4f);
    // A phase ends on the first frame at or past its time and so runs over by less than a frame.
    // The six frames are the room given for these parts together.
    EXPECT_LT(counted, 17.5f / speed + 6.0f * kFrame) << "each phase ends within a frame";
    EXPECT_TRUE(rig.stats->hasTransitionedToTrack);
    // Just the distances are compared, since the boss starts from a place of its own. Both must
    // have covered the same stretch.
    EXPECT_NEAR(rig.boss->transform()->position().z - bossFrom, rig.position().z, 1e-3f)
        << "the boss steps with the runner";

    EXPECT_EQ(CameraAt(rig), rig.position() + kOffset);
    EXPECT_EQ(rig.camera->transform()->rotation(), rig.camera->originalRotation);
    EXPECT_NEAR(rig.camera->originalRotation.eulerAngles().x, 14.036f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SweepAtSpeed, ::testing::Values(12.0f, 20.0f));

TEST(Sweep, PassesTheFixedPointsOfItsPhasesAndRestsOneFrameBeforeTheLast) {
    MovementRig rig;
    PrepareCamera(rig);
    rig.stats->runningSpeed = 12.0f;
    const std::vector<Pose> poses = RunSweep(rig);
    // Looks for a frame that stands on the given point itself, so a sweep that passes close by
    // between two frames does not count.
    const auto passes = [&](Vector3 point) {
        for (const Pose& p : poses) {
            if (p.position == point)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(passes(Vector3(4.0f, 2.5f, 4.5f)));
    EXPECT_TRUE(passes(Vector3(1.75f, 3.25f, 4.0f)));
    EXPECT_TRUE(passes(Vector3(0.2f, 3.65f, 4.8f)));
    // Exactly one frame with nothing moved: the rest before the catch-up.
    int still = 0;
    // Starts at 1 because each pose is compared with the one before it, and stops short of the
    // last pose, which belongs to the end of the sweep.
    for (std::size_t i = 1; i + 1 < poses.size(); ++i) {
        if (poses[i].runner == poses[i - 1].runner && poses[i].position == poses[i - 1].position)
            ++still;
    }
    EXPECT_EQ(still, 1);
}

TEST(Sweep, APauseFreezesCameraRunnerAndBossAndTheResumeGoesOnWhereItStood) {
    std::vector<Pose> reference;
    {
        // The inner block ends the first rig before the second is built, so the two worlds are
        // never alive together.
        MovementRig rig;
        PrepareCamera(rig);
        reference = RunSweep(rig);
    }
    MovementRig rig;
    PrepareCamera(rig);
    constexpr int kPauseAt = 27;  // inside the second phase
    constexpr int kPausedFrames = 40;
    // The pause is set before frame 27 runs, so that frame already stands still. It is lifted
    // before frame 67, which is then the first to move again.
    const std::vector<Pose> paused = RunSweep(rig, [&](int frame) {
        if (frame == kPauseAt)
            rig.gm->isPaused = true;
        if (frame == kPauseAt + kPausedFrames)
            rig.gm->isPaused = false;
    });
    // The paused run must be longer by exactly the 40 held frames. One frame lost or gained at
    // either edge of the pause would show here.
    ASSERT_EQ(paused.size(), reference.size() + kPausedFrames);
    for (std::size_t i = 0; i < paused.size(); ++i) {
        // Finds the frame of the unpaused run to compare with. Frames 0 to 26 match themselves, 27
        // to 66 all match frame 26, and frame 67 matches 27, so the sweep goes on without a jump.
        const std::size_t j = i < kPauseAt                   ? i
                              : i < kPauseAt + kPausedFrames ? kPauseAt - 1
                                                             : i - kPausedFrames;
        EXPECT_EQ(paused[i].position, reference[j].position) << "frame " << i;
        EXPECT_EQ(paused[i].runner, reference[j].runner) << "frame " << i;
        EXPECT_EQ(paused[i].boss, reference[j].boss) << "frame " << i;
        EXPECT_EQ(paused[i].rotation, reference[j].rotation) << "frame " << i;
    }
}

TEST(Sweep, AResetStopsAnUnfinishedSweepAndAfterACompletedOneOnlyClearsTheFlag) {
    MovementRig rig;
    PrepareCamera(rig);
    // The reset comes before frame 10. The completed flag is then never set, so the loop goes on
    // to its limit of 600 frames with the sweep stopped.
    RunSweep(rig, [&](int frame) {
        if (frame == 10)
            rig.camera->ResetCamera();
    });
    EXPECT_FALSE(rig.camera->hasBeginningTransitionCompleted);
    const Pose stopped = PoseOf(rig);
    rig.world.Step(5);
    EXPECT_EQ(CameraAt(rig), stopped.position) << "the stopped sweep moves nothing";
    EXPECT_EQ(rig.position(), stopped.runner);

    // A sweep that was broken off does not stand in the way of the next one, which runs to its end
    // as usual.
    RunSweep(rig);
    ASSERT_TRUE(rig.camera->hasBeginningTransitionCompleted);
    const Vector3 end = CameraAt(rig);
    rig.camera->ResetCamera();
    // The flag goes back so that a later run can sweep again, while the camera stays where the
    // sweep left it.
    EXPECT_FALSE(rig.camera->hasBeginningTransitionCompleted);
    EXPECT_EQ(CameraAt(rig), end);
}

TEST(Sweep, TheOpeningPoseAloneDoesNotStopARunningSweep) {
    MovementRig rig;
    PrepareCamera(rig);
    RunSweep(rig, [&](int frame) {
        // Puts the camera back to the opening pose in the middle of the sweep. The sweep keeps
        // running, and the end position must not carry any of this over.
        if (frame == 10)
            rig.camera->SetBeginningCamera();
    });
    EXPECT_TRUE(rig.camera->hasBeginningTransitionCompleted);
    EXPECT_EQ(CameraAt(rig), rig.position() + kOffset);
}

// --- Following the runner ----------------------------------------------------------

struct BandCase {
    const char* name;
    float runnerY;
    float cameraY;
    bool flying;
    float expectedY;
};

class HeightBand : public ::testing::TestWithParam<BandCase> {};

// The camera may be at most 5 above the runner. If it is less than 2.25 above, it is raised to
// 2.25 when the runner is low over the floor or flying: 5 + 2.25 gives 7.25. A runner at height 6
// who is not flying keeps a camera that is just 2 above.
TEST_P(HeightBand, KeepsTheCameraBetweenItsLimitsAboveTheRunner) {
    const BandCase& c = GetParam();
    MovementRig rig;
    // With the floor at zero, runnerY in the cases is also the height over the floor.
    rig.stats->lowestChunkYGround = 0.0f;
    rig.stats->currentPlayerState = c.flying ? PlayerStates::Flying : PlayerStates::Running;
    rig.Place(Vector3(0.0f, c.runnerY, 20.0f));
    rig.camera->transform()->SetPosition(Vector3(0.5f, c.cameraY, 12.0f));
    rig.camera->CameraYAdjustment();
    // Side and depth keep their odd values of 0.5 and 12, so the adjustment changes the height and
    // nothing else.
    EXPECT_EQ(CameraAt(rig), Vector3(0.5f, c.expectedY, 12.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeightBand,
    ::testing::Values(BandCase{"SixAboveIsLoweredToFive", 0.0f, 6.0f, false, 5.0f},
                      BandCase{"TwoAboveLowOverTheFloorIsRaised", 5.0f, 7.0f, false, 7.25f},
                      BandCase{"TwoAboveHighOverTheFloorStays", 6.0f, 8.0f, false, 8.0f},
                      BandCase{"TwoAboveHighOverTheFloorFlyingIsRaised", 6.0f, 8.0f, true, 8.25f},
                      BandCase{"InsideTheBandStays", 0.0f, 3.5f, false, 3.5f}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST(CameraFollow, ALaneChangeMovesTheCameraThreeQuartersOfTheRunnerInStep) {
    MovementRig rig;
    rig.BeginRun();
    // The camera starts on the runner's own line, at x 0, so the ratio can be checked from the
    // first frame on.
    rig.camera->transform()->SetPositionAndRotation(rig.position() + kOffset,
                                                    Quaternion::Euler(14.036f, 0.0f, 0.0f));
    rig.camera->offset = kOffset;
    rig.mover->OnSwipeRight();
    // The check is made in each frame and not just at the end, because a camera that trailed
    // behind and caught up later would pass the final checks. At the end 0.75 * 2.5 gives 1.875.
    for (int frame = 0; frame < 60; ++frame) {
        rig.world.Step();
        EXPECT_NEAR(CameraAt(rig).x, 0.75f * rig.position().x, 1e-4f) << "frame " << frame;
    }
    EXPECT_NEAR(rig.position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(CameraAt(rig).x, 1.875f, 1e-4f);
}

// The state of the run and the point the camera should settle on for it. Both flags can be on at
// once, and one case settles which of them decides.
struct EaseCase {
    const char* name;
    bool transitioning;
    bool levelCompleted;
    Vector3 goal;  // relative to runner + offset
};

class FollowEasing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(FollowEasing, SettlesOnItsGoalAndKeepsTheSidePosition) {
    const EaseCase& c = GetParam();
    MovementRig rig;
    rig.camera->offset = kOffset;
    rig.stats->isGrounded = true;  // the runner's own steps stay off: no run
    rig.stats->isTransitioning = c.transitioning;
    rig.stats->hasLevelCompleted = c.levelCompleted;
    rig.Place(Vector3(0.0f, 0.0f, 20.0f));
    // Starts to the side, too high and too far back. The side value of 0.7 differs from the
    // runner's 0, so an easing that also pulled x would be noticed.
    rig.camera->transform()->SetPositionAndRotation(Vector3(0.7f, 6.0f, 9.0f),
                                                    Quaternion::Euler(14.036f, 0.0f, 0.0f));
    rig.world.Step();
    EXPECT_LT(CameraAt(rig).y, 6.0f) << "one frame's step goes toward the goal";
    // 1200 frames are twenty seconds, long enough for an easing that slows down near its goal to
    // come within a thousandth of it.
    rig.world.Step(1200);
    // With the runner at z 20, the plain goal is height 3.5 at z 12. A transition zone moves it on
    // to z 14, and a completed level takes it to height 2.5 at z 14.
    const Vector3 goal = rig.position() + kOffset + c.goal;
    EXPECT_NEAR(CameraAt(rig).x, 0.7f, 1e-4f);
    EXPECT_NEAR(CameraAt(rig).y, goal.y, 1e-3f);
    EXPECT_NEAR(CameraAt(rig).z, goal.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, FollowEasing,
    ::testing::Values(EaseCase{"Running", false, false, Vector3::zero},
                      EaseCase{"TransitionZone", true, false, Vector3(0.0f, 0.0f, 2.0f)},
                      EaseCase{"LevelCompleted", false, true, Vector3(0.0f, -1.0f, 2.0f)},
                      EaseCase{"TransitionWinsOverLevelEnd", true, true,
                               Vector3(0.0f, 0.0f, 2.0f)}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(CameraFollow, OnTheOffsetNothingMovesEvenInATransitionZone) {
    MovementRig rig;
    rig.camera->offset = kOffset;
    rig.stats->isGrounded = true;
    rig.stats->isTransitioning = true;
    rig.Place(Vector3(0.0f, 0.0f, 20.0f));
    // FollowEasing starts off the offset and is drawn 2 further forward by a transition zone.
    // Starting right on the offset, the camera must stay there for all ten frames.
    rig.camera->transform()->SetPosition(rig.position() + kOffset);
    rig.world.Step(10);
    EXPECT_EQ(CameraAt(rig), rig.position() + kOffset);
}

TEST(CameraFollow, TheFloatingOriginShiftKeepsTheCameraOnItsOffset) {
    MovementRig rig;
    rig.BeginRun();
    rig.camera->offset = kOffset;
    // Just short of the limit of 100, so the first few steps carry the runner over it and the
    // shift brings both back near zero.
    rig.Place(Vector3(0.0f, 0.0f, 99.9f));
    rig.camera->transform()->SetPositionAndRotation(rig.position() + kOffset,
                                                    Quaternion::Euler(14.036f, 0.0f, 0.0f));
    rig.StepFixed(3);
    ASSERT_EQ(rig.stats->repositionCount, 1);
    EXPECT_LT(rig.position().z, 5.0f);
    // The gap is compared and not the position, because runner and camera move during these steps.
    // A shift that took just one of them would leave a gap about 100 too long.
    const Vector3 gap = CameraAt(rig) - rig.position();
    EXPECT_NEAR((gap - kOffset).magnitude(), 0.0f, 1e-3f);

    // The shift itself moves the camera by exactly the limit along z.
    const Vector3 before = CameraAt(rig);
    rig.camera->RepositionCamera();
    EXPECT_EQ(CameraAt(rig), before - Vector3(0.0f, 0.0f, 100.0f));
}

// --- See-through obstacles ---------------------------------------------------------

namespace {

// An obstacle of two parts: a collider tagged "Obstacle" whose marker names the
// whole, drawn in the swappable opaque material, and a pane of glass, which is
// never swapped.
struct ObstacleFixture {
    Platform::GameObject* root = nullptr;
    Platform::MeshRenderer* body = nullptr;
    Platform::MeshRenderer* glass = nullptr;
};

ObstacleFixture MakeObstacle(MovementRig& rig, const char* name, float z) {
    ObstacleFixture o;
    o.root = rig.world.CreateGameObject(name);
    o.root->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
    Platform::GameObject* block = o.root->CreateChild("Block");
    block->SetTag("Obstacle");
    // Centred at height 2 with a size of 4, the block reaches from the ground to 4 and lies 1 to
    // each side, so it stands across the camera's line to the runner.
    block->transform()->SetLocalPosition(Vector3(0.0f, 2.0f, 0.0f));
    block->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(2.0f, 4.0f, 1.0f));
    // The ray meets the block, but the camera has to treat the whole obstacle. The marker leads
    // from the part that was hit to the root, which is what hitObject holds.
    block->AddComponent<Vellicor::Obstacle>()->parentObject = o.root;
    o.body = block->AddComponent<Platform::MeshRenderer>();
    o.body->SetMaterial(Platform::Material::Shared("_Material"));
    o.glass = o.root->CreateChild("Pane")->AddComponent<Platform::MeshRenderer>();
    o.glass->SetMaterial(Platform::Material::Shared("Glass"));
    return o;
}

// The runner at z 20 with the camera behind it, during a run.
void PrepareSeeThrough(MovementRig& rig) {
    rig.camera->offset = kOffset;
    // The two materials that are exchanged. The camera knows a swappable part by this opaque
    // material, so the obstacles must be drawn in the same shared one.
    rig.camera->_material = Platform::Material::Shared("_Material");
    rig.camera->_materialTransparent = Platform::Material::Shared("_Material Transparent");
    rig.Place(Vector3(0.0f, 0.0f, 20.0f));
    rig.camera->transform()->SetPositionAndRotation(rig.position() + kOffset,
                                                    Quaternion::Euler(14.036f, 0.0f, 0.0f));
    // The check for hidden views works in the Running state alone, so without this no wall would
    // ever fade.
    rig.session->gsData.gameSessionState = Vellicor::GameSessionState::Running;
}

const std::string& MaterialOf(const Platform::MeshRenderer* r) {
    return r->sharedMaterial()->name;
}

void MoveAside(const ObstacleFixture& o) {
    // The root is moved, so both parts go along. Six to the side puts the block between x 5 and 7,
    // well off the line at x 0.
    o.root->transform()->SetPosition(o.root->transform()->position() + Vector3(6.0f, 0.0f, 0.0f));
}

}  // namespace

// The runner at z 20 with the camera behind it during a run, and a wall between
// them that the first frame has faded.
class SeeThrough : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareSeeThrough(rig);
        // The camera stands at z 12 and the runner at 20, so a wall at 16 is halfway between them.
        wall = MakeObstacle(rig, "Wall", 16.0f);
        rig.world.Step();
        // A fatal failure here keeps the test body from running, so the tests can take the faded
        // wall for granted.
        ASSERT_EQ(rig.camera->hitObject, wall.root);
        ASSERT_EQ(MaterialOf(wall.body), "_Material Transparent");
    }
    MovementRig rig;
    ObstacleFixture wall;
};

TEST_F(SeeThrough, OnlyTheOpaqueMaterialIsSwitchedOnceAndGivenBackWhenTheRunnerIsSeen) {
    EXPECT_EQ(MaterialOf(wall.glass), "Glass");
    EXPECT_EQ(rig.camera->hitObjectRenderers, std::vector<Platform::MeshRenderer*>{wall.body});

    // Held in view for many frames, it is not switched again.
    wall.body->SetMaterial(Platform::Material::Shared("_Material"));
    rig.world.Step(30);
    EXPECT_EQ(MaterialOf(wall.body), "_Material");
    // Restored to the faded state, so that the change below can come from nothing but the camera
    // giving the material back.
    wall.body->SetMaterial(Platform::Material::Shared("_Material Transparent"));

    MoveAside(wall);
    // With the wall gone the ray reaches the runner's own collider, and that is what tells the
    // camera that the runner is in view.
    rig.world.Step();
    EXPECT_EQ(rig.camera->hitObject, nullptr);
    EXPECT_EQ(MaterialOf(wall.body), "_Material");
    EXPECT_EQ(MaterialOf(wall.glass), "Glass");
}

TEST_F(SeeThrough, MovingFromOneObstacleToAnotherGivesTheFirstItsMaterialBack) {
    // Stands between the camera and the wall, which stays in its place. The ray stops at the first
    // collider, so just the nearer one is faded, even though the wall is still in the line.
    ObstacleFixture nearer = MakeObstacle(rig, "Nearer", 13.5f);
    rig.world.Step();
    EXPECT_EQ(rig.camera->hitObject, nearer.root);
    EXPECT_EQ(MaterialOf(nearer.body), "_Material Transparent");
    EXPECT_EQ(MaterialOf(wall.body), "_Material");
}

TEST_F(SeeThrough, OutsideTheRunOrWithNothingHitAFadedObstacleStaysFaded) {
    // Nothing on the ray: the runner's own collider is off.
    rig.capsule->SetEnabled(false);
    MoveAside(wall);
    // The ray now meets nothing at all, and that does not count as seeing the runner. The wall
    // keeps its faded material and stays the remembered obstacle.
    rig.world.Step();
    EXPECT_EQ(rig.camera->hitObject, wall.root);
    EXPECT_EQ(MaterialOf(wall.body), "_Material Transparent");

    // Paused (or in any phase but the run), the check does nothing.
    rig.capsule->SetEnabled(true);
    // Wall and runner are already placed so that a check would give the material back. The wall
    // staying faded therefore shows that no check was made.
    rig.session->gsData.gameSessionState = Vellicor::GameSessionState::Paused;
    rig.world.Step();
    EXPECT_EQ(MaterialOf(wall.body), "_Material Transparent");
    rig.session->gsData.gameSessionState = Vellicor::GameSessionState::Running;
    rig.world.Step();
    EXPECT_EQ(MaterialOf(wall.body), "_Material");
}

TEST_F(SeeThrough, ATaggedColliderWithoutItsMarkerCountsAsAnyOtherCollider) {
    // The tag alone does not make an obstacle, as there is no marker to name its root. The stray
    // block is hit before the wall, and the camera lets go of the wall as if the runner were seen.
    Platform::GameObject* stray = rig.world.CreateGameObject("Stray");
    stray->SetTag("Obstacle");
    stray->transform()->SetPosition(Vector3(0.0f, 2.0f, 14.0f));
    stray->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(2.0f, 4.0f, 1.0f));
    rig.world.Step();
    EXPECT_EQ(rig.camera->hitObject, nullptr);
    EXPECT_EQ(MaterialOf(wall.body), "_Material");
}

// --- The world curve ---------------------------------------------------------------

TEST(WorldCurver, PublishesItsValuesEveryFrameAndTheCameraKeepsTheStartingOnes) {
    // Shader globals belong to no world and outlast the one that set them, so values left by an
    // earlier test could make these checks pass by chance.
    Platform::Shader::ClearGlobals();
    MovementRig rig;  // its first frame has run the camera's start-up
    auto* curver = rig.world.CreateGameObject("World Curver")->AddComponent<WorldCurver>();
    curver->curveStrengthX = 0.002f;
    rig.world.Step();
    EXPECT_EQ(Platform::Shader::GetGlobalFloat("_CurveStrengthX"), 0.002f);
    // Y was not touched, so this is the curver's own starting value. Both values are published,
    // not just one that was changed.
    EXPECT_EQ(Platform::Shader::GetGlobalFloat("_CurveStrengthY"), 0.005f);

    curver->curveStrengthY = -0.01f;
    // The new value reaches the shader after a single frame, so the curve can be changed while the
    // game runs.
    rig.world.Step();
    EXPECT_EQ(Platform::Shader::GetGlobalFloat("_CurveStrengthY"), -0.01f);
}

TEST(CameraStartUp, WaitsForTheScenesObjectsAndTheStartUpThenTakesTheRunnerAndTheCurve) {
    // A bare world and not the rig, whose first frame would already have taken the camera through
    // its start-up. Here each condition is met by hand, one after the other.
    Platform::World world;
    auto* curver = world.CreateGameObject("World Curver")->AddComponent<WorldCurver>();
    curver->curveStrengthX = 0.003f;
    auto* loader = world.CreateGameObject("Main Scene Objects Loader")
                       ->AddComponent<Vellicor::MainSceneObjectsLoader>();
    // Switched off so that it loads nothing by itself, which leaves isInitialized to the test.
    loader->SetEnabled(false);
    auto* camera = world.CreateGameObject("Main Camera")->AddComponent<CameraController>();
    auto* stats = world.CreateGameObject("Runner")->AddComponent<Vellicor::PlayerStatsManager>();
    world.Step(3);
    EXPECT_EQ(camera->initializationManager, nullptr) << "the scene's objects do not exist yet";

    loader->isInitialized = true;
    auto* activator = world.CreateGameObject("Initialization Manager")
                          ->AddComponent<Vellicor::InitializationManager>();
    // Stops the manager's own work, so that isDone cannot turn true before the test sets it and
    // the middle stage can be seen.
    activator->StopAllCoroutines();
    world.Step(3);
    EXPECT_EQ(camera->initializationManager, activator);
    // The manager has been found, but the runner is not taken yet. The camera has to wait for both
    // conditions in turn.
    EXPECT_EQ(camera->playerTransform, nullptr) << "the start-up is not done";

    activator->isDone = true;
    world.Step();
    EXPECT_EQ(camera->playerTransform, stats->transform());
    // The camera takes the curve from the curver at the moment its start-up ends, so the value set
    // before that is the one it keeps.
    EXPECT_EQ(camera->initialCurveStrengthX, 0.003f);
    EXPECT_NEAR(camera->originalRotation.eulerAngles().x, 14.036f, 1e-3f);
}
