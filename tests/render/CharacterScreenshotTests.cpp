// The runner and the boss as a player sees them, over the real scene in a
// window, read back pixel by pixel where the camera puts the runner: in the
// tutorial's chase the runner shows through the boss; running, at the top of
// a jump and in a slide the runner's outline differs; the tutorial's first
// stop shows its sign's arrow. The pictures of the clips a player tells apart
// are kept when VELLICOR_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "flow/FlowScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/input/Input.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"
#include "render/WindowRig.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/ExpectedInput.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerCollisionManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V2.h"

using Platform::KeyCode;
using Platform::Vector2;
using Platform::Vector3;
using Testing::FlowScene;
using Testing::PixelAt;
using Testing::Rgb;
using Testing::WindowRig;
using Vellicor::GameStateName;

namespace {

// The runner's magenta top and violet legs, lit or in shade; no floor, wall or
// the boss's suit comes close.
bool RunnerColour(Rgb c) {
    return c.b > c.g + 50 && c.r > c.g + 35;
}

// How many pixels of the runner's colours lie within `reach` pixels of `at`.
int RunnerPixelsNear(const Platform::PixelImage& image, Vector2 at, int reach = 6) {
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            count += RunnerColour(PixelAt(image, at + Vector2(static_cast<float>(dx),
                                                              static_cast<float>(dy))))
                         ? 1
                         : 0;
    }
    return count;
}

struct FixedClock {
    FixedClock() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    }
    ~FixedClock() { Platform::Clock::UseSystemClock(); }
};

// The game in a window, its input scripted (the window's own would wait for
// keys no one presses).
struct Session {
    FixedClock clock;
    FlowScene f;
    WindowRig rig{f.world};

    Session() { Platform::Input::Attach(f.world, &f.input); }

    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            rig.Step();
        return done();
    }
    // From the splash's end through the menu and the opening sweep into the
    // run (the tutorial on a fresh save).
    bool Play() {
        if (!StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1500))
            return false;
        if (!f.ClickPlay())
            return false;
        return StepUntil(
            [&] {
                return f.current() == GameStateName::GameRunning ||
                       f.current() == GameStateName::GameTutorial;
            },
            900);
    }
    // A fresh save past the tutorial, on the office floor.
    void PastTheTutorial() {
        Vellicor::LevelData& level = f.saved().levelData;
        level.currentLevel = 3;
        level.lastEnvironment = Vellicor::Environment::Brimwold;
        level.triggerTutorial = false;
    }
    Vector3 Feet() const { return Vellicor::PlayerStatsManager::instance->thisTransform->position(); }
    std::string RunnerState() const {
        return std::string(Vellicor::PlayerAnimationController::instance->animator
                               ->GetCurrentAnimatorStateInfo(0)
                               .name);
    }
    void Key(KeyCode key) { f.input.Tap(f.world.frameCount() + 1, key); }
};

// The rows of the picture in which the runner's colours show, near where the
// camera puts the runner's feet: its outline's height in pixels.
int OutlineHeight(const Platform::PixelImage& image, Vector2 feet) {
    const int left = std::max(0, static_cast<int>(feet.x) - 60);
    const int right = std::min(image.width - 1, static_cast<int>(feet.x) + 60);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = left; x <= right; ++x) {
            if (RunnerColour(PixelAt(image, Vector2(static_cast<float>(x), static_cast<float>(y))))) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// Where the sign's arrow is: the middle of the model's first arrow-coloured part.
Vector3 ArrowOf(const Platform::GameObject& sign, const std::string& model) {
    const auto found = Platform::ModelLibrary::Find(model);
    EXPECT_NE(found, nullptr) << model;
    if (found == nullptr)
        return sign.transform()->position();
    for (const Platform::ModelPart& part : found->parts) {
        if (part.color.r > 0.9f && part.color.g > 0.7f && part.color.b < 0.2f &&
            part.rotation != Platform::Quaternion::identity)
            return sign.transform()->TransformPoint(part.position);
    }
    ADD_FAILURE() << model << " has no arrow";
    return sign.transform()->position();
}

bool Yellow(Rgb c) {
    return c.r > 170 && c.g > 120 && c.b < 90;
}

}  // namespace

TEST(CharacterScreenshot, InTheTutorialsChaseTheRunnerShowsThroughTheBossBehindIt) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    ASSERT_TRUE(s.Play());
    ASSERT_EQ(s.f.current(), GameStateName::GameTutorial);
    Vellicor::AIMovementController& boss = *Vellicor::AIMovementController::instance;
    ASSERT_TRUE(s.StepUntil([&] { return boss.hasEntered; }, 120));
    s.rig.Step(20);
    const Platform::PixelImage chase = s.rig.Shoot("chase");
    const Vector3 feet = s.Feet();
    const Vector3 behind = boss.transform()->position();
    EXPECT_NEAR(behind.x, feet.x, 0.01f) << "the boss is in the runner's lane";
    EXPECT_NEAR(feet.z - behind.z, 3.0f, 0.3f) << "three behind";
    // The runner's chest in its colour, through the boss's suit.
    const Rgb chest = PixelAt(chase, s.rig.Project(feet + Vector3(0, 1.1f, 0)));
    EXPECT_TRUE(RunnerColour(chest)) << chest;
    EXPECT_GT(RunnerPixelsNear(chase, s.rig.Project(feet + Vector3(0, 1.1f, 0))), 60);
    // The boss still shows over the runner: its head, dark, above the runner's.
    const Rgb head = PixelAt(chase, s.rig.Project(behind + Vector3(0, 2.05f, 0)));
    EXPECT_LT(head.r + head.g + head.b, 3 * 200) << head;
}

TEST(CharacterScreenshot, RunningJumpingAndSlidingTheRunnersOutlineDiffers) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    s.PastTheTutorial();
    ASSERT_TRUE(s.Play());
    ASSERT_EQ(s.f.current(), GameStateName::GameRunning);
    s.rig.Step(20);
    ASSERT_EQ(s.RunnerState(), "Run");
    const Platform::PixelImage run = s.rig.Shoot("run-a");
    const int running = OutlineHeight(run, s.rig.Project(s.Feet()));
    s.rig.Step(20);  // half a stride on: the other leg ahead
    s.rig.Shoot("run-b");

    s.Key(KeyCode::UpArrow);
    ASSERT_TRUE(s.StepUntil([&] { return s.RunnerState() == "Jump Stay"; }, 60));
    const Platform::PixelImage jump = s.rig.Shoot("jump-tuck");
    const int tucked = OutlineHeight(jump, s.rig.Project(s.Feet()));
    ASSERT_TRUE(s.StepUntil([&] { return s.RunnerState() == "Run"; }, 120));
    s.rig.Step(10);

    s.Key(KeyCode::DownArrow);
    ASSERT_TRUE(s.StepUntil([&] { return s.RunnerState() == "Sliding"; }, 60));
    s.rig.Step(3);
    const Platform::PixelImage slide = s.rig.Shoot("slide");
    const int sliding = OutlineHeight(slide, s.rig.Project(s.Feet()));

    ASSERT_GT(running, 20) << "the runner stands in view";
    EXPECT_LT(sliding, running * 3 / 4) << "sliding " << sliding << " px, running " << running;
    EXPECT_LT(tucked, running * 9 / 10) << "tucked " << tucked << " px, running " << running;
}

TEST(CharacterScreenshot, TheTutorialsFirstStopsShowTheirSignsArrows) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    ASSERT_TRUE(s.Play());
    ASSERT_EQ(s.f.current(), GameStateName::GameTutorial);
    struct Lesson {
        Vellicor::SwipeDirection move;
        KeyCode key;
        const char* shot;
    };
    const Lesson lessons[] = {
        {Vellicor::SwipeDirection::SwipeLeft, KeyCode::LeftArrow, "sign-1-left"},
        {Vellicor::SwipeDirection::SwipeRight, KeyCode::RightArrow, "sign-2-right"},
        {Vellicor::SwipeDirection::SwipeUp, KeyCode::UpArrow, "sign-3-jump"},
    };
    for (const Lesson& lesson : lessons) {
        // The world slows to a stop at the point, its sign shown.
        ASSERT_TRUE(s.StepUntil(
            [&] {
                const auto& stats = s.f.stats();
                return stats.expectedInput == lesson.move && stats.temporarySign != nullptr &&
                       stats.temporarySign->activeSelf() &&
                       Vellicor::GameManager::instance->globalSpeedFactor == 0.0f;
            },
            1200))
            << lesson.shot;
        s.rig.Step(5);
        Platform::GameObject& sign = *s.f.stats().temporarySign;
        const std::string model =
            "Tutorial Sign " + std::string(Platform::NameOf(lesson.move));
        const Platform::PixelImage shot = s.rig.Shoot(lesson.shot);
        const Rgb arrow = PixelAt(shot, s.rig.Project(ArrowOf(sign, model)));
        EXPECT_TRUE(Yellow(arrow)) << lesson.shot << ": " << arrow;
        s.Key(lesson.key);
        if (lesson.move != Vellicor::SwipeDirection::SwipeUp)
            s.rig.Step(30);
    }
    // The jump rises into the ceiling over the blocker and falls from there:
    // at its top the ceiling's frame, which the camera rises to, leaves the
    // runner in view.
    float highest = s.Feet().y;
    ASSERT_TRUE(s.StepUntil(
        [&] {
            const float y = s.Feet().y;
            const bool falling = y < highest - 1e-4f;
            highest = std::max(highest, y);
            return falling;
        },
        120));
    EXPECT_GT(highest, 1.5f) << "a jump";
    const Platform::PixelImage top = s.rig.Shoot("jump-under-ceiling");
    EXPECT_GT(RunnerPixelsNear(top, s.rig.Project(s.Feet() + Vector3(0, 1.1f, 0))), 40);
}

// The pictures of the rest of the clips, each checked for the runner in view.
TEST(CharacterScreenshot, TheMenusIdle) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    s.PastTheTutorial();
    ASSERT_TRUE(
        s.StepUntil([&] { return s.f.current() == GameStateName::GamePreparation; }, 1500));
    s.rig.Step(330);  // the intro played out: the ready stance breathes
    const Platform::PixelImage menu = s.rig.Shoot("menu-idle");
    EXPECT_GT(RunnerPixelsNear(menu, s.rig.Project(s.Feet() + Vector3(0, 1.1f, 0))), 20);
}

TEST(CharacterScreenshot, TheStumbleAndTheBosssCatch) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    s.PastTheTutorial();
    ASSERT_TRUE(s.Play());
    s.rig.Step(30);
    auto& rules = *Vellicor::PlayerCollisionManager::instance;
    rules.TriggerStumble(Vellicor::StumbleLocation::FrontLower);  // a first stumble
    s.rig.Step(8);
    const Platform::PixelImage stumble = s.rig.Shoot("stumble");
    EXPECT_GT(RunnerPixelsNear(stumble, s.rig.Project(s.Feet() + Vector3(0, 1.0f, 0))), 20);
    // A second one is the end; the boss runs in and catches the runner.
    s.rig.Step(20);
    rules.TriggerStumble(Vellicor::StumbleLocation::LeftSide);
    ASSERT_TRUE(s.StepUntil([&] { return s.f.stats().gotCaught; }, 240));
    s.rig.Step(12);
    const Platform::PixelImage caught = s.rig.Shoot("catch");
    EXPECT_EQ(s.RunnerState(), "Death By Boss");
    EXPECT_TRUE(Vellicor::AIAnimationController::instance->animator->GetCurrentAnimatorStateInfo(0)
                    .IsName("Beating"));
    // Cowering under the boss, seen through it.
    EXPECT_GT(RunnerPixelsNear(caught, s.rig.Project(s.Feet() + Vector3(0, 0.9f, 0)), 12), 5);
}

TEST(CharacterScreenshot, TheCelebrationAtALevelsEnd) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    s.PastTheTutorial();
    ASSERT_TRUE(s.Play());
    s.rig.Step(30);
    s.f.spawn().levelEndReached = true;
    ASSERT_TRUE(
        s.StepUntil([&] { return s.RunnerState() == "Level Complete Celebration"; }, 300));
    s.rig.Step(40);
    const Platform::PixelImage party = s.rig.Shoot("celebration");
    EXPECT_GT(RunnerPixelsNear(party, s.rig.Project(s.Feet() + Vector3(0, 1.1f, 0))), 20);
}
