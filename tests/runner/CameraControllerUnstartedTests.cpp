// The camera's operations that nothing starts: the older lane change's target
// lanes and its moves (blocked, doubled and turned by a second swipe), the
// world curve that follows the level's progress, the older jump and the fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/CameraController.h"
#include "runner/MovementRig.h"
#include "runner/WorldCurver.h"
#include "support/LogRecorder.h"

using Platform::GameObject;
using Platform::Vector3;
using Vellicor::CameraController;
using Vellicor::Lanes;
using Vellicor::PlayerStates;
using Vellicor::SwipeDirection;

// GetTargetLane is called directly, with no world step, so only its return value is under test.
// Unset has two meanings here: as the lane to leave it counts as the middle, so moving right from
// it gives RightLane, while as a result it means there is no lane on that side.
TEST(UnstartedCameraRoutines, TheOlderLaneChangeNamesItsTargetLaneOrUnsetWhenBlocked) {
    Platform::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<CameraController>();
    const Vector3 right = Vector3::right;  // its sum, 1, is the direction to the right
    struct Case {
        Lanes lane;
        float direction;
        Lanes target;
    };
    for (const Case c :
         {Case{Lanes::MiddleLane, 1.0f, Lanes::RightLane},
          Case{Lanes::MiddleLane, -1.0f, Lanes::LeftLane},
          Case{Lanes::Unset, 1.0f, Lanes::RightLane},
          Case{Lanes::LeftLane, 1.0f, Lanes::MiddleLane},
          Case{Lanes::LeftLane, -1.0f, Lanes::Unset}, Case{Lanes::RightLane, 1.0f, Lanes::Unset},
          Case{Lanes::RightLane, -1.0f, Lanes::MiddleLane}}) {
        EXPECT_EQ(camera->GetTargetLane(c.lane, c.direction, right), c.target)
            << static_cast<int>(c.lane) << " toward " << c.direction;
    }

    // The recorder starts after the table, so the messages it finds come from the calls below. A
    // crossing is a lane the method does not handle: it returns Unset, as a blocked side does, and
    // only the logged message tells the two apart.
    Testing::LogRecorder log;
    EXPECT_EQ(camera->GetTargetLane(Lanes::RightCross, 1.0f, right), Lanes::Unset);
    EXPECT_TRUE(
        log.Contains("Something went wrong during lane calculation. Unknown Lane: RightCross"))
        << log.AllText();
    // The multiplier is the sum of the right vector with the swipe's sign: 1 for this vector, so a
    // left swipe gives -1. A vertical swipe has no side, gives 0 and logs a message.
    EXPECT_EQ(camera->GetDirectionMultiplier(SwipeDirection::SwipeLeft, right), -1.0f);
    EXPECT_EQ(camera->GetDirectionMultiplier(SwipeDirection::SwipeUp, right), 0.0f);
    EXPECT_TRUE(log.Contains("This type of input should not update dirMultiplier"));
    // These two lines bracket the tolerance: 0.009 apart on x still counts as equal, 0.011 does
    // not.
    EXPECT_TRUE(CameraController::V3Equal(Vector3(1, 2, 3), Vector3(1.009f, 2, 3)));
    EXPECT_FALSE(CameraController::V3Equal(Vector3(1, 2, 3), Vector3(1.011f, 2, 3)));
}

namespace {

// A transform at the centre line facing along the track, changed lane by the
// camera's older routine at the runner's defaults: 1.75 a lane (2.5 less the
// camera's share 0.75) in 0.1 s.
struct LaneChange {
    // Which way the second swipe goes, if there is one. Run sends it through the camera's
    // repeat-input methods and does not start a second coroutine.
    enum class Second { None, Right, Left };

    // The tag decides how the routine treats a blocked side, so it is set here, before Run can
    // start a change. A test passes "AI" for the boss; the default stands for anything else.
    explicit LaneChange(const char* tag = "Untagged") {
        moved = rig.world.CreateGameObject("Moved")->transform();
        moved->gameObject()->SetTag(tag);
        rig.camera->CameraLaneSwitchController();
    }
    // Runs a change to its end; `second` swipes again in its second frame.
    void Run(PlayerStates state, SwipeDirection swipe, Lanes lane, Second second = Second::None) {
        CameraController& camera = *rig.camera;
        camera.StartCoroutine(camera.CameraChangeLane(moved, state, swipe, lane));
        // A change of 0.1 s takes about six frames. The limit of 60 keeps a routine that never
        // clears inComplete from hanging the test: the loop ends and the check on inComplete fails
        // instead.
        for (int frame = 0; frame < 60 && camera.inComplete; ++frame) {
            rig.world.Step();
            // The swipe comes after the step. By then the routine has had the frame it ran when it
            // was started and the one in this step, a third of its way, so the swipe reaches a
            // change that is already moving.
            if (frame == 0 && second == Second::Right)
                camera.RepeatOnRightLaneSwitchInput();
            if (frame == 0 && second == Second::Left)
                camera.RepeatOnLeftLaneSwitchInput();
            // The largest distance from the centre line is kept as an absolute value, so left and
            // right changes share one expectation. Without it a change that ran halfway and came
            // back would look the same as one that never started, since both end at 0.
            farthest = std::max(farthest, std::fabs(moved->position().x));
        }
    }

    Testing::MovementRig rig;
    // The transform belongs to the rig's world, so this pointer is good only as long as the
    // LaneChange that holds it.
    Platform::Transform* moved = nullptr;
    float farthest = 0.0f;
};

}  // namespace

TEST(UnstartedCameraRoutines, TheOlderLaneChangeMovesALaneOrRunsBackFromOneThatIsNotThere) {
    using Second = LaneChange::Second;
    struct Case {
        const char* what;
        PlayerStates state;
        SwipeDirection swipe;
        Lanes lane;
        Second second;
        // Both distances are measured from x = 0, where the transform starts whatever lane the row
        // names. A change out of RightLane therefore also begins at 0 and not at 1.75.
        float endX;
        float farthest;
        Lanes laneAfter;
    };
    // One lane is 1.75 and a blocked change turns at half of it, 0.875. The second swipe the same
    // way adds that half to a full lane, 1.75 + 0.875 = 2.625, before it falls back to 1.75.
    const Case cases[] = {
        {"middle to right", PlayerStates::Running, SwipeDirection::SwipeRight, Lanes::MiddleLane,
         Second::None, 1.75f, 1.75f, Lanes::RightLane},
        {"middle to left", PlayerStates::Jumping, SwipeDirection::SwipeLeft, Lanes::MiddleLane,
         Second::None, -1.75f, 1.75f, Lanes::LeftLane},
        {"right, further right: halfway and back", PlayerStates::Running,
         SwipeDirection::SwipeRight, Lanes::RightLane, Second::None, 0.0f, 0.875f,
         Lanes::RightLane},
        {"not while idle", PlayerStates::Idle, SwipeDirection::SwipeRight, Lanes::MiddleLane,
         Second::None, 0.0f, 0.0f, Lanes::MiddleLane},
        // A second swipe right heads for a lane past the right one: halfway
        // into it, the change runs back to the right lane.
        {"a second swipe the same way", PlayerStates::Running, SwipeDirection::SwipeRight,
         Lanes::MiddleLane, Second::Right, 1.75f, 2.625f, Lanes::MiddleLane},
        // A swipe back a third of the way in is taken at half the way, and the
        // change turns back to the middle.
        {"a second swipe back", PlayerStates::Running, SwipeDirection::SwipeRight,
         Lanes::MiddleLane, Second::Left, 0.0f, 0.875f, Lanes::MiddleLane},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each row, because farthest only grows and the camera keeps its lane and
        // flags from one change to the next.
        LaneChange change;
        change.Run(c.state, c.swipe, c.lane, c.second);
        const CameraController& camera = *change.rig.camera;
        // All three flags have to be down after every row, the blocked and the idle ones included,
        // so that nothing of this change is left for the next.
        EXPECT_FALSE(camera.inComplete);
        EXPECT_FALSE(camera.isSideBlocked);
        EXPECT_FALSE(camera.isValidInputAvailable);
        EXPECT_NEAR(change.moved->position().x, c.endX, 1e-4f);
        EXPECT_NEAR(change.farthest, c.farthest, 1e-3f);
        EXPECT_EQ(camera.currentLane, c.laneAfter);
    }

    // The boss does not even start toward a lane that is not there.
    LaneChange boss("AI");
    // The same kind of blocked swipe takes an untagged transform 0.875 out and back, as the third
    // row shows. With the "AI" tag the distance is exactly 0, so no tolerance is needed.
    boss.Run(PlayerStates::Running, SwipeDirection::SwipeLeft, Lanes::LeftLane);
    EXPECT_EQ(boss.farthest, 0.0f);
}

TEST(UnstartedCameraRoutines, TheWorldBendsMostInTheMiddleOfTheLevel) {
    Platform::World world;
    auto* curver = world.CreateGameObject("World Curver")->AddComponent<WorldCurver>();
    GameObject& canvas =
        *Platform::UIFactory::CreateCanvas(world, "Canvas", 0, {1920, 1080}, 0.5f)->gameObject();
    auto* progress =
        world.CreateGameObject("Levels")->AddComponent<Vellicor::LevelProgressionStatus>();
    // The filler image's fill amount is the progress the camera reads, from 0 to 1. The test sets
    // it by hand and plays no level.
    progress->progressFiller =
        Platform::UIFactory::CreateImage(canvas, "Fill", Platform::UIPlace::Fill(), {});
    auto* camera = world.CreateGameObject("Camera")->AddComponent<CameraController>();
    // X and Y get different limits, so a mix-up of the two axes would show in the results.
    camera->initialCurveStrengthX = 0.001f;
    camera->maxPossibleCurveStrengthX = 0.009f;
    camera->initialCurveStrengthY = 0.002f;
    camera->maxPossibleCurveStrengthY = 0.006f;
    struct Case {
        float filled;
        float x;
        float y;
    };
    // The bend rises from its initial strength at 0 to its maximum at 0.5 and is back at the
    // initial one at 1. At 0.25 it is halfway up: x = 0.001 + 0.5 * 0.008 = 0.005 and y = 0.002 +
    // 0.5 * 0.004 = 0.004.
    for (const Case c : {Case{0.0f, 0.001f, 0.002f}, Case{0.25f, 0.005f, 0.004f},
                         Case{0.5f, 0.009f, 0.006f}, Case{1.0f, 0.001f, 0.002f}}) {
        // A recorder of its own for each row, as the count below is the number of errors from a
        // single call.
        Testing::LogRecorder log;
        progress->progressFiller->SetFillAmount(c.filled);
        camera->WorldCurveDispoitionBasedOnLevelProgression();
        EXPECT_FLOAT_EQ(curver->curveStrengthX, c.x) << "at " << c.filled;
        EXPECT_FLOAT_EQ(curver->curveStrengthY, c.y) << "at " << c.filled;
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("CurveStrengthX: ")) << log.AllText();
    }
}

TEST(UnstartedCameraRoutines, TheOlderJumpGoesTowardItsUnsetGoalAndBackAndASlideBreaksItOff) {
    struct Case {
        const char* what;
        bool superJump;
        bool slideMidway;
        // The broken-off row leaves this at 0, since its length is checked in frames instead. A
        // super jump keeps the rise of 0.35 s but doubles the stay and the fall.
        float seconds;  // up, stay and down
    };
    // The runner's defaults: up 0.35 s, stay 0.035 s, down 0.35 s.
    for (const Case c : {Case{"a jump", false, false, 0.735f},
                         Case{"a super jump", true, false, 0.35f + 0.07f + 0.7f},
                         Case{"broken off", false, true, 0.0f}}) {
        SCOPED_TRACE(c.what);
        Testing::MovementRig rig;
        rig.stats->isSuperJump = c.superJump;
        Platform::Transform* moved = rig.world.CreateGameObject("Moved")->transform();
        moved->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        Testing::LogRecorder log;
        const Platform::RoutineHandle jump =
            rig.camera->StartCoroutine(rig.camera->Jumping(moved, PlayerStates::Jumping));
        // This is checked before any step: a coroutine runs up to its first wait inside
        // StartCoroutine. The recorder therefore has to exist before the jump is started.
        EXPECT_TRUE(log.Contains("...................2nd jump"));
        float lowest = 2.0f;
        int frames = 0;
        for (; frames < 120 && jump.IsRunning(); ++frames) {
            // The slide is written after ten steps. The routine sees it during the eleventh and
            // ends, so the loop leaves with frames at 11.
            if (c.slideMidway && frames == 10)
                rig.stats->currentPlayerState = PlayerStates::Sliding;
            rig.world.Step();
            lowest = std::min(lowest, moved->position().y);
        }
        EXPECT_EQ(moved->position().x, 1.0f);
        EXPECT_EQ(moved->position().z, 3.0f);
        if (c.slideMidway) {
            EXPECT_EQ(frames, 11) << "ended at its next step";
            // Strictly between the goal and the start: the jump stops where it is, neither
            // finishing its way nor returning to 2.
            EXPECT_GT(moved->position().y, 0.0f);
            EXPECT_LT(moved->position().y, 2.0f);
        } else {
            // 0.735 s is about 44 frames and the super jump's 1.12 s about 67. Three frames of
            // slack allow each of the three phases to end up to a frame late.
            EXPECT_NEAR(frames / 60.0f, c.seconds, 3.0f / 60.0f);
            EXPECT_NEAR(lowest, 0.0f, 1e-4f) << "the goal height is never set";
            EXPECT_FLOAT_EQ(moved->position().y, 2.0f) << "back where it began";
        }
    }
}

TEST(UnstartedCameraRoutines, TheFadeGivesEachRendererItsOwnOpaqueMaterialOneAFrame) {
    Platform::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<CameraController>();
    const auto shared =
        std::make_shared<Platform::Material>("Glass", Platform::Color(0.2f, 0.4f, 0.6f, 0.5f));
    std::vector<Platform::MeshRenderer*> renderers;
    // Both renderers start with the same material object, so the pointer comparisons below show
    // which of them has been given a copy.
    for (const char* name : {"First", "Second"}) {
        renderers.push_back(world.CreateGameObject(name)->AddComponent<Platform::MeshRenderer>());
        renderers.back()->SetMaterial(shared);
    }
    // The first renderer is handled inside StartCoroutine and the second only in the next step,
    // which is why one differs from the shared material and the other does not yet.
    camera->StartCoroutine(camera->FadeOutMeshRoutine(renderers));
    EXPECT_NE(renderers[0]->material(), shared);
    EXPECT_EQ(renderers[1]->material(), shared) << "one renderer a frame";
    world.Step();
    for (Platform::MeshRenderer* renderer : renderers) {
        // Only the alpha changes, from 0.5 to 1; red, green and blue are carried over from the
        // shared material.
        const Platform::Color color = renderer->material()->GetColor("_Color");
        EXPECT_NE(renderer->material(), shared);
        EXPECT_EQ(color, Platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
    EXPECT_EQ(shared->GetColor("_Color").a, 0.5f) << "the shared material is left alone";
}
