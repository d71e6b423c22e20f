// The camera prototypes no scene uses: the older camera (its forward move by
// the runner's state, the ray that hides front walls, the lane follow, the
// world curve states and their test, the trauma shake), the camera test that
// does nothing, and the switch that turns culling off.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Shader.h"
#include "runner/CameraController_V2.h"
#include "runner/CameraFrustumGizmo.h"
#include "runner/CameraTest.h"
#include "runner/PlayerStatsManager.h"
#include "runner/WorldCurver.h"

using Platform::GameObject;
using Platform::Vector3;
using Vellicor::CameraController_V2;
using Vellicor::CameraCurveState;
using Vellicor::Lanes;
using Vellicor::PlayerStates;

namespace {

// The length of one world step in seconds. The expected distances below rest on it, and the trauma
// test asserts it before using it.
constexpr float kFrame = 1.0f / 60.0f;

// The older camera 5 units behind its target, with the runner's state record
// and the world curve beside it.
class OlderCamera : public ::testing::Test {
  protected:
    OlderCamera() {
        stats = world.CreateGameObject("Runner")->AddComponent<Vellicor::PlayerStatsManager>();
        // Idle keeps the camera still through the fixture's first step, so each test finds it at z
        // = -5. A test that wants movement sets a running state itself.
        stats->currentPlayerState = PlayerStates::Idle;
        curver = world.CreateGameObject("World Curver")->AddComponent<WorldCurver>();
        target = world.CreateGameObject("Target");
        // Target and camera share x = 0 and y = 1, so the line between them runs straight along z.
        // Wall places its colliders at the same height to stand in its way.
        target->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        GameObject* eye = world.CreateGameObject("Old Camera");
        eye->transform()->SetPosition(Vector3(0.0f, 1.0f, -5.0f));
        camera = eye->AddComponent<CameraController_V2>();
        camera->target = target;
        world.Step();  // start steps
    }
    // The curver has published its bend to the shaders.
    ~OlderCamera() override { Platform::Shader::ClearGlobals(); }

    // A tagged collider on a child of its own whole, between camera and target.
    GameObject* Wall(const char* tag, float z) {
        GameObject* whole = world.CreateGameObject("Whole");
        whole->transform()->SetPosition(Vector3(0.0f, 1.0f, z));
        GameObject* part = whole->CreateChild("Part");
        // The tag and the collider sit on the child, which is what the ray meets, while the parent
        // is returned. A test can then see that the whole object is hidden and not just the part
        // that was hit.
        part->SetTag(tag);
        part->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(2.0f, 2.0f, 0.5f));
        return whole;
    }
    float cameraZ() const { return camera->transform()->position().z; }

    // The world owns the objects that the pointers below lead to, so they are valid only while the
    // fixture stands.
    Platform::World world;
    Vellicor::PlayerStatsManager* stats = nullptr;
    WorldCurver* curver = nullptr;
    GameObject* target = nullptr;
    CameraController_V2* camera = nullptr;
};

}  // namespace

TEST_F(OlderCamera, MovesAlongTheTrackAtTheRunnersSpeedOnlyWhileTheRunnerRuns) {
    struct Case {
        PlayerStates state;
        bool moves;
    };
    stats->runningSpeed = 12.0f;
    for (const Case c :
         {Case{PlayerStates::Running, true}, Case{PlayerStates::RunningLaneSwitch, true},
          Case{PlayerStates::Sliding, true}, Case{PlayerStates::Jumping, true},
          Case{PlayerStates::SideHitStumble, true}, Case{PlayerStates::RunningTurn, false},
          Case{PlayerStates::Flying, false}, Case{PlayerStates::Dying, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        stats->currentPlayerState = c.state;
        // Nothing in this test lowers the flag once a side stumble has raised it, so it is cleared
        // before each row.
        camera->camShakeAcive = false;
        // The camera travels on from row to row, so each row measures from its own start. Six
        // steps are 0.1 s, which at 12 units a second makes 1.2.
        const float z = cameraZ();
        world.Step(6);
        EXPECT_NEAR(cameraZ() - z, c.moves ? 12.0f * 6.0f * kFrame : 0.0f, 1e-4f);
        EXPECT_EQ(camera->camShakeAcive, c.state == PlayerStates::SideHitStumble)
            << "a side stumble arms the shake";
    }
}

TEST_F(OlderCamera, ItsRayHidesTheWholeOfAFrontWallACoinOrAnObstacleFront) {
    struct Case {
        const char* tag;
        float z;
        bool hidden;
    };
    // At z = -2 each wall stands between the camera at -5 and the target at 0, about 3 units off
    // and well inside the ray's reach. Only the tag differs between the rows.
    for (const Case c : {Case{"Front_Wall", -2.0f, true}, Case{"Coin", -2.0f, true},
                         Case{"Front_Obstacle_Collider", -2.0f, true},
                         Case{"Obstacle", -2.0f, false}, Case{"Player", -2.0f, false}}) {
        SCOPED_TRACE(c.tag);
        GameObject* whole = Wall(c.tag, c.z);
        world.Step();
        EXPECT_EQ(!whole->activeSelf(), c.hidden);
        // The wall has to go at once: a visible one left in place would stand in the ray's way in
        // the next row.
        Platform::DestroyImmediate(whole);
    }
    // Its ray reaches 20 units: a wall further off stays, though the target lies beyond it.
    target->transform()->SetPosition(Vector3(0.0f, 1.0f, 30.0f));
    // The near face of this wall is at 16.75, which is 21.75 units from the camera and so just out
    // of reach. The target had to move to 30 first to keep the wall between the two.
    GameObject* far = Wall("Front_Wall", 17.0f);
    world.Step();
    EXPECT_TRUE(far->activeSelf());
}

TEST_F(OlderCamera, ItsLaneFollowHeadsForTwoThirdsOfTheRunnersLaneAtFiveUnitsASecond) {
    stats->laneDistance = 3.0f;
    struct Case {
        Lanes lane;
        float goal;
    };
    // Each row starts where the last one ended: 0 to 2, then 2 to -2, then -2 to 0. The goals are
    // two thirds of the lane distance of 3.
    for (const Case c : {Case{Lanes::RightLane, 2.0f}, Case{Lanes::LeftLane, -2.0f},
                         Case{Lanes::MiddleLane, 0.0f}}) {
        stats->currentLane = c.lane;
        const float x = camera->transform()->position().x;
        camera->LaneMovement();
        // A single call moves 5/60, about 0.083 units, or the rest of the way if that is shorter.
        EXPECT_NEAR(std::fabs(camera->transform()->position().x - x),
                    std::fmin(5.0f * kFrame, std::fabs(c.goal - x)), 1e-5f);
        // Together with the call above this covers up to about 5 units, enough for the longest way
        // of 4. Ending exactly on the goal shows that the follow does not overshoot.
        for (int i = 0; i < 60; ++i)
            camera->LaneMovement();
        EXPECT_FLOAT_EQ(camera->transform()->position().x, c.goal);
    }
    stats->currentLane = Lanes::RightCross;
    camera->LaneMovement();
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.0f) << "a crossing moves nothing";
}

TEST_F(OlderCamera, EachCurveStateEasesTheWorldsBendAHundredthOfTheWay) {
    struct Case {
        CameraCurveState state;
        float x;
        float y;
    };
    const float s = camera->curveStrength;  // 0.005, as the curver starts
    const float step = 0.01f;
    // Each call moves the bend a hundredth of the way to the state's goal. With s = 0.005, a goal
    // of 0 leaves 0.00495 and a goal of -s leaves 0.0049, as the way there is 2s. Where the goal
    // is s nothing changes, and CurveLeftUp leaves both axes as they are.
    for (const Case c : {Case{CameraCurveState::NoCurve, s * (1 - step), s * (1 - step)},
                         Case{CameraCurveState::CurveLeft, s - 2 * s * step, s * (1 - step)},
                         Case{CameraCurveState::CurveRight, s, s * (1 - step)},
                         Case{CameraCurveState::CurveUp, s * (1 - step), s - 2 * s * step},
                         Case{CameraCurveState::CurveDown, s * (1 - step), s},
                         Case{CameraCurveState::CurveLeftUp, s, s}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Curve changes these values in place, so both are put back to s before each row;
        // otherwise the small steps would add up.
        curver->curveStrengthX = s;
        curver->curveStrengthY = s;
        camera->currentCameraCurve = c.state;
        camera->Curve();
        EXPECT_FLOAT_EQ(curver->curveStrengthX, c.x);
        EXPECT_FLOAT_EQ(curver->curveStrengthY, c.y);
    }
}

TEST_F(OlderCamera, TheCurveTestGoesThroughItsStatesTwoSecondsEachAndStartsOver) {
    using S = CameraCurveState;
    // One pass has nine states. The last two entries are the first two again, which shows that the
    // routine starts over.
    const S expected[] = {S::CurveLeft,  S::CurveRight,  S::CurveLeftUp, S::CurveDown,
                          S::CurveRight, S::CurveLeftUp, S::CurveLeft,   S::CurveDown,
                          S::CurveLeft,  S::CurveLeft,   S::CurveRight};
    camera->StartCoroutine(camera->CurveTestRoutine());
    for (const S state : expected) {
        // Looking in the middle of each two seconds leaves a second on either side, so a change
        // that falls a frame early or late does not matter.
        world.Step(60);  // to the middle of each two seconds
        EXPECT_EQ(camera->currentCameraCurve, state);
        world.Step(60);
    }
}

TEST_F(OlderCamera, TraumaStaysWithinZeroAndOneAndTheShakeWearsItOff) {
    camera->SetTrauma(1.5f);
    EXPECT_EQ(camera->Trauma(), 1.0f);
    camera->SetTrauma(-0.5f);
    EXPECT_EQ(camera->Trauma(), 0.0f);

    // With the shake switched off, a call neither uses up trauma nor moves the camera, even at
    // full trauma.
    camera->camShakeAcive = false;
    camera->SetTrauma(1.0f);
    camera->Shake();
    EXPECT_EQ(camera->Trauma(), 1.0f) << "the shake is off";
    EXPECT_EQ(camera->transform()->localPosition(), Vector3(0.0f, 1.0f, -5.0f));

    camera->camShakeAcive = true;
    // The expected fall on the next lines is worked out from this frame time, so a different one
    // stops the test here.
    ASSERT_FLOAT_EQ(Platform::Time::deltaTime(), kFrame);
    camera->Shake();
    // The fall is 1.3 * (1 + 0.3) a second, which over one frame is about 0.028 and leaves about
    // 0.972.
    EXPECT_FLOAT_EQ(camera->Trauma(), 1.0f - kFrame * 1.3f * 1.3f);
    const Vector3 shaken = camera->transform()->localPosition();
    // The shake replaces the local position and does not add to it: z was -5 before the call and
    // is now within 0.48 of zero.
    EXPECT_GT(shaken.magnitude(), 0.0f);
    EXPECT_LE(std::fabs(shaken.x), 0.8f);
    EXPECT_LE(std::fabs(shaken.y), 0.8f);
    EXPECT_LE(std::fabs(shaken.z), 0.8f * 0.6f);

    // Trauma falls by 1.3 x (trauma + 0.3) a second: gone after about 1.13 s.
    int frames = 1;
    // The upper limit of 600 keeps the loop finite should the trauma never reach zero.
    while (camera->Trauma() > 0.0f && frames < 600) {
        camera->Shake();
        ++frames;
    }
    // Falling at 1.3 * (trauma + 0.3), trauma takes ln(1.3 / 0.3) / 1.3 seconds to go from 1 to 0,
    // about 68 frames.
    EXPECT_NEAR(frames * kFrame, std::log(1.3f / 0.3f) / 1.3f, 2.0f * kFrame);
    const Vector3 settled = camera->transform()->localPosition();
    camera->Shake();
    EXPECT_EQ(camera->transform()->localPosition(), settled) << "no trauma, no shake";
}

TEST(CameraTest, ACameraCarryingItStaysAsItIs) {
    Platform::World world;
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->transform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    eye->AddComponent<Platform::Camera>();
    auto* test = eye->AddComponent<Vellicor::CameraTest>();
    // The component gets a curve and an end pose that differ from the camera's own, so any
    // movement it made would show. The 120 steps are two seconds, past the curve's last key at 1.
    test->positionCurve.keys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    test->endPosition = Vector3(0.0f, 5.0f, -5.0f);
    test->endRotationEular = Vector3(20.0f, 0.0f, 0.0f);
    world.Step(120);
    EXPECT_EQ(eye->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(eye->transform()->rotation(), Platform::Quaternion::identity);
}

TEST(CameraFrustumGizmo, WhileItIsOnTheMainCameraCullsNothing) {
    Platform::Shader::ClearGlobals();  // a flat world: no curve bends things away
    Platform::World world;
    GameObject* eye = world.CreateGameObject("Main Camera");
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->farClipPlane = 200.0f;
    struct Place {
        const char* what;
        Vector3 at;
    };
    // Each place is outside the camera's view for a different reason, and three of them are tens
    // of thousands of units away, so the gizmo has to switch off culling on every side.
    const Place places[] = {{"behind", {0, 0, -10}},
                            {"far behind", {0, 0, -40000}},
                            {"far to the side", {30000, 0, 10}},
                            {"beyond the far plane", {0, 0, 40000}}};
    for (const Place& p : places) {
        GameObject* thing = world.CreateGameObject(p.what);
        thing->transform()->SetPosition(p.at);
        thing->AddComponent<Platform::MeshRenderer>();
    }
    // The frame is built anew on each call and the world is never stepped, so the counts below
    // show that adding or disabling the gizmo takes effect at once.
    auto frame = [&] { return Platform::RenderScene::Of(world).BuildFrame(*camera, 1280, 720); };
    EXPECT_EQ(frame().visibleRenderers, 0u);

    auto* gizmo = eye->AddComponent<CameraFrustumGizmo>();
    // The gizmo finds the camera on its own object while it is being added; the test does not
    // assign it.
    EXPECT_EQ(gizmo->camera, camera);
    EXPECT_EQ(frame().visibleRenderers, 4u);
    gizmo->SetEnabled(false);
    EXPECT_EQ(frame().visibleRenderers, 0u) << "its own culling back";
}
