// What the opaque pass certainly covers: faces fill the cells well inside
// them, and nothing else; boxes wholly behind covered cells are hidden; the
// open cells come back as few rectangles. Then the render scene's use of it:
// what a wall hides stays out of the frame, and the sky keeps to the open
// part of the view.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/CoverageGrid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Shader.h"

using Platform::CoverageGrid;
using Platform::Matrix4x4;
using Platform::PixelRect;
using Platform::Vector3;

namespace {

// A camera at the origin looking along +z, 60 degrees up and down, 320 x 160
// pixels: 20 x 10 cells. A point (x, y, 10) lands 13.86 pixels per unit from
// the middle, either way.
struct GridRig {
    GridRig() {
        const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 2.0f, 0.3f, 100.0f);
        viewProjection = projection;
        grid.Begin(viewProjection, 320, 160);
    }
    // The square [x0, x1] x [y0, y1] at depth z, wound as the opaque pass
    // keeps it (clockwise on screen).
    void Square(float x0, float x1, float y0, float y1, float z, bool facing = true) {
        Vector3 corners[4] = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
        if (!facing)
            std::swap(corners[1], corners[3]);
        drawn = grid.Drawn(corners[0], corners[1], corners[2]);
        if (drawn)
            grid.AddFace(corners, 4);
    }
    int Covered() const {
        int n = 0;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.columns(); ++c)
                n += grid.covered(c, r);
        return n;
    }
    Matrix4x4 viewProjection;
    CoverageGrid grid;
    bool drawn = false;
};

}  // namespace

TEST(CoverageGrid, AFaceCoversTheCellsWellInsideItAndHidesWhatLiesWhollyBehind) {
    GridRig rig;
    // From pixel 160 - 138.6 to 160 + 138.6 across, 80 - 69.3 to 80 + 69.3 up.
    rig.Square(-10, 10, -5, 5, 10);
    ASSERT_TRUE(rig.drawn);
    EXPECT_TRUE(rig.grid.covered(10, 5));
    EXPECT_TRUE(rig.grid.covered(2, 1)) << "pixels 32 to 48, 16 to 32: inside";
    EXPECT_FALSE(rig.grid.covered(1, 5)) << "pixels 16 to 32: the edge at 21.4 crosses it";
    EXPECT_FALSE(rig.grid.covered(0, 0));
    EXPECT_EQ(rig.Covered(), 16 * 8);

    EXPECT_TRUE(rig.grid.Hides({0, 0, 20}, {5, 5, 5}));
    EXPECT_FALSE(rig.grid.Hides({0, 0, 9}, {0.5f, 0.5f, 0.5f})) << "in front";
    EXPECT_FALSE(rig.grid.Hides({0, 0, 10.2f}, {0.5f, 0.5f, 0.5f})) << "reaches through it";
    EXPECT_FALSE(rig.grid.Hides({18, 0, 20}, {5, 5, 5})) << "beside its edge";
    EXPECT_FALSE(rig.grid.Hides({0, 0, 0}, {0.5f, 0.5f, 0.5f})) << "around the eye";

    // The open cells of the top half, as rectangles: the row below the face's
    // top edge is open at both sides, the rows above it open across.
    std::vector<PixelRect> open;
    rig.grid.OpenAreas({0, 80, 320, 80}, open);
    int area = 0;
    for (const PixelRect& r : open)
        area += r.width * r.height;
    EXPECT_EQ(area, 320 * 80 - 16 * 4 * 16 * 16);
    EXPECT_LE(open.size(), 3u) << "a side each, and the top merged up";
}

TEST(CoverageGrid, BackFacesAndFacesCutByTheNearOrTheFarPlaneCoverNothing) {
    GridRig back;
    back.Square(-10, 10, -5, 5, 10, false);
    EXPECT_FALSE(back.drawn);
    EXPECT_EQ(back.Covered(), 0);

    GridRig cut;
    cut.Square(-1000, 1000, -500, 500, 120);
    EXPECT_FALSE(cut.drawn) << "beyond the far plane";
    const Vector3 beyond[4] = {{-1000, -500, 120}, {-1000, 500, 120}, {1000, 500, 120},
                               {1000, -500, 120}};
    cut.grid.AddFace(beyond, 4);
    const Vector3 through[4] = {{-10, -5, 0.1f}, {-10, 5, 0.1f}, {10, 5, 20}, {10, -5, 20}};
    cut.grid.AddFace(through, 4);
    EXPECT_EQ(cut.Covered(), 0) << "cut by the far plane, then by the near one";
}

TEST(CoverageGrid, ARenderSceneLeavesOutWhatAWallHidesAndGivesTheSkyWhatIsOpen) {
    Platform::Shader::ClearGlobals();
    Platform::World world;
    Platform::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->AddComponent<Platform::Camera>()->farClipPlane = 200.0f;
    auto add = [&](Vector3 at, Vector3 size, Platform::PrimitiveShape shape) {
        Platform::GameObject* o = world.CreateGameObject("Thing");
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<Platform::MeshRenderer>();
        r->shape = shape;
        r->size = size;
        return r;
    };
    add({0, 0, 10}, {8, 8, 0.5f}, Platform::PrimitiveShape::Box);  // a wall ahead
    add({0, 0, 20}, {1, 1, 1}, Platform::PrimitiveShape::Sphere);  // behind it
    add({9, 0, 20}, {1, 1, 1}, Platform::PrimitiveShape::Sphere);  // beside it

    const Platform::RenderFrame& f = Platform::RenderScene::Of(world).BuildFrame(
        *eye->GetComponent<Platform::Camera>(), 640, 360);
    EXPECT_EQ(f.occludedInstances, 1u);
    EXPECT_EQ(f.instances.size(), 2u) << "the wall and the sphere beside it";
    // The sky, above the horizon (the middle row), leaves out the wall's
    // middle: its face spans 640 x 0.72 pixels across and up from the middle.
    ASSERT_FALSE(f.skyAreas.empty());
    for (const PixelRect& r : f.skyAreas) {
        EXPECT_GE(r.y + r.height, 178) << "above the horizon, two pixels to spare";
        const bool overWall = r.x < 320 + 16 && r.x + r.width > 320 - 16 && r.y < 180 + 64;
        EXPECT_FALSE(overWall) << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
}
