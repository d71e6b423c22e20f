#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

namespace Platform {

namespace {
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    auto& cameras = enabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = enabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace Platform
