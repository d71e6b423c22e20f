/*
 * Fills the current world with a row of equally long track segments, a runner, a see-through
 * barrier and a camera, and returns pointers to the parts a caller may want to change.
 * BuildProbeScene gets the materials once and shares them among the segments, and BuildSegment
 * derives each segment's place, desk side and coin lane from its index alone. Every renderer comes
 * from Draw, and the total is computed from kPerSegment rather than counted.
 */
#include "probe/ProbeScene.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Shader.h"

namespace Probe {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::MaterialPtr;
using Platform::MeshRenderer;
using Platform::PrimitiveShape;
using Platform::Vector3;

// Each call adds one more renderer to the object, so calling it twice on the desk and five times
// on the coins counts towards kPerSegment.
MeshRenderer* Draw(GameObject& object, PrimitiveShape shape, Vector3 center, Vector3 size,
                   Color color, const MaterialPtr& material) {
    auto* r = object.AddComponent<MeshRenderer>();
    r->shape = shape;
    r->center = center;
    r->size = size;
    r->color = color;
    r->SetMaterial(material);
    return r;
}

MaterialPtr Textured(const char* name, const char* texture, float scale) {
    MaterialPtr m = Platform::Material::Shared(name);
    m->texture = texture;
    m->textureScale = scale;
    return m;
}

// One stretch of floor with its walls and props: kPerSegment renderers.
void BuildSegment(Platform::World& world, int index, const MaterialPtr& carpet,
                  const MaterialPtr& wall, const MaterialPtr& wood, const MaterialPtr& plain) {
    GameObject* segment = world.CreateGameObject("Segment");
    // The position is the segment's middle, hence the half: index 0 sits at z = -15 and covers -20
    // to -10, index 2 sits at 5 and covers 0 to 10.
    const float z = -20.0f + ProbeScene::kSegmentLength * (static_cast<float>(index) + 0.5f);
    segment->transform()->SetPosition(Vector3(0, 0, z));
    const float width = ProbeScene::kLaneDistance * 3.0f;
    const float length = ProbeScene::kSegmentLength;

    GameObject* floor = segment->CreateChild("Floor");
    Draw(*floor, PrimitiveShape::Box, Vector3(0, -0.25f, 0), Vector3(width, 0.5f, length),
         Color::white, carpet);
    auto* collider = floor->AddComponent<Platform::BoxCollider>();
    // Same box as the drawn floor: centred at -0.25 and 0.5 thick, its top is at y = 0. Change
    // both together.
    collider->SetCenter(Vector3(0, -0.25f, 0));
    collider->SetSize(Vector3(width, 0.5f, length));

    for (float side : {-1.0f, 1.0f}) {
        GameObject* w = segment->CreateChild("Wall");
        // Half the wall's 0.3 thickness is added, so its inner face meets the floor's edge at x =
        // 3.75.
        Draw(*w, PrimitiveShape::Box, Vector3(side * (width / 2 + 0.15f), 1.5f, 0),
             Vector3(0.3f, 3.0f, length), Color::white, wall);
    }
    // A desk by each wall, staggered.
    GameObject* desk = segment->CreateChild("Desk");
    // Even indices put the desk at x = -4.65, odd ones at 4.65.
    const float deskX = (index % 2 == 0 ? -1.0f : 1.0f) * (width / 2 + 0.9f);
    Draw(*desk, PrimitiveShape::Box, Vector3(deskX, 0.75f, -2.0f), Vector3(1.2f, 0.08f, 2.0f),
         Color::white, wood);
    Draw(*desk, PrimitiveShape::Box, Vector3(deskX, 0.37f, -2.0f), Vector3(1.1f, 0.74f, 0.1f),
         Color(0.45f, 0.47f, 0.5f), plain);
    // A line of coins in one lane, never the runner's own lane beside it.
    GameObject* coins = segment->CreateChild("Coins");
    // Indices 0, 1 and 2 give x = 0, 2.5 and -2.5, then the cycle repeats.
    const float lane = static_cast<float>((index + 1) % 3 - 1) * ProbeScene::kLaneDistance;
    for (int c = 0; c < 5; ++c) {
        auto* coin = Draw(*coins, PrimitiveShape::Cylinder,
                          Vector3(lane, 0.9f, -4.0f + 2.0f * static_cast<float>(c)),
                          Vector3(0.5f, 0.08f, 0.5f), Color(1.0f, 0.8f, 0.2f), plain);
        (void)coin;
    }
}

}  // namespace

// Needs a current world to exist already.
ProbeScene BuildProbeScene(int renderers) {
    Platform::World& world = Platform::World::Current();
    ProbeScene scene;
    scene.opaque = Platform::Material::Shared("_Material");
    scene.seeThrough =
        Platform::Material::Shared("_Material Transparent", Color(1, 1, 1, 0.4f), true);
    const MaterialPtr carpet = Textured("Carpet", "Carpet Tiles", ProbeScene::kLaneDistance);
    const MaterialPtr wall = Textured("Wall", "Wall Panels", 3.0f);
    const MaterialPtr wood = Textured("Desk", "Wood Grain", 1.0f);
    const MaterialPtr plain = Platform::Material::Shared("Plain");

    // Integer division drops the remainder: 2005 gives 200 segments, and anything below 10 still
    // gives one.
    const int segments = std::max(1, renderers / ProbeScene::kPerSegment);
    for (int i = 0; i < segments; ++i)
        BuildSegment(world, i, carpet, wall, wood, plain);

    scene.runner = world.CreateGameObject("Runner");
    scene.runnerRenderer =
        Draw(*scene.runner, PrimitiveShape::Capsule, Vector3(0, 0.9f, 0), Vector3(0.8f, 1.8f, 0.8f),
             kRunnerColor, Platform::Material::Shared("Runner"));
    scene.runnerRenderer->castShadow = true;

    scene.barrier = world.CreateGameObject("Barrier");
    scene.barrier->transform()->SetPosition(Vector3(0, 0, -1.0f));
    scene.barrierRenderer = Draw(*scene.barrier, PrimitiveShape::Box, Vector3(0, 0.6f, 0),
                                 Vector3(2.0f, 1.2f, 0.3f), kBarrierColor, scene.seeThrough);

    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->transform()->SetPosition(Vector3(0, 3.4f, -6.5f));
    // This pitch is a slope of about 1 in 4, so over the 6.5 units to the runner the line of sight
    // shifts by about 1.6 in height.
    eye->transform()->SetEulerAngles(Vector3(14.036f, 0, 0));
    scene.camera = eye->AddComponent<Platform::Camera>();

    Platform::Shader::SetGlobalFloat("_CurveStrengthX", ProbeScene::kCurve);
    Platform::Shader::SetGlobalFloat("_CurveStrengthY", ProbeScene::kCurve);
    // The 2 are the runner and the barrier. A renderer added to BuildSegment must also raise
    // kPerSegment, or this total is wrong.
    scene.renderers = segments * ProbeScene::kPerSegment + 2;
    return scene;
}

}  // namespace Probe
