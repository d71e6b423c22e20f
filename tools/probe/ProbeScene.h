#pragma once

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Probe {

/*
 * A stretch of office track for looking at the renderer without the game:
 * floor segments of carpet tiles (three lanes 2.5 apart, a collider on top at
 * y = 0) with panelled walls, desks and coin lines; the runner as a capsule in
 * its colour at the origin, casting a blob shadow; a low warning-coloured
 * barrier just in front of it in the middle lane, drawn with the see-through
 * obstacle material, between the camera and the runner; and the camera behind
 * the runner in its running pose. The world curve is set to the game's values.
 */
struct ProbeScene {
    static constexpr float kLaneDistance = 2.5f;
    static constexpr float kSegmentLength = 10.0f;
    static constexpr float kCurve = 0.005f;
    // Renderers in one segment of track.
    static constexpr int kPerSegment = 10;

    Platform::GameObject* runner = nullptr;
    Platform::MeshRenderer* runnerRenderer = nullptr;
    Platform::GameObject* barrier = nullptr;
    Platform::MeshRenderer* barrierRenderer = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::MaterialPtr opaque;      // "_Material"
    Platform::MaterialPtr seeThrough;  // "_Material Transparent"
    int renderers = 0;
};

// The runner's colour (its shirt) and the barrier's.
inline constexpr Platform::Color kRunnerColor{0.93f, 0.16f, 0.62f};
inline constexpr Platform::Color kBarrierColor{1.0f, 0.78f, 0.05f};

// Builds the scene into the current world with about `renderers` renderers
// (at least one segment's worth), the track running from z = -20 onward.
ProbeScene BuildProbeScene(int renderers);

}  // namespace Probe
