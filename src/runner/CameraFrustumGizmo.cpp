#include "runner/CameraFrustumGizmo.h"

#include "platform/math/Matrix4x4.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kReach = 99999.0f;

}  // namespace

// A box twice kReach wide and high, from kReach / 2 behind the camera to kReach / 2
// ahead of it (the camera looks along its own +z, so the box's near face
// moves back by half its depth), taken as the camera stands now.
void CameraFrustumGizmo::Awake() {
    camera = Platform::Camera::main();
    if (camera == nullptr)
        return;
    using Platform::Matrix4x4;
    camera->SetCullingMatrix(Matrix4x4::Ortho(-kReach, kReach, -kReach, kReach, 0.001f, kReach) *
                             Matrix4x4::Translate({0.0f, 0.0f, kReach / 2.0f}) *
                             camera->worldToCameraMatrix());
}

void CameraFrustumGizmo::OnDisable() {
    if (camera != nullptr)
        camera->ResetCullingMatrix();
}
