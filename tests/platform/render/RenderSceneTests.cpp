// What the render scene gathers for a frame: culling against the view (the
// world curve included), batches by mesh and texture, see-through instances far
// to near, composite models, blob shadows, the interface's draw list, and
// nothing at all headless.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiRig.h"

using Platform::BatchKind;
using Platform::Color;
using Platform::DrawBatch;
using Platform::GameObject;
using Platform::InstanceData;
using Platform::Material;
using Platform::MeshRenderer;
using Platform::PrimitiveMeshes;
using Platform::PrimitiveShape;
using Platform::RenderFrame;
using Platform::RenderScene;
using Platform::Vector3;

namespace {

// A camera at the origin looking along +z, 60 degrees up and down, 16:9.
class RenderRig : public ::testing::Test {
  protected:
    RenderRig() {
        // Shader globals belong to the process, not to a world, so a curve set by one test would
        // bend the next. They are cleared before and after each.
        Platform::Shader::ClearGlobals();
        GameObject* eye = world.CreateGameObject("Main Camera");
        camera = eye->AddComponent<Platform::Camera>();
        camera->farClipPlane = 200.0f;
    }
    ~RenderRig() override { Platform::Shader::ClearGlobals(); }

    // Places one renderer on an object of its own and returns it, so a test can alter size, colour
    // or model before the frame is built. Materials are shared by name, so boxes added with the
    // default one can fall into the same batch.
    MeshRenderer* Add(Vector3 at, PrimitiveShape shape = PrimitiveShape::Box,
                      Platform::MaterialPtr material = Material::Shared("Plain")) {
        GameObject* o = world.CreateGameObject("Thing");
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->shape = shape;
        r->SetMaterial(std::move(material));
        return r;
    }
    // Returns a reference to the scene's own frame, which the next call builds anew. A value to be
    // compared across two frames must be copied first.
    const RenderFrame& Frame() { return RenderScene::Of(world).BuildFrame(*camera, 1280, 720); }
    // The matrix is three rows of four numbers, so the translation is the last of each row: 3, 7
    // and 11.
    static Vector3 Position(const InstanceData& i) { return {i.world[3], i.world[7], i.world[11]}; }
    // Takes a point of the unit mesh, with corners at plus and minus 0.5, to its place in the
    // world, as drawing the instance does.
    static Vector3 Apply(const InstanceData& i, Vector3 p) {
        return {i.world[0] * p.x + i.world[1] * p.y + i.world[2] * p.z + i.world[3],
                i.world[4] * p.x + i.world[5] * p.y + i.world[6] * p.z + i.world[7],
                i.world[8] * p.x + i.world[9] * p.y + i.world[10] * p.z + i.world[11]};
    }

    Platform::World world;
    Platform::Camera* camera = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(RenderRig, OnlyWhatTheCameraCanSeeIsDrawn) {
    struct Case {
        const char* what;
        Vector3 at;
        bool drawn;
    };
    // The two cases at the right edge work out so: a unit box at x = 10 starts at 9.5, inside the
    // 10.26. One at 11.4 starts at 10.9, and even at its back, z = 10.5, the view reaches only
    // 10.78.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the left", {-40, 0, 10}, false},
        {"beyond the far plane", {0, 0, 250}, false},
        {"straddling the near plane", {0, 0, 0.2f}, true},
        // The view is 45.7 degrees to either side: 10.26 wide at z = 10.
        {"just inside the right edge", {10.0f, 0, 10}, true},
        {"just past the right edge", {11.4f, 0, 10}, false},
    };
    for (const Case& c : cases) {
        GameObject* o = Add(c.at)->gameObject();
        const RenderFrame& f = Frame();
        EXPECT_EQ(f.visibleRenderers, c.drawn ? 1u : 0u) << c.what;
        EXPECT_EQ(f.instances.size(), c.drawn ? 1u : 0u) << c.what;
        // Removed at once, with no world step between, so that the next case is counted alone.
        Platform::DestroyImmediate(o);
    }
}

TEST_F(RenderRig, ACullingMatrixDecidesWhatIsLeftOutUntilItIsReset) {
    Add({0, 0, -10});  // behind the camera
    EXPECT_EQ(Frame().visibleRenderers, 0u);
    // A box 200 wide, high and deep around the camera.
    camera->SetCullingMatrix(Platform::Matrix4x4::Ortho(-100, 100, -100, 100, 0, 200) *
                             Platform::Matrix4x4::Translate({0, 0, 100}) *
                             camera->worldToCameraMatrix());
    // The box was built from the camera's earlier pose, so the thing at z = -10 is still in it.
    // Had the box followed the camera, the thing would lie 510 behind and be left out.
    camera->transform()->SetPosition({0, 0, 500});  // the matrix stays as set
    EXPECT_EQ(Frame().visibleRenderers, 1u);
    camera->ResetCullingMatrix();
    // The camera goes back to its first place, so the last count differs from the one before it
    // through the culling matrix alone.
    camera->transform()->SetPosition(Vector3::zero);
    EXPECT_EQ(Frame().visibleRenderers, 0u);
}

TEST_F(RenderRig, TheWorldCurveBringsFarThingsBelowTheViewIntoIt) {
    // High above the line of sight far ahead: out of view on a flat world,
    // bent down into it by 0.005 x 100 x 100 = 50 units.
    MeshRenderer* r = Add({0, 65, 100});
    // At z = 100 the view reaches 57.7 up, and this box starts at 63, above it. Bent down by 50 it
    // spans 13 to 17, well inside.
    r->size = {4, 4, 4};
    EXPECT_EQ(Frame().visibleRenderers, 0u);
    Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.005f);
    const RenderFrame& f = Frame();
    EXPECT_EQ(f.visibleRenderers, 1u);
    // The frame carries the curve it was culled with, so drawing can bend things by the same
    // amount.
    EXPECT_FLOAT_EQ(f.curveY, 0.005f);
    EXPECT_FLOAT_EQ(f.curveX, 0.0f);
}

TEST_F(RenderRig, OpaqueRenderersAreBatchedByMeshAndTextureWithTheirOwnColours) {
    auto red = Material::Shared("Batch Red", Color::red, false);
    auto tiles = Material::Shared("Batch Tiles");
    tiles->texture = "Floor Tiles";
    tiles->textureScale = 2.5f;
    // Grey comes from the renderer and white from the material. The red box below has it the other
    // way round, so both factors of the product are tested.
    for (int i = 0; i < 3; ++i)
        Add({static_cast<float>(i), 0, 10})->color = Color(0.5f, 0.5f, 0.5f);
    Add({0, 1, 12}, PrimitiveShape::Box, red);  // the farthest, drawn last of its batch
    Add({0, 2, 10}, PrimitiveShape::Box, tiles);
    Add({0, 3, 10}, PrimitiveShape::Sphere);

    const RenderFrame& f = Frame();
    ASSERT_EQ(f.batches.size(), 3u) << "plain boxes, tiled boxes, spheres";
    // Each batch is one draw call, and so is each area of sky.
    EXPECT_EQ(f.drawCalls(), 3u + f.skyAreas.size()) << "and the sky, area by area";
    EXPECT_FALSE(f.skyAreas.empty());
    int boxes = 0;
    for (const DrawBatch& b : f.batches) {
        EXPECT_EQ(b.kind, BatchKind::Opaque);
        if (b.mesh == PrimitiveMeshes::IdOf(PrimitiveShape::Box) && b.texture < 0) {
            // The red box joins the three grey ones: colour travels with the instance and does not
            // split a batch, while a texture does.
            EXPECT_EQ(b.count, 4u);
            ++boxes;
            // Renderer colour times material colour, per instance.
            const Color last = f.instances[b.first + b.count - 1].color;
            // Within the batch instances run near to far, so the red box at z = 12 comes after the
            // three at z = 10.
            EXPECT_EQ(last, Color::red);
            EXPECT_EQ(f.instances[b.first].color, Color(0.5f, 0.5f, 0.5f));
        } else if (b.texture >= 0) {
            // The material names its texture, and the batch carries the id that name stands for.
            EXPECT_EQ(b.texture, Platform::ProceduralTextures::FloorTiles);
            EXPECT_FLOAT_EQ(b.textureScale, 2.5f);
            EXPECT_EQ(b.count, 1u);
        } else {
            EXPECT_EQ(b.mesh, PrimitiveMeshes::IdOf(PrimitiveShape::Sphere));
        }
    }
    // Guards against the boxes being split or missing, which the checks inside the loop would not
    // notice.
    EXPECT_EQ(boxes, 1);
}

TEST_F(RenderRig, InstancesCarryTheWholePoseOfNestedObjects) {
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetPosition({1, 2, 20});
    parent->transform()->SetEulerAngles({0, 30, 0});
    // An uneven scale on a turned parent, with a turned child below it, skews the child. Only the
    // full matrix can carry that; position, rotation and scale kept apart would lose it.
    parent->transform()->SetLocalScale({2, 1, 1});
    GameObject* child = parent->CreateChild("Child");
    child->transform()->SetLocalPosition({0.5f, 0, 1});
    child->transform()->SetLocalEulerAngles({10, 0, 20});
    auto* r = child->AddComponent<MeshRenderer>();
    r->center = {0.1f, 0.2f, 0.3f};
    r->size = {1, 2, 3};

    const RenderFrame& f = Frame();
    ASSERT_EQ(f.instances.size(), 1u);
    // Two corners that differ in x and z catch a wrong rotation or size that a test of the centre
    // alone would let through.
    for (Vector3 corner : {Vector3(0.5f, 0.5f, 0.5f), Vector3(-0.5f, 0.5f, -0.5f)}) {
        const Vector3 expected =
            child->transform()->TransformPoint(r->center + Vector3::Scale(corner, r->size));
        ExpectNear(Apply(f.instances[0], corner), expected);
    }
}

TEST_F(RenderRig, SeeThroughInstancesComeLastFromFarToNear) {
    // The last argument makes the material see-through. The alpha of 0.4 is just its colour.
    auto glass = Material::Shared("Batch Glass", Color(1, 1, 1, 0.4f), true);
    Add({0, 0, 10}, PrimitiveShape::Box, glass);
    Add({0, 0, 30}, PrimitiveShape::Sphere, glass);
    Add({0, 0, 20}, PrimitiveShape::Box, glass);
    Add({0, 0, 5});

    const RenderFrame& f = Frame();
    // Far to near the order is sphere 30, box 20, box 10. Only neighbours in that order may share
    // a batch, so the two boxes merge, but a sphere between them would have split them.
    ASSERT_EQ(f.batches.size(), 3u) << "the opaque box, the sphere, then both boxes together";
    EXPECT_EQ(f.batches[0].kind, BatchKind::Opaque);
    float last = 1e9f;
    std::uint32_t seen = 0;
    // Starts at 1 to pass over the opaque batch, which must come first.
    for (std::size_t b = 1; b < f.batches.size(); ++b) {
        EXPECT_EQ(f.batches[b].kind, BatchKind::SeeThrough);
        for (std::uint32_t i = 0; i < f.batches[b].count; ++i) {
            const float z = Position(f.instances[f.batches[b].first + i]).z;
            // The last depth is carried from one batch to the next, so the order is tested across
            // batches as well as within them.
            EXPECT_LT(z, last);
            last = z;
            ++seen;
        }
    }
    EXPECT_EQ(seen, 3u);
}

TEST_F(RenderRig, OpaqueBatchesComeNearToFarByTheirNearestInstance) {
    Add({0, 0, 30});
    Add({0, 0, 40}, PrimitiveShape::Cylinder);
    Add({1, 0, 10});
    Add({0, 0, 7}, PrimitiveShape::Sphere);
    Add({0, 0, 20});

    const RenderFrame& f = Frame();
    // The boxes at 10, 20 and 30 stay together although they were added out of order. Their batch
    // is ranked by the nearest, 10, and so falls between the sphere at 7 and the cylinder at 40.
    ASSERT_EQ(f.batches.size(), 3u);
    EXPECT_EQ(f.batches[0].mesh, PrimitiveMeshes::IdOf(PrimitiveShape::Sphere));
    EXPECT_EQ(f.batches[1].mesh, PrimitiveMeshes::IdOf(PrimitiveShape::Box));
    EXPECT_EQ(f.batches[2].mesh, PrimitiveMeshes::IdOf(PrimitiveShape::Cylinder, 2.0f, 1))
        << "16 pixels across: a coarser mesh";
    // The instances are sorted inside the batch as well, so near boxes can spare the pixels of
    // those behind them.
    ASSERT_EQ(f.batches[1].count, 3u);
    const float boxes[] = {10, 20, 30};
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Position(f.instances[f.batches[1].first + i]).z, boxes[i]) << i;
}

// One unit across is 623 pixels at one unit away in this view (720 high, 60
// degrees): the finest mesh down to 28 pixels across, half the segments down
// to 7, a quarter below that; a sphere drawn tall counts its height.
TEST_F(RenderRig, RoundsDrawnSmallTakeCoarserMeshes) {
    struct Case {
        PrimitiveShape shape;
        Vector3 size;
        float z;
        int detail;
    };
    // Worked from 623 pixels: a unit sphere at 30 is 21 across and takes level 1, at 120 it is 5
    // and takes level 2. The tall one at 60 is 31 high and stays finest, though it is only 2 wide.
    // The flat cylinder at 15 counts its width, 42 pixels, not its height of 4.
    const Case cases[] = {
        {PrimitiveShape::Sphere, {1, 1, 1}, 10, 0},     {PrimitiveShape::Sphere, {1, 1, 1}, 30, 1},
        {PrimitiveShape::Sphere, {1, 1, 1}, 120, 2},    {PrimitiveShape::Sphere, {0.2f, 3, 0.2f}, 60, 0},
        {PrimitiveShape::Cylinder, {1, 0.1f, 1}, 15, 0}, {PrimitiveShape::Cylinder, {1, 0.1f, 1}, 100, 2},
        {PrimitiveShape::Capsule, {0.5f, 1, 0.5f}, 8, 0}, {PrimitiveShape::Capsule, {0.5f, 1, 0.5f}, 20, 1},
        {PrimitiveShape::Capsule, {0.5f, 1, 0.5f}, 60, 2},
    };
    for (const Case& c : cases) {
        MeshRenderer* r = Add({0, 0, c.z}, c.shape);
        r->size = c.size;
        const RenderFrame& f = Frame();
        ASSERT_EQ(f.batches.size(), 1u);
        // Height over the larger width. The capsule's mesh depends on it as well as on the detail:
        // 1 / 0.5 = 2 here.
        const float ratio = c.size.y / std::max(c.size.x, c.size.z);
        EXPECT_EQ(f.batches[0].mesh, PrimitiveMeshes::IdOf(c.shape, ratio, c.detail))
            << static_cast<int>(c.shape) << " at " << c.z;
        // An inactive object is not drawn, so the next case again finds one batch.
        r->gameObject()->SetActive(false);
    }
    // Every level keeps the shape, a unit across and centred on its origin,
    // with fewer triangles than the last.
    std::size_t last = SIZE_MAX;
    // Level 0 is the finest. The running count starts at the largest value, so the first level
    // passes whatever its size.
    for (int detail = 0; detail < PrimitiveMeshes::kDetails; ++detail) {
        const Platform::Mesh& m = PrimitiveMeshes::Get(PrimitiveShape::Sphere, 2.0f, detail);
        float reach = 0;
        for (const Platform::MeshVertex& v : m.vertices)
            reach = std::max(reach, v.position.magnitude());
        EXPECT_NEAR(reach, 0.5f, 1e-5f) << detail;
        EXPECT_LT(m.indices.size(), last) << detail;
        last = m.indices.size();
    }
}

TEST_F(RenderRig, SwappingOrChangingAMaterialMovesTheRendererBetweenPasses) {
    auto opaque = Material::Shared("Swap Opaque");
    auto glass = Material::Shared("Swap Glass", Color(1, 1, 1, 0.35f), true);
    MeshRenderer* r = Add({0, 0, 10}, PrimitiveShape::Box, opaque);
    EXPECT_EQ(Frame().batches.at(0).kind, BatchKind::Opaque);

    r->SetMaterial(glass);  // as the camera fades an obstacle
    EXPECT_EQ(Frame().batches.at(0).kind, BatchKind::SeeThrough);
    EXPECT_FLOAT_EQ(Frame().instances.at(0).color.a, 0.35f);

    r->SetMaterial(opaque);
    // The renderer is not told of this change, so the pass has to be chosen from the material anew
    // for each frame and not remembered from SetMaterial.
    opaque->seeThrough = true;  // a change in place shows too
    EXPECT_EQ(Frame().batches.at(0).kind, BatchKind::SeeThrough);
    opaque->seeThrough = false;
    opaque->color = Color::green;
    EXPECT_EQ(Frame().batches.at(0).kind, BatchKind::Opaque);
    EXPECT_EQ(Frame().instances.at(0).color, Color::green);
    // The material is shared by name and may be found again after this test, so its colour is put
    // back.
    opaque->color = Color::white;
}

TEST_F(RenderRig, OnlyActiveEnabledRenderersAreDrawn) {
    MeshRenderer* a = Add({0, 0, 10});
    MeshRenderer* b = Add({1, 0, 10});
    Add({2, 0, 10});
    // This counts the renderers the scene holds, whether or not a camera sees them.
    EXPECT_EQ(RenderScene::Of(world).rendererCount(), 3u);
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Frame().instances.size(), 1u);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Frame().instances.size(), 2u);
    Platform::Destroy(b->gameObject());
    // Destroy takes effect during the step, unlike DestroyImmediate, so the count is read after
    // it.
    world.Step();
    // Three were added. One has been destroyed and the disabled one is not held either, which
    // leaves one.
    EXPECT_EQ(RenderScene::Of(world).rendererCount(), 1u);
    EXPECT_EQ(Frame().instances.size(), 1u);
}

TEST_F(RenderRig, ACompositeModelDrawsEachOfItsPartsInPlace) {
    MeshRenderer* r = Add({0, 0, 10});
    r->model = "Runner";
    // With a model, size is a factor on the model as authored, not a measure in units.
    r->size = {2, 2, 2};
    const auto model = Platform::ModelLibrary::Find("Runner");
    ASSERT_NE(model, nullptr);
    const RenderFrame& f = Frame();
    // Each part becomes an instance of its own, whatever batch its shape and texture put it in.
    EXPECT_EQ(f.instances.size(), model->parts.size());
    // The head: a sphere part, twice its authored size and height.
    const auto sphere = std::find_if(model->parts.begin(), model->parts.end(),
                                     [](const Platform::ModelPart& p) {
                                         return p.shape == PrimitiveShape::Sphere;
                                     });
    ASSERT_NE(sphere, model->parts.end());
    const Platform::ModelPart& head = *sphere;
    bool found = false;
    for (const DrawBatch& b : f.batches) {
        if (b.mesh != PrimitiveMeshes::IdOf(PrimitiveShape::Sphere))
            continue;
        for (std::uint32_t i = 0; i < b.count; ++i)
            found |= (Position(f.instances[b.first + i]) - (Vector3(0, 0, 10) + head.position * 2))
                         .magnitude() < 1e-4f;
    }
    EXPECT_TRUE(found);
    // The renderer's box is the model's, stretched.
    EXPECT_NEAR(r->bounds().max().y, model->bounds.max().y * 2, 1e-4f);
}

// A plain box has vertices at its corners only, so its long edges would stay straight under the
// curve. Cuts along the length give them points to bend at.
TEST_F(RenderRig, LongBoxesAreDrawnCutAcrossTheirLengthSoThatTheCurveBendsThem) {
    struct Case {
        Vector3 size;
        int mesh;
    };
    // LongBoxId takes the axis of the length: 0 for x, 1 for y, 2 for z. A longest side of 4 still
    // takes the plain box, while one of 6 does not.
    const Case cases[] = {
        {{1, 1, 1}, PrimitiveMeshes::IdOf(PrimitiveShape::Box)},
        {{3, 0.5f, 4}, PrimitiveMeshes::IdOf(PrimitiveShape::Box)},
        {{7.5f, 0.5f, 30}, PrimitiveMeshes::LongBoxId(2)},  // a floor
        {{0.3f, 6, 2}, PrimitiveMeshes::LongBoxId(1)},      // a pillar
        {{12, 1, 1}, PrimitiveMeshes::LongBoxId(0)},        // a beam across the track
    };
    for (const Case& c : cases) {
        MeshRenderer* r = Add({0, 0, 40});
        r->size = c.size;
        const RenderFrame& f = Frame();
        ASSERT_EQ(f.batches.size(), 1u);
        EXPECT_EQ(f.batches[0].mesh, c.mesh) << c.size.x << " " << c.size.y << " " << c.size.z;
        Platform::DestroyImmediate(r->gameObject());
    }
}

TEST_F(RenderRig, CapsulesKeepRoundEndsByPickingTheMeshOfTheirProportions) {
    MeshRenderer* tall = Add({0, 0, 10}, PrimitiveShape::Capsule);
    // 1.8 / 0.8 = 2.25, the proportion whose mesh is expected below. The other capsule is as high
    // as it is wide, so its ratio is 1.
    tall->size = {0.8f, 1.8f, 0.8f};
    MeshRenderer* round = Add({1, 0, 10}, PrimitiveShape::Capsule);
    round->size = {1, 1, 1};
    const RenderFrame& f = Frame();
    ASSERT_EQ(f.batches.size(), 2u);
    EXPECT_NE(f.batches[0].mesh, f.batches[1].mesh);
    for (const DrawBatch& b : f.batches) {
        // The order of the batches is not relied on: the tall capsule is known by standing at x =
        // 0, the round one by x = 1.
        const bool isTall = Position(f.instances[b.first]).x == 0.0f;
        EXPECT_EQ(b.mesh, PrimitiveMeshes::IdOf(PrimitiveShape::Capsule, isTall ? 2.25f : 1.0f));
    }
}

TEST_F(RenderRig, ACasterGetsABlobOnTheFloorBelowThatFadesWithHeight) {
    GameObject* floor = world.CreateGameObject("Floor");
    // The collider is one unit thick around y = -0.5, so its top is at 0. The floor has no
    // renderer: the shadow finds it through physics.
    floor->transform()->SetPosition({0, -0.5f, 10});
    floor->AddComponent<Platform::BoxCollider>()->SetSize({10, 1, 20});
    MeshRenderer* runner = Add({0, 0.9f, 10}, PrimitiveShape::Capsule);
    runner->size = {0.8f, 1.8f, 0.8f};
    runner->castShadow = true;

    // Builds a new frame and points into its instances, so an earlier pointer must not be read
    // after another call. That is why the darkness is copied out before the jump.
    auto blob = [&]() -> const InstanceData* {
        const RenderFrame& f = Frame();
        for (const DrawBatch& b : f.batches) {
            if (b.kind == BatchKind::Shadow) {
                EXPECT_EQ(b.count, 1u);
                EXPECT_EQ(b.texture, Platform::ProceduralTextures::BlobShadow);
                return &f.instances[b.first];
            }
        }
        return nullptr;
    };
    const InstanceData* onFloor = blob();
    ASSERT_NE(onFloor, nullptr);
    const float darkOnFloor = onFloor->color.a;
    // The blob lies slightly above the surface, so that the two do not compete for the same depth.
    EXPECT_NEAR(Position(*onFloor).y, 0.03f, 1e-4f) << "just above the floor's top";
    EXPECT_NEAR(Position(*onFloor).x, 0.0f, 1e-4f);

    // The runner's feet are now at 3 - 0.9 = 2.1. The blob must stay at the floor's height and
    // only grow fainter.
    runner->transform()->SetPosition({0, 3.0f, 10});  // mid-jump
    const InstanceData* inAir = blob();
    ASSERT_NE(inAir, nullptr);
    EXPECT_NEAR(Position(*inAir).y, 0.03f, 1e-4f) << "still on the floor";
    EXPECT_LT(inAir->color.a, darkOnFloor);

    runner->transform()->SetPosition({0, 8.0f, 10});  // too high to cast one
    EXPECT_EQ(blob(), nullptr);
    runner->transform()->SetPosition({20, 0.9f, 10});  // off the floor's edge
    EXPECT_EQ(blob(), nullptr);
}

TEST(RenderScene, HeadlessWorldsGatherNothing) {
    Platform::World world;
    world.CreateGameObject("Main Camera")->AddComponent<Platform::Camera>();
    GameObject* o = world.CreateGameObject("Thing");
    o->transform()->SetPosition({0, 0, 10});
    auto* r = o->AddComponent<MeshRenderer>();
    r->model = "No Such Model";  // never read: nothing asks for its look
    // A renderer that draws no frames lets the scene skip gathering, which saves a headless run
    // the cost of it.
    Platform::NullRenderer nothing;
    RenderScene::Of(world).SetRenderer(&nothing);
    world.Step(3);
    // The scene holds a camera and a renderer in front of it, so an empty frame shows that the
    // step gathered nothing, not that there was nothing to gather.
    EXPECT_FALSE(RenderScene::Of(world).frame().hasCamera);
    EXPECT_TRUE(RenderScene::Of(world).frame().batches.empty());
}

TEST(RenderScene, TheFrameCarriesTheInterfaceCameraOrNot) {
    // A renderer that keeps what it was given.
    class Keeper final : public Platform::Renderer {
      public:
        // Without this the scene would treat the world as headless and give Draw no frame worth
        // keeping.
        bool drawsFrames() const override { return true; }
        int width() const override { return 100; }
        int height() const override { return 100; }
        // Keeps the pointer, not a copy, so the test can tell that the frame refers to the
        // interface's own list.
        void Draw(const Platform::RenderFrame& frame) override { items = frame.interfaceItems; }
        const std::vector<Platform::UIDrawItem>* items = nullptr;
    } keeper;
    // The test adds no camera: the interface has to reach the renderer without one.
    Testing::UiRig rig(100, 100);
    Platform::UIFactory::CreateImage(rig.root(), "Panel", Testing::UiRig::Box(0, 0, 10, 10),
                                     Platform::Color::white);
    Platform::RenderScene::Of(rig.world).SetRenderer(&keeper);
    rig.world.Step();
    ASSERT_EQ(keeper.items, &rig.ui().drawItems());
    EXPECT_EQ(keeper.items->size(), 1u);
    // Takes the local renderer out of the scene, so no pointer to it is left there.
    Platform::RenderScene::Of(rig.world).SetRenderer(nullptr);
}

// The renderer keeps a subject in the camera's view: what stands between them
// (within the line's radius) or close before the camera is drawn see-through,
// and nothing else.
TEST_F(RenderRig, WhatStandsBetweenTheCameraAndItsSubjectIsDrawnSeeThrough) {
    GameObject* subject = world.CreateGameObject("Runner");
    subject->transform()->SetPosition({0, 0, 10});
    MeshRenderer* body = Add({0, 1, 10});
    // Parenting keeps the world position, so the body stays at (0, 1, 10). Being below the subject
    // is what exempts it, since the line ends right inside it.
    body->transform()->SetParent(subject->transform());
    RenderScene::Sight& sight = RenderScene::Of(world).sight;
    sight.subject = subject->transform();
    // The line runs from the camera at the origin to the subject plus this offset, (0, 1, 10). At
    // z = 6 it is therefore 0.6 high.
    sight.offset = {0, 1, 0};
    sight.radius = 0.4f;
    sight.near = 1.0f;
    sight.alpha = 0.5f;
    // A mask with one bit per layer: bit 8 stands for layer 8, whose things stay solid even when
    // they are in the way.
    sight.solidLayers = 1 << 8;
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 turn;  // Euler degrees
        Vector3 size;
        int layer;
        bool seeThrough;
    };
    // Worked for the two beside the line: a unit box at x = 0.85 starts at 0.35, within the radius
    // of 0.4, while at 1.2 it starts at 0.7. The box close before the camera stays over 0.5 below
    // the line, but its nearest edge is 0.86 from the eye, under the 1.0 of near.
    const Case cases[] = {
        {"on the line", {0, 1, 6}, {}, {1, 1, 1}, 0, true},
        {"beside it, within the radius", {0.85f, 1, 6}, {}, {1, 1, 1}, 0, true},
        {"beside it, past the radius", {1.2f, 1, 6}, {}, {1, 1, 1}, 0, false},
        {"beyond the subject", {0, 1, 14}, {}, {1, 1, 1}, 0, false},
        {"close before the camera, under the line", {0, -1.0f, 1.2f}, {}, {1, 1, 1}, 0, true},
        {"on the line, on a solid layer", {0, 1, 6}, {}, {1, 1, 1}, 8, false},
        // A long tilted board below the line: its world box holds the line, its own does not.
        {"a tilted board under the line", {0, -1.5f, 6}, {-20, 0, 0}, {2, 0.1f, 12}, 0, false},
    };
    for (const Case& c : cases) {
        MeshRenderer* r = Add(c.at);
        // The turn matters for the board alone. Its far end rises to about 0.55, so an upright box
        // around it would hold part of the line, though the board itself passes about a unit below
        // it.
        r->transform()->SetRotation(Platform::Quaternion::Euler(c.turn));
        r->size = c.size;
        r->gameObject()->SetLayer(c.layer);
        const RenderFrame& f = Frame();
        int seeThrough = 0, opaque = 0;
        for (const DrawBatch& b : f.batches) {
            for (std::uint32_t i = 0; i < b.count; ++i) {
                const InstanceData& instance = f.instances[b.first + i];
                // The subject's body is told apart by its place, so no case may put its own box at
                // (0, 1, 10).
                if ((Position(instance) - Vector3(0, 1, 10)).magnitude() < 1e-3f) {
                    EXPECT_EQ(b.kind, BatchKind::Opaque) << c.what << ": the subject's own";
                    continue;
                }
                if (b.kind == BatchKind::SeeThrough) {
                    ++seeThrough;
                    // The opacity comes from the sight's alpha, as the shared material itself is
                    // opaque.
                    EXPECT_NEAR(instance.color.a, 0.5f, 1e-5f) << c.what;
                } else {
                    ++opaque;
                }
            }
        }
        EXPECT_EQ(seeThrough, c.seeThrough ? 1 : 0) << c.what;
        EXPECT_EQ(opaque, c.seeThrough ? 0 : 1) << c.what;
        Platform::DestroyImmediate(r->gameObject());
    }
    // Without a subject, or with it switched off, everything is drawn as its material says.
    MeshRenderer* r = Add({0, 1, 6});
    // The body goes dark with its parent, so only the box on the line is left to draw.
    subject->SetActive(false);
    EXPECT_EQ(Frame().batches.back().kind, BatchKind::Opaque);
    sight.subject = nullptr;
    subject->SetActive(true);
    // See-through batches come after the opaque ones, so an opaque last batch means that nothing
    // is see-through.
    EXPECT_EQ(Frame().batches.back().kind, BatchKind::Opaque);
    (void)r;
}

TEST_F(RenderRig, ABodyGoesSeeThroughWholeFromTheFrameAfterAPartCameInTheWay) {
    GameObject* subject = world.CreateGameObject("Runner");
    subject->transform()->SetPosition({0, 0, 10});
    RenderScene::Sight& sight = RenderScene::Of(world).sight;
    sight.subject = subject->transform();
    sight.offset = {0, 1, 0};
    sight.radius = 0.3f;
    sight.near = 0.5f;
    // The boss draws nothing itself. Its transform is only the mark by which its parts are known
    // to belong together.
    GameObject* boss = world.CreateGameObject("Boss");
    MeshRenderer* head = Add({0, 1, 6});  // on the line
    MeshRenderer* legs = Add({0, -1.5f, 6});  // well under it
    for (MeshRenderer* part : {head, legs})
        part->body = boss->transform();
    // Each call builds a frame, and what one frame finds in the way affects the next. The number
    // and order of the calls below are therefore part of the test.
    auto kinds = [&] {
        int seeThrough = 0;
        for (const DrawBatch& b : Frame().batches)
            seeThrough += b.kind == BatchKind::SeeThrough ? static_cast<int>(b.count) : 0;
        return seeThrough;
    };
    // The first frame has nothing to go by yet, so only the head fades. It also notes the boss as
    // in the way, which the second frame uses to fade the legs.
    EXPECT_EQ(kinds(), 1) << "the part in the way at once";
    EXPECT_EQ(kinds(), 2) << "then the whole body";
    head->transform()->SetPosition({4, 1, 6});
    // This frame still acts on the head having been in the way in the frame before. It finds
    // nothing in the way itself, so the next is clear: being drawn see-through does not by itself
    // keep a body so.
    EXPECT_EQ(kinds(), 2) << "out of the way: still see-through for the frame after";
    EXPECT_EQ(kinds(), 0);
}

// A camera with a target texture draws into it, first, each frame its texture
// is shown: of its layers only, the world unbent and nothing made
// see-through; the main camera (the first one drawing into the window) leaves
// out the layers its mask does not name.
TEST(RenderScene, ACameraWithATargetTextureDrawsItsLayersIntoItWhileARawImageShowsIt) {
    class Recorder final : public Platform::Renderer {
      public:
        bool drawsFrames() const override { return true; }
        int width() const override { return 320; }
        int height() const override { return 180; }
        void Draw(const RenderFrame& frame) override {
            order += "window ";
            window = Count(frame);
            windowHasCamera = frame.hasCamera;
        }
        void DrawToTexture(const RenderFrame& frame, const Platform::RenderTexture& t) override {
            // Both draw calls append to one string, so it shows which targets were drawn and in
            // what order.
            order += t.name() + " ";
            target = Count(frame);
            targetSize = {static_cast<float>(frame.width), static_cast<float>(frame.height), 0};
            targetCurve = frame.curveY;
            seeThrough = 0;
            for (const DrawBatch& b : frame.batches)
                seeThrough += b.kind == BatchKind::SeeThrough ? static_cast<int>(b.count) : 0;
        }
        static int Count(const RenderFrame& frame) {
            int n = 0;
            // Blob shadows are left out, so the numbers count visible things alone.
            for (const DrawBatch& b : frame.batches)
                n += b.kind == BatchKind::Shadow ? 0 : static_cast<int>(b.count);
            return n;
        }
        std::string order;
        int window = 0, target = 0, seeThrough = 0;
        bool windowHasCamera = false;
        Vector3 targetSize;
        float targetCurve = 0;
    } recorder;
    constexpr int kStage = 9;
    Platform::Shader::ClearGlobals();
    // Set to something other than 0, so that a flat picture in the texture shows the curve being
    // left out on purpose.
    Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.01f);
    Testing::UiRig rig(320, 180);
    Platform::World& world = rig.world;
    auto place = [&](const char* name, Vector3 at, int layer) {
        GameObject* o = world.CreateGameObject(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<MeshRenderer>()->SetMaterial(Material::Shared("Plain"));
        return o;
    };
    // The track ahead of the main camera, a stage far off on its own layer.
    place("Track", {0, 0, 10}, 0);
    // This and the next object stand on the same spot and differ only in layer, so the mask alone
    // can decide which of them the stage camera draws.
    GameObject* onStage = place("On Stage", {500, 0, 4}, kStage);
    place("Left Of The Stage", {500, 0, 4}, 0);

    auto* main = world.CreateGameObject("Main Camera")->AddComponent<Platform::Camera>();
    // Names every layer but the stage's; the stage camera below has exactly the opposite mask.
    main->cullingMask = ~(1 << kStage);
    GameObject* eye = world.CreateGameObject("Stage Camera");
    eye->transform()->SetPosition({500, 0, 0});
    auto* stage = eye->AddComponent<Platform::Camera>();
    stage->cullingMask = 1 << kStage;
    stage->targetTexture = Platform::RenderTexture::Create("Stage", 64, 96);
    // Something between the stage camera and the subject is not its business.
    RenderScene::Sight& sight = RenderScene::Of(world).sight;
    // The stage camera, the small box in front and this subject stand in one line. If the sight
    // were applied to this camera, the small box would turn see-through.
    sight.subject = onStage->transform();
    // (Small, so that it does not hide the subject's whole outline.)
    place("In Front", {500, 0, 2}, kStage)->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    // The stage camera is active too, but a camera with a target texture does not draw into the
    // window and so cannot be the main one.
    EXPECT_EQ(Platform::Camera::MainOf(world), main);
    EXPECT_EQ(Platform::Camera::main(), main);

    RenderScene::Of(world).SetRenderer(&recorder);
    world.Step();
    EXPECT_EQ(recorder.order, "window ") << "no raw image shows the stage";
    // The object left on layer 0 by the stage is within the main camera's mask, but it lies 500 to
    // the side and is culled.
    EXPECT_EQ(recorder.window, 1) << "the track alone";

    auto* image = Platform::UIFactory::CreateRect(rig.root(), "Showcase Image",
                                                  Testing::UiRig::Box(0, 0, 50, 50))
                      ->gameObject()
                      ->AddComponent<Platform::RawImage>();
    // The image names its texture, and this name is what ties it to the stage camera's target.
    image->texture = "Stage";
    // The record grows with each draw, so it is emptied before every step that is checked.
    recorder.order.clear();
    world.Step();
    // The texture comes first, so the window shows this frame's picture in the image and not the
    // last one's.
    EXPECT_EQ(recorder.order, "Stage window ");
    // The subject and the small box in front of it. The object of layer 0 on the subject's spot is
    // missing.
    EXPECT_EQ(recorder.target, 2) << "the stage's layer alone";
    EXPECT_EQ(recorder.seeThrough, 0);
    // The frame takes its size from the texture, not from the window's 320 by 180.
    EXPECT_EQ(recorder.targetSize, Vector3(64, 96, 0));
    EXPECT_EQ(recorder.targetCurve, 0.0f);
    EXPECT_EQ(recorder.window, 1);
    // The scene keeps one frame, and whoever reads it after a step must find the window's, not the
    // texture's with its curve of 0.
    EXPECT_EQ(RenderScene::Of(world).frame().curveY, 0.01f) << "the window's frame last";

    image->gameObject()->SetActive(false);
    recorder.order.clear();
    world.Step();
    // Hiding the image is enough to stop the drawing into the texture; its camera is still
    // enabled.
    EXPECT_EQ(recorder.order, "window ");
    // Without a main camera the stage still draws into its texture.
    image->gameObject()->SetActive(true);
    main->SetEnabled(false);
    recorder.order.clear();
    world.Step();
    EXPECT_EQ(recorder.order, "Stage window ");
    // The window is still drawn without a camera, so that the interface and the image in it can
    // appear.
    EXPECT_FALSE(recorder.windowHasCamera);
    RenderScene::Of(world).SetRenderer(nullptr);
    // This test does not use the rig that clears the globals, so it must take back the curve it
    // set.
    Platform::Shader::ClearGlobals();
}
