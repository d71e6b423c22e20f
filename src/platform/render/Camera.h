#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Platform {

// The view the renderer draws from: the object's pose, a vertical field of view
// in degrees and the clip planes. The first enabled camera is the main one.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    static Camera* main();
    // The first enabled camera of that world.
    static Camera* MainOf(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
