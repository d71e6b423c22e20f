/*
 * Builds a finish line under a track segment: a gate of plain boxes, two sets of confetti bursts,
 * and the components that use them. All places are relative to the line's own object, so moving
 * that one object moves everything. The gate and the bursts take their positions from the same
 * half width and height, which keeps the confetti on the posts when the gate is resized.
 */
#include "scenes/FinishLineTemplate.h"

#include <initializer_list>

#include "platform/animation/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "scenes/ModelParts.h"
#include "track/FinishLine.h"
#include "track/ParticleGroupSelector.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

// Wider than the floor and above the top of a super jump's runner.
constexpr float kHalfWidth = 4.8f;
constexpr float kHeight = 6.0f;

// A box is placed by its centre, so posts at half the height stand with their feet at y = 0.
void BuildGate(GameObject& gate) {
    const auto material = Platform::Material::Shared("Finish Line");
    const Color post(0.92f, 0.92f, 0.95f);
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        ModelParts::Add(gate, PrimitiveShape::Box, Vector3(x, kHeight * 0.5f, 0.0f),
                        Vector3(0.3f, kHeight, 0.3f), post, material);
    }
    // The banner's squares alternate black and white.
    constexpr int kSquares = 12;
    // 2 * 4.8 / 12 gives squares 0.8 wide, which matches the banner's fixed height of 0.8. Another
    // count or width would make them oblong.
    const float square = 2.0f * kHalfWidth / kSquares;
    for (int i = 0; i < kSquares; ++i) {
        // The half step moves from a square's edge to its centre: the first lies at -4.4 and the
        // last at 4.4, so the banner ends at the posts' centres. Its top edge is level with
        // kHeight.
        const float x = -kHalfWidth + square * (static_cast<float>(i) + 0.5f);
        ModelParts::Add(gate, PrimitiveShape::Box, Vector3(x, kHeight - 0.4f, 0.0f),
                        Vector3(square, 0.8f, 0.1f), i % 2 == 0 ? Color::black : Color::white,
                        material);
    }
}

// Makes one looping burst for each x, at the top of the gate. They share a parent, which is
// returned so that a set can be handled as one object.
GameObject* AddConfetti(GameObject& line, const char* name, std::initializer_list<float> xs) {
    GameObject* group = line.CreateChild(name);
    for (const float x : xs) {
        GameObject* burst = group->CreateChild("Burst");
        burst->transform()->SetLocalPosition(Vector3(x, kHeight, 0.0f));
        auto* system = burst->AddComponent<Platform::ParticleSystem>();
        system->loop = true;
    }
    return group;
}

}  // namespace

// `at` is in the segment's own space.
void AddFinishLine(GameObject& segment, Vector3 at) {
    GameObject* line = segment.CreateChild("Finish Line");
    line->transform()->SetLocalPosition(at);
    GameObject* gate = line->CreateChild("Gate");
    BuildGate(*gate);
    // Phones burst from both posts; a TV, with less to spare, from the middle.
    GameObject* phone = AddConfetti(*line, "Confetti Phone", {-kHalfWidth, kHalfWidth});
    GameObject* tv = AddConfetti(*line, "Confetti TV", {0.0f});
    // The selector receives both groups, which are always built, whatever the device.
    auto* selector = line->AddComponent<ParticleGroupSelector>();
    selector->particleGroupAndroid.push_back(phone);
    selector->particleGroupTV.push_back(tv);
    // FinishLine gets the gate's object alone, apart from the confetti beside it.
    line->AddComponent<FinishLine>()->gate = gate;
}

}  // namespace Vellicor::Scenes
