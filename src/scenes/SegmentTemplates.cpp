#include "scenes/SegmentTemplates.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "runner/ExpectedInput.h"
#include "scenes/FinishLineTemplate.h"
#include "scenes/ModelParts.h"
#include "track/Patternable.h"
#include "track/Poolable.h"
#include "track/Segment.h"
#include "track/SegmentTemplateData.h"
#include "track/TrackContent.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

// Half the lane distance: the seams between the three lanes.
constexpr float kLaneSeam = 1.25f;

// A surface's look: its shared material, painted with one of the made
// textures (one repeat per `scale` units), and the colour it is tinted.
struct Surface {
    const char* material;
    const char* texture;
    float scale;
    Color color;
};

struct Floor {
    Surface floor;
    Surface wall;
    bool pillars;  // the garage's concrete pillars along its walls
};

// The floor and walls of each building floor, by the segment's place among
// the names: office carpet and white panelled walls with windows, the
// garage's marked concrete between pillars, the warehouse's worn planks and
// concrete, the cafeteria's warm tiles and coloured walls. A floor tile is a
// lane wide, so its seams run between the lanes.
Floor FloorOf(ObjectName name) {
    const int value = static_cast<int>(name);
    if (value >= 6000)
        return {{"Floor Cafeteria", "Floor Tiles", 2.5f, {1.0f, 0.92f, 0.82f}},
                {"Wall Cafeteria", "Wall Panels", 4.0f, {1.0f, 0.78f, 0.58f}},
                false};
    if (value >= 5600)
        return {{"Floor Warehouse", "Wood Planks", 2.5f, {0.95f, 0.9f, 0.82f}},
                {"Wall Warehouse", "Concrete", 4.0f, {0.85f, 0.78f, 0.68f}},
                false};
    if (value >= 5300)
        return {{"Floor Garage", "Road Markings", 2.5f, {0.9f, 0.9f, 0.9f}},
                {"Wall Garage", "Concrete", 4.0f, {0.7f, 0.7f, 0.72f}},
                true};
    if (value >= 5200)
        return {{"Floor Stairs", "Concrete", 2.5f, {0.9f, 0.92f, 0.95f}},
                {"Wall Stairs", "Wall Panels", 4.0f, {0.9f, 0.9f, 0.92f}},
                false};
    return {{"Floor Brimwold", "Carpet Tiles", 2.5f, Color::white},
            {"Wall Brimwold", "Wall Panels", 4.0f, Color::white},
            false};
}

Platform::MaterialPtr MaterialOf(const Surface& surface) {
    auto material = Platform::Material::Shared(surface.material);
    material->texture = surface.texture;
    material->textureScale = surface.scale;
    return material;
}

constexpr float kWallX = 6.6f;  // beyond the side props
constexpr float kWallHeight = 4.5f;

bool IsStairway(ObjectName name) {
    return name == ObjectName::AscendingSegment || name == ObjectName::DescendingSegment;
}

void BuildFloor(GameObject& root, const SegmentTemplateData& data, const FloorBox& box) {
    static const int ground = Platform::LayerMask::NameToLayer("Ground");
    GameObject* floor = root.CreateChild("Floor");
    floor->SetLayer(ground);
    floor->transform()->SetLocalPosition(box.center);
    floor->transform()->SetLocalEulerAngles(box.rotation);
    floor->AddComponent<Platform::BoxCollider>()->SetSize(box.size);

    const Floor look = FloorOf(data.objectName);
    const auto material = MaterialOf(look.floor);
    // The floor reaches the walls; the lanes' seams show on its middle.
    const Vector3 wide(2.0f * kWallX, box.size.y, box.size.z);
    ModelParts::Add(*floor, PrimitiveShape::Box, Vector3::zero, wide, look.floor.color, material);
    const Color seam(look.floor.color.r * 0.75f, look.floor.color.g * 0.75f,
                     look.floor.color.b * 0.75f);
    const float top = box.size.y * 0.5f + 0.005f;
    for (const float x : {-kLaneSeam, kLaneSeam}) {
        ModelParts::Add(*floor, PrimitiveShape::Box, Vector3(x, top, 0.0f),
                        Vector3(0.06f, 0.01f, box.size.z), seam, material);
    }
    const auto plain = Platform::Material::Shared("Track Trim");
    if (IsStairway(data.objectName)) {
        // Rails along both sides of the ramp, on posts.
        const Color rail(0.8f, 0.8f, 0.82f);
        for (const float x : {-0.5f * box.size.x, 0.5f * box.size.x}) {
            ModelParts::Add(*floor, PrimitiveShape::Box, Vector3(x, top + 1.0f, 0.0f),
                            Vector3(0.1f, 0.1f, box.size.z), rail, plain);
            for (float z = -0.5f * box.size.z + 1.0f; z < 0.5f * box.size.z; z += 4.0f) {
                ModelParts::Add(*floor, PrimitiveShape::Box, Vector3(x, top + 0.5f, z),
                                Vector3(0.08f, 1.0f, 0.08f), rail, plain);
            }
        }
        return;
    }
    const auto wall = MaterialOf(look.wall);
    for (const float side : {-1.0f, 1.0f}) {
        ModelParts::Add(*floor, PrimitiveShape::Box,
                        Vector3(side * (kWallX + 0.15f), top + 0.5f * kWallHeight, 0.0f),
                        Vector3(0.3f, kWallHeight, box.size.z), look.wall.color, wall);
        if (!look.pillars)
            continue;
        for (float z = -0.5f * box.size.z + 5.0f; z < 0.5f * box.size.z; z += 10.0f) {
            ModelParts::Add(*floor, PrimitiveShape::Box,
                            Vector3(side * (kWallX - 0.3f), top + 0.5f * kWallHeight, z),
                            Vector3(0.6f, kWallHeight, 0.6f), Color(0.75f, 0.75f, 0.72f), wall);
            ModelParts::Add(*floor, PrimitiveShape::Box,
                            Vector3(side * (kWallX - 0.3f), top + 0.6f, z),
                            Vector3(0.62f, 1.2f, 0.62f), Color(0.95f, 0.8f, 0.15f), plain);
        }
    }
}

// Trigger volumes of the track keep out of every ray: the ground ray and the
// camera's view of the runner look past them.
GameObject* TriggerVolume(GameObject& root, const char* name, const char* tag, Vector3 center,
                          Vector3 size) {
    static const int ignoreRaycast = Platform::LayerMask::NameToLayer("Ignore Raycast");
    GameObject* volume = root.CreateChild(name);
    volume->SetTag(tag);
    volume->SetLayer(ignoreRaycast);
    volume->transform()->SetLocalPosition(center);
    auto* box = volume->AddComponent<Platform::BoxCollider>();
    box->SetSize(size);
    box->isTrigger = true;
    return volume;
}

// A sign over the track a little ahead of its point, hidden until the runner
// reaches the point: an arrow and the key or swipe the lesson asks for, read
// from where the world stops. The remote's sign, for a TV, stands beside it.
GameObject* Hint(GameObject& point, const char* name, const std::string& model, Vector3 at) {
    GameObject* hint = point.CreateChild(name);
    hint->transform()->SetLocalPosition(at);
    auto* board = hint->AddComponent<Platform::MeshRenderer>();
    board->model = model;
    board->SetMaterial(Platform::Material::Shared("Hint"));
    hint->SetActive(false);
    return hint;
}

void BuildInputPoint(GameObject& root, const InputPointBox& box) {
    GameObject* point = TriggerVolume(root, "Input Point", "InputPoint", box.center, box.size);
    auto* marker = point->AddComponent<ExpectedInput>();
    marker->expectedInput = box.expectedInput;
    const std::string move(Platform::NameOf(box.expectedInput));
    const float above = 0.5f * box.size.y + 0.4f;
    marker->sign = Hint(*point, "Sign", "Tutorial Sign " + move, Vector3(0.0f, above, 3.0f));
    marker->amazonRemoteSign = Hint(*point, "Remote Sign", "Tutorial Remote Sign " + move,
                                    Vector3(2.9f, above, 3.0f));
}

// The trigger hangs just under a low frame that shows where the space above
// is low: rails along the track's edges with striped slats across. Slats are
// thin, so that a camera rising past them at the top of a jump sees through
// the gaps (and the renderer draws one in its way see-through).
void BuildCeiling(GameObject& root, const CeilingBox& box) {
    GameObject* ceiling = TriggerVolume(root, "Ceiling", "Ceiling", box.center, box.size);
    constexpr float kRailHeight = 0.3f;
    constexpr float kSlatSpacing = 2.0f;
    const auto material = Platform::Material::Shared("Ceiling Beam");
    const float y = 0.5f * (box.size.y + kRailHeight);
    const Color rail(0.70f, 0.72f, 0.76f);
    for (const float side : {-1.0f, 1.0f}) {
        ModelParts::Add(*ceiling, PrimitiveShape::Box,
                        Vector3(side * (0.5f * box.size.x - 0.15f), y, 0.0f),
                        Vector3(0.3f, kRailHeight, box.size.z), rail, material);
    }
    const int slats = std::max(1, static_cast<int>(box.size.z / kSlatSpacing));
    for (int i = 0; i <= slats; ++i) {
        const float z = -0.5f * box.size.z + box.size.z * static_cast<float>(i) / slats;
        const Color stripe = i % 2 == 0 ? Color(1.0f, 0.82f, 0.1f) : Color(0.15f, 0.15f, 0.15f);
        ModelParts::Add(*ceiling, PrimitiveShape::Box, Vector3(0.0f, y, z),
                        Vector3(box.size.x, 0.1f, 0.14f), stripe, material);
    }
}

Platform::Transform* Anchor(GameObject& root, const char* name, Vector3 position) {
    GameObject* anchor = root.CreateChild(name);
    anchor->transform()->SetLocalPosition(position);
    return anchor->transform();
}

void BuildSegment(GameObject& root, const SegmentTemplateData& data) {
    Anchor(root, "Enter", data.enter);
    Anchor(root, "Mid", data.mid);
    Anchor(root, "Exit", data.exit);
    for (const FloorBox& box : data.floor)
        BuildFloor(root, data, box);
    for (const InputPointBox& box : data.inputPoints)
        BuildInputPoint(root, box);
    for (const CeilingBox& box : data.ceilings)
        BuildCeiling(root, box);
    if (data.finishLine)
        AddFinishLine(root, *data.finishLine);

    auto* slots = root.AddComponent<Patternable>();
    slots->patternMode = data.patternable.patternMode;
    slots->possiblePatterns = data.patternable.possiblePatterns;

    auto* segment = root.AddComponent<Segment>();
    segment->thisObjectType = data.objectType;
    segment->thisObjectName = data.objectName;
    segment->patternable = slots;
    segment->segmentLength = data.segmentLength;
    segment->lowestChunkGround = data.lowestChunkGround;
    segment->isStatic = data.isStatic;
    segment->AssignToCachedValues();

    auto* poolable = root.AddComponent<Poolable>();
    poolable->thisObjectType = data.objectType;
    poolable->thisObjectName = data.objectName;
    poolable->responder = segment;
}

}  // namespace

Platform::Template SegmentTemplate(std::shared_ptr<const SegmentTemplateData> data) {
    std::string name = data->name;
    return {std::move(name), false,
            [data = std::move(data)](GameObject& root) { BuildSegment(root, *data); }};
}

void RegisterSegmentTemplates(const TrackContent& content, Platform::TemplateRegistry& registry) {
    for (const auto& [name, data] : content.segmentTemplates.all())
        registry.Register(SegmentTemplate(data));
}

}  // namespace Vellicor::Scenes
