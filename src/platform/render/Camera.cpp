/*
 * Keeps one process-wide list of enabled cameras, which OnEnable appends to and OnDisable erases
 * from, so enabling order decides which window camera comes first. The view matrix is worked out
 * afresh from the object's pose at each call.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Platform {

namespace {
std::vector<Camera*>& enabledCameras() {
    // Built on the first call, so it exists before the first camera is added to it.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : enabledCameras()) {
        if (camera->targetTexture == nullptr)
            return camera;
    }
    return nullptr;
}

Camera* Camera::MainOf(const World& world) {
    for (Camera* camera : enabledCameras()) {
        if (camera->targetTexture == nullptr && camera->gameObject()->world() == &world)
            return camera;
    }
    return nullptr;
}

// The reference is to the live list: enabling or disabling a camera while looping over it
// invalidates the iterators.
const std::vector<Camera*>& Camera::allEnabled() {
    return enabledCameras();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Scale is given as one, so the object's own scale cannot stretch the view.
    const Transform& eye = *transform();
    return Matrix4x4::TRS(eye.position(), eye.rotation(), Vector3::one).InverseAffine();
}

void Camera::OnEnable() {
    enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = enabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace Platform
