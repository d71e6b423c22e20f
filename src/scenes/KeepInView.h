#pragma once

#include "platform/core/Component.h"

namespace Vellicor::Scenes {

/*
 * Makes its object the one the renderer keeps in the camera's view (see
 * RenderScene::Sight): while it is on, whatever comes between the camera and
 * the runner's chest (the boss behind it in a chase, a ceiling's frame under a
 * camera at the top of a jump) or fills the camera's view is drawn
 * see-through. The game's logic never reads it.
 */
class KeepInView : public Platform::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vellicor::Scenes
