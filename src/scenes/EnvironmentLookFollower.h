#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderSettings.h"
#include "track/Environment.h"

namespace Platform {
class RenderScene;
}

namespace Vellicor {

namespace Scenes {

/*
 * Gives the world's light, fog and sky the look of the floor the runner is on.
 *
 * Each frame (LateUpdate, before the frame is drawn) it reads the segment plan
 * that the track's progress tracker has published for the runner. The plan
 * names the environment to look like: its own chunk's, except on a stairway,
 * which already wears the floor it leads to (its level's). When that
 * environment differs from the one shown, the look blends from what is shown
 * to the new one over kBlendSeconds. Without a published plan (the menu, a
 * reset track) the look stays as it is. A frame
 * that changes nothing reads a few fields.
 */
class EnvironmentLookFollower : public Platform::Component {
  public:
    static constexpr float kBlendSeconds = 0.75f;

    void Awake() override;
    void LateUpdate() override;

    Environment shown() const { return shown_; }

  private:
    Platform::RenderScene* scene_ = nullptr;
    Environment shown_ = Environment::General;
    Platform::RenderSettings from_;
    Platform::RenderSettings to_;
    float blend_ = 1.0f;  // 1: the look is `to_`
};

}  // namespace Scenes
}  // namespace Vellicor
