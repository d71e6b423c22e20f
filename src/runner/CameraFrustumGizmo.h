#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Camera;
}

// Switches culling off for the main camera while it is on: the camera culls
// by a box so large that nothing falls outside it. No scene uses it. It lives
// outside the game's namespace, as the scene data names it.
class CameraFrustumGizmo : public Platform::Component {
  public:
    Platform::Camera* camera = nullptr;

    void Awake() override;
    void OnDisable() override;
};
