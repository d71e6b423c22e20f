// Pictures from the desktop renderer, read back pixel by pixel: the runner in
// its colour, the floor, the see-through obstacle, the sky, the blob shadow
// and the world curve.
#include <gtest/gtest.h>

#include "platform/render/Shader.h"
#include "probe/ProbeScene.h"
#include "render/WindowRig.h"

using Platform::Vector3;
using Testing::PixelAt;
using Testing::Rgb;
using Testing::WindowRig;

namespace {

// Red must lead green by more than 90 and blue lead green by more than 30, so (200, 60, 120)
// passes. A yellow with green above 110 and blue below 60 cannot pass.
bool LooksLikeTheRunner(Rgb c) {
    return c.r > c.g + 90 && c.b > c.g + 30;
}

}  // namespace

TEST(Screenshot, TheRunnerItsFloorAndTheSeeThroughObstacleBetween) {
    Platform::World world;
    WindowRig rig(world);
    ASSERT_TRUE(rig.open);
    const Probe::ProbeScene scene = Probe::BuildProbeScene(200);
    rig.Step(2);

    const Platform::PixelImage seeThrough = rig.Shoot("see-through");
    // From the camera the barrier hides the runner's legs, not its chest.
    const Vector3 chest{0, 1.55f, 0}, knees{0, 0.45f, 0}, floor{0.6f, 0, -2.4f};
    const Rgb runner = PixelAt(seeThrough, rig.Project(chest));
    const Rgb behindGlass = PixelAt(seeThrough, rig.Project(knees));
    const Rgb ground = PixelAt(seeThrough, rig.Project(floor));
    // Image rows count down from the top, so row 4 is sky close to the upper edge.
    const Rgb sky = PixelAt(seeThrough, {WindowRig::kWidth / 2.0f, 4});

    // The camera gives the obstacle its opaque twin back.
    scene.barrierRenderer->SetMaterial(scene.opaque);
    // No Step runs between the two pictures, and the test changes only the barrier's material in
    // between.
    const Platform::PixelImage opaque = rig.Shoot("opaque");
    const Rgb barrier = PixelAt(opaque, rig.Project(knees));

    EXPECT_TRUE(LooksLikeTheRunner(runner)) << runner;
    EXPECT_TRUE(ground.b > ground.r + 15 && ground.b > ground.g) << "blue-grey carpet " << ground;
    EXPECT_TRUE(sky.b > sky.r + 40) << "blue at the top of the sky " << sky;
    EXPECT_TRUE(barrier.r > 150 && barrier.g > 110 && barrier.b < 60)
        << "warning yellow " << barrier;
    // Through the see-through barrier the runner shows, tinted by it.
    EXPECT_GT(behindGlass.b, barrier.b + 40) << behindGlass;
    // The green channel shows the blend, since it has to lie between the two opaque colours. With
    // barrier green 150 and runner green 60, only 71 to 119 passes this check and the next.
    EXPECT_LT(behindGlass.g, barrier.g - 30) << behindGlass;
    EXPECT_GT(behindGlass.g, runner.g + 10) << behindGlass;
    EXPECT_FALSE(LooksLikeTheRunner(barrier));
}

TEST(Screenshot, AJumpingRunnerLeavesASoftShadowOnTheFloorBelow) {
    Platform::World world;
    WindowRig rig(world);
    ASSERT_TRUE(rig.open);
    const Probe::ProbeScene scene = Probe::BuildProbeScene(200);
    scene.barrier->SetActive(false);
    scene.runner->transform()->SetPosition({0, 1.2f, 0});

    // The shadowless picture is the baseline: only this flag changes before the second one, so a
    // darker floor pixel comes from the blob.
    scene.runnerRenderer->castShadow = false;
    const Platform::PixelImage plain = rig.Shoot("no-shadow");
    scene.runnerRenderer->castShadow = true;
    const Platform::PixelImage shaded = rig.Shoot("shadow");

    const Platform::Vector2 below = rig.Project({0, 0, 0});
    const Rgb without = PixelAt(plain, below);
    const Rgb with = PixelAt(shaded, below);
    // The three channels are summed, so a floor of 300 must fall below 240.
    EXPECT_LT(with.r + with.g + with.b, without.r + without.g + without.b - 60)
        << with << " against " << without;
    const Rgb aside = PixelAt(shaded, rig.Project({2.0f, 0, 0}));
    const Rgb asideWithout = PixelAt(plain, rig.Project({2.0f, 0, 0}));
    EXPECT_NEAR(aside.r + aside.g + aside.b, asideWithout.r + asideWithout.g + asideWithout.b, 6)
        << "the blob stays under the runner";
}

TEST(Screenshot, TheWorldCurveBendsTheFarTrackDownInTheVertexStage) {
    Platform::World world;
    WindowRig rig(world);
    ASSERT_TRUE(rig.open);
    Platform::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->transform()->SetPosition({0, 3, -6});
    eye->transform()->SetEulerAngles({10, 0, 0});
    eye->AddComponent<Platform::Camera>();
    Platform::GameObject* pillar = world.CreateGameObject("Pillar");
    pillar->transform()->SetPosition({0, 0, 30});
    auto* r = pillar->AddComponent<Platform::MeshRenderer>();
    // Centred at height 3 and 6 tall, the pillar spans heights 0 to 6. Its near face is at z 29.5,
    // hence the point projected for its top edge.
    r->center = {0, 3, 0};
    r->size = {1, 6, 1};
    r->color = Platform::Color::red;

    // The topmost red pixel of the pillar's column.
    auto top = [&](const Platform::PixelImage& image) {
        const int x = static_cast<int>(rig.Project({0, 3, 30}).x);
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t* p = image.pixel(x, y);
            if (p[0] > p[1] + 60 && p[0] > p[2] + 60)
                return y;
        }
        // With no red found, -1 is above every real row, so a pillar missing from the bent picture
        // fails the last check.
        return -1;
    };
    Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.0f);
    const Platform::PixelImage flat = rig.Shoot("flat");
    const float flatTop = rig.Project({0, 6, 29.5f}).y;
    Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.005f);
    const Platform::PixelImage bent = rig.Shoot("bent");
    // Project follows the curve set at the time of the call, so both expected rows are taken
    // before the globals are cleared.
    const float bentTop = rig.Project({0, 6, 29.5f}).y;
    // The shader globals outlive this world, so a curve left set would bend later tests' pictures.
    Platform::Shader::ClearGlobals();

    EXPECT_NEAR(top(flat), flatTop, 3.0f);
    EXPECT_NEAR(top(bent), bentTop, 3.0f);
    // Larger rows are lower in the picture. The 36 is the pillar's distance in z from the camera,
    // 30 - (-6).
    EXPECT_GT(top(bent), top(flat) + 20) << "bent down by 0.005 x 36^2 = 6.5 units";
}
