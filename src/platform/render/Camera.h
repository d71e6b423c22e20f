#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace Platform {

class RenderTexture;

// The view the renderer draws from: the object's pose, a vertical field of view
// in degrees and the clip planes, and which layers it draws. The first enabled
// camera that draws into the window is the main one; a camera with a
// `targetTexture` draws into that texture instead (see RenderScene).
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // The layers whose renderers it draws (bit n is layer n); all by default.
    int cullingMask = ~0;
    // Null: the window.
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();
    // The first enabled camera of that world that draws into the window.
    static Camera* MainOf(const World& world);
    // Every enabled camera, of any world, in the order they were enabled.
    static const std::vector<Camera*>& allEnabled();

    // World to the camera's own space: x right, y up, looking along +z.
    Matrix4x4 worldToCameraMatrix() const;
    // A world-to-clip matrix that decides, in place of the view's own, what
    // the renderer leaves out; it stays as set until reset, wherever the
    // camera moves.
    void SetCullingMatrix(const Matrix4x4& matrix) { cullingMatrix_ = matrix; }
    void ResetCullingMatrix() { cullingMatrix_.reset(); }
    const std::optional<Matrix4x4>& cullingMatrix() const { return cullingMatrix_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<Matrix4x4> cullingMatrix_;
};

}  // namespace Platform
