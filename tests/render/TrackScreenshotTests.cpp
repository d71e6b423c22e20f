// The game scene in a window with the real track standing, read back pixel by
// pixel: the runner in its colour, the office floor beside it, and an obstacle
// between camera and runner drawn see-through by the camera's rule.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "platform/render/MeshRenderer.h"
#include "render/WindowRig.h"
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

}  // namespace

// Kept off until the scene in a window places its track (it stays bare here).
TEST(TrackScreenshot, DISABLED_TheRunnerTheFloorAndAnObstacleSeenThroughOnTheStandingTrack) {
    FlowScene f;
    WindowRig rig(f.world);
    ASSERT_TRUE(rig.open);
    Vellicor::LevelData& level = f.saved().levelData;
    level.currentLevel = 2;  // an office floor, past the tutorial
    level.triggerTutorial = false;
    Vellicor::PoolManager& pool = *Vellicor::PoolManager::instance;
    pool.PreparePool();
    for (int i = 0; i < 600 && !pool.isPoolReady; ++i)
        rig.Step();
    ASSERT_TRUE(pool.isPoolReady);
    // The first level's plan, then its segments and pieces placed ahead.
    Platform::RenderScene& scene = Platform::RenderScene::Of(f.world);
    for (int i = 0; i < 3000 && scene.rendererCount() < 1000; ++i)
        f.world.Step();
    f.spawn().isTutorial = false;
    f.Enter(GameStateName::GameBeginning);
    f.EndOpeningSweep();
    rig.Step(20);
    ASSERT_EQ(f.current(), GameStateName::GameRunning);
    const std::size_t standing = Platform::RenderScene::Of(f.world).rendererCount();
    EXPECT_GT(standing, 500u) << "the track stands ahead of the runner";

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

    // The camera's opaque twin, put back by hand for the comparison.
    look->SetMaterial(Platform::Material::Shared("_Material"));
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
