/*
 * Keeps the scene's render settings in step with the track's published plan. Awake sets the
 * starting look at once; after that, LateUpdate picks the environment to show and, when it
 * changes, starts a timed blend. The blend runs from a saved copy of the settings to the new look,
 * and the result is written straight into the render scene. Awake has to run first, since it finds
 * the scene that LateUpdate writes to.
 */
#include "scenes/EnvironmentLookFollower.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderScene.h"
#include "scenes/EnvironmentLook.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/LevelMap.h"
#include "track/SegmentMap.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::RenderSettings;
using Platform::Vector3;

// The opening stage and the tutorial share the calm office look.
Environment LookOf(Environment environment) {
    // Folding these into General before the comparison with `shown_` means that passing between
    // them starts no blend.
    return environment == Environment::Tutorial || environment == Environment::Unset
               ? Environment::General
               : environment;
}

// Every field is blended by hand. One added to RenderSettings must be added here too, or it holds
// its default value until the blend ends.
RenderSettings Blend(const RenderSettings& a, const RenderSettings& b, float t) {
    RenderSettings s;
    s.lightDirection = Vector3::Lerp(a.lightDirection, b.lightDirection, t);
    s.lightColor = Color::Lerp(a.lightColor, b.lightColor, t);
    s.ambientSky = Color::Lerp(a.ambientSky, b.ambientSky, t);
    s.ambientGround = Color::Lerp(a.ambientGround, b.ambientGround, t);
    s.fogColor = Color::Lerp(a.fogColor, b.fogColor, t);
    s.fogStart = a.fogStart + (b.fogStart - a.fogStart) * t;
    s.fogEnd = a.fogEnd + (b.fogEnd - a.fogEnd) * t;
    s.skyHorizon = Color::Lerp(a.skyHorizon, b.skyHorizon, t);
    s.skyTop = Color::Lerp(a.skyTop, b.skyTop, t);
    return s;
}

}  // namespace

void EnvironmentLookFollower::Awake() {
    scene_ = &Platform::RenderScene::Of(*gameObject()->world());
    to_ = EnvironmentLook(shown_);
    scene_->settings = to_;
}

void EnvironmentLookFollower::LateUpdate() {
    RenderSettings& settings = scene_->settings;
    const ChunkSpawnManager_V4* track = ChunkSpawnManager_V4::instance;
    // Any link in this chain may be absent. Each null is passed on, so `plan` ends up null and the
    // current target stays.
    const ChunkSpawnProgressTracker* tracker = track != nullptr ? track->progressTracker : nullptr;
    const SegmentMap* plan = tracker != nullptr ? tracker->segmentMap.get() : nullptr;
    if (plan != nullptr) {
        const bool stairway =
            plan->zone == Zone::AscendingTransition || plan->zone == Zone::DescendingTransition;
        // On a stairway without a level map, the plan's own environment is used.
        const Environment next =
            LookOf(stairway && tracker->levelMap != nullptr ? tracker->levelMap->environment
                                                            : plan->environment);
        if (next != shown_) {
            shown_ = next;
            // Copies what is on screen now, which may itself be half blended, so a change in the
            // middle of a blend goes on from there without a jump.
            from_ = settings;
            to_ = EnvironmentLook(next);
            blend_ = 0.0f;
        }
    }
    // Once the blend is done the settings are no longer written.
    if (blend_ >= 1.0f)
        return;
    // A frame of 0.15 seconds adds 0.15 / 0.75 = 0.2. The min stops a long frame from carrying the
    // blend past the target.
    blend_ = std::min(1.0f, blend_ + Platform::Time::deltaTime() / kBlendSeconds);
    // The last step copies `to_` whole, so no rounding from the blend is left in the final look.
    settings = blend_ >= 1.0f ? to_ : Blend(from_, to_, blend_);
}

}  // namespace Vellicor::Scenes
