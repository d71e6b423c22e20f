#include "scenes/SegmentTemplates.h"

#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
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

struct Floor {
    const char* material;
    Color color;
};

// The floor of each building floor, by the segment's place among the names.
Floor FloorOf(ObjectName name) {
    const int value = static_cast<int>(name);
    if (value >= 6000)
        return {"Floor Cafeteria", {0.85f, 0.70f, 0.55f}};
    if (value >= 5600)
        return {"Floor Warehouse", {0.55f, 0.45f, 0.35f}};
    if (value >= 5300)
        return {"Floor Garage", {0.30f, 0.30f, 0.32f}};
    if (value >= 5200)
        return {"Floor Stairs", {0.60f, 0.62f, 0.66f}};
    if (value >= 5100)
        return {"Floor Tutorial", {0.55f, 0.60f, 0.68f}};
    return {"Floor Brimwold", {0.45f, 0.50f, 0.60f}};
}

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
    const auto material = Platform::Material::Shared(look.material);
    ModelParts::Add(*floor, PrimitiveShape::Box, Vector3::zero, box.size, look.color, material);
    const Color seam(look.color.r * 0.8f, look.color.g * 0.8f, look.color.b * 0.8f);
    const float top = box.size.y * 0.5f + 0.005f;
    for (const float x : {-kLaneSeam, kLaneSeam}) {
        ModelParts::Add(*floor, PrimitiveShape::Box, Vector3(x, top, 0.0f),
                        Vector3(0.06f, 0.01f, box.size.z), seam, material);
    }
    if (IsStairway(data.objectName)) {
        for (const float x : {-0.5f * box.size.x, 0.5f * box.size.x}) {
            ModelParts::Add(*floor, PrimitiveShape::Box, Vector3(x, top + 0.5f, 0.0f),
                            Vector3(0.1f, 1.0f, box.size.z), Color(0.8f, 0.8f, 0.82f), material);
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

// A hint board above the track a little ahead of its point, hidden until the
// runner reaches the point.
GameObject* Hint(GameObject& point, const char* name, Vector3 at, Color color) {
    GameObject* hint = point.CreateChild(name);
    hint->transform()->SetLocalPosition(at);
    ModelParts::Add(*hint, PrimitiveShape::Box, Vector3::zero, Vector3(1.2f, 1.2f, 0.02f), color,
                    Platform::Material::Shared("Hint"));
    hint->SetActive(false);
    return hint;
}

void BuildInputPoint(GameObject& root, const InputPointBox& box) {
    GameObject* point = TriggerVolume(root, "Input Point", "InputPoint", box.center, box.size);
    auto* marker = point->AddComponent<ExpectedInput>();
    marker->expectedInput = box.expectedInput;
    const float above = 0.5f * box.size.y + 1.0f;
    marker->sign = Hint(*point, "Sign", Vector3(-0.7f, above, 3.0f), Color(1.0f, 1.0f, 1.0f));
    marker->amazonRemoteSign =
        Hint(*point, "Remote Sign", Vector3(0.7f, above, 3.0f), Color(1.0f, 0.65f, 0.15f));
}

// The trigger hangs just under a beam that shows where the space above is low.
void BuildCeiling(GameObject& root, const CeilingBox& box) {
    GameObject* ceiling = TriggerVolume(root, "Ceiling", "Ceiling", box.center, box.size);
    constexpr float kBeamHeight = 0.3f;
    ModelParts::Add(*ceiling, PrimitiveShape::Box,
                    Vector3(0.0f, 0.5f * (box.size.y + kBeamHeight), 0.0f),
                    Vector3(box.size.x, kBeamHeight, box.size.z), Color(0.70f, 0.72f, 0.76f),
                    Platform::Material::Shared("Ceiling Beam"));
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
