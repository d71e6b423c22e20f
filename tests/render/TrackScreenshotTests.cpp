// The game scene in a window with the real track standing, read back pixel by
// pixel: the runner in its colour, the office floor beside it, and an obstacle
// between camera and runner drawn see-through by the camera's rule.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "render/WindowRig.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawner.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/SpawnManager_V2.h"

using Platform::Vector3;
using Testing::FlowScene;
using Testing::PixelAt;
using Testing::Rgb;
using Testing::WindowRig;
using Vellicor::GameStateName;

namespace {

bool LooksLikeTheRunner(Rgb c) {
    return c.r > c.g + 90 && c.b > c.g + 30;
}

// The track's reseeds follow the clock: a fixed one lays the same track every run.
struct FixedClock {
    FixedClock() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    }
    ~FixedClock() { Platform::Clock::UseSystemClock(); }
};

}  // namespace

TEST(TrackScreenshot, TheRunnerTheFloorAndAnObstacleSeenThroughOnTheStandingTrack) {
    FixedClock clock;
    FlowScene f;
    WindowRig rig(f.world);
    ASSERT_TRUE(rig.open);
    // An office floor past the tutorial, read by the first plan once the pool is filled.
    Vellicor::LevelData& level = f.saved().levelData;
    level.currentLevel = 3;
    level.lastEnvironment = Vellicor::Environment::Brimwold;
    level.triggerTutorial = false;
    const auto stepUntil = [&](auto done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            rig.Step();
        return done();
    };
    // The pool fills a kind of piece a frame, then the track's first segments stand.
    ASSERT_TRUE(stepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1200));
    ASSERT_FALSE(f.spawn().isTutorial);
    ASSERT_TRUE(f.ClickPlay());
    ASSERT_TRUE(stepUntil([&] { return f.current() == GameStateName::GameRunning; }, 900));
    rig.Step(120);  // into the level, its pieces placed ahead
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
    // The level's segments stand ahead of the runner, past the opening ones.
    const float runnerZ = f.stats().thisTransform->position().z;
    int ahead = 0;
    for (const auto& placed :
         Vellicor::ChunkSpawnManager_V4::instance->chunkSpawner->spawnedLevelDatas) {
        for (const Vellicor::Poolable* segment : placed->segments)
            ahead += segment->transform()->position().z > runnerZ ? 1 : 0;
    }
    EXPECT_GE(ahead, 2) << "the track stands ahead of the runner";
    Vellicor::PoolManager& pool = *Vellicor::PoolManager::instance;

    // A mid-height bar just behind the runner, where the camera's ray to it passes.
    Vellicor::Poolable* bar = pool.GetObject(Vellicor::ObjectType::Obstacle,
                                             Vellicor::ObjectName::Brimwold_path_blocker_jumpslide);
    ASSERT_NE(bar, nullptr);
    const auto behind = [&] {
        return f.stats().thisTransform->position() + Vector3(0.0f, 0.0f, -1.6f);
    };
    bar->transform()->SetPosition(behind());
    bar->gameObject()->SetActive(true);
    auto* look = bar->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    rig.Step(1);
    bar->transform()->SetPosition(behind());
    rig.Step(1);
    EXPECT_EQ(look->sharedMaterial()->name, "_Material Transparent");

    // Where things stand in the frame the shot draws, a frame from now.
    const float step = f.stats().runningSpeed * Platform::Time::fixedDeltaTime();
    bar->transform()->SetPosition(behind() + Vector3(0.0f, 0.0f, step));
    const Platform::PixelImage seeThrough = rig.Shoot("see-through");
    const Vector3 feet = f.stats().thisTransform->position();
    const Rgb chest = PixelAt(seeThrough, rig.Project(feet + Vector3(0, 1.55f, 0)));
    const Rgb behindBar = PixelAt(seeThrough, rig.Project(feet + Vector3(0, 1.2f, 0)));
    const Rgb floor = PixelAt(seeThrough, rig.Project(feet + Vector3(1.6f, 0, 3.0f)));

    // The camera's opaque twin, put back by hand for the comparison, and the
    // renderer's own rule for what stands in the runner's way switched off.
    look->SetMaterial(Platform::Material::Shared("_Material"));
    Platform::RenderScene::Of(f.world).sight.subject = nullptr;
    bar->transform()->SetPosition(bar->transform()->position() + Vector3(0.0f, 0.0f, step));
    const Platform::PixelImage opaque = rig.Shoot("opaque");
    const Vector3 feetAgain = f.stats().thisTransform->position();
    const Rgb barFace = PixelAt(opaque, rig.Project(feetAgain + Vector3(0, 1.2f, 0)));

    EXPECT_TRUE(LooksLikeTheRunner(chest)) << chest;
    EXPECT_TRUE(floor.b > floor.r + 10 && floor.b >= floor.g) << "blue-grey carpet " << floor;
    EXPECT_TRUE(barFace.r > 150 && barFace.g > 100 && barFace.b < 90)
        << "the bar's warning stripes " << barFace;
    // Through the see-through bar the runner shows, tinted by it.
    EXPECT_GT(behindBar.b, barFace.b + 40) << behindBar << " against " << barFace;
    EXPECT_FALSE(LooksLikeTheRunner(barFace)) << barFace;
}
