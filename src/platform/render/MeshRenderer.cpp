#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace Platform {

void MeshRenderer::SetMaterial(MaterialPtr material) {
    if (material == nullptr)
        material = Material::Shared("Default");
    material_ = std::move(material);
}

Bounds MeshRenderer::bounds() const {
    const Transform* t = transform();
    const Vector3 half = size * 0.5f;
    Bounds out(t->TransformPoint(center), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                             (i & 4) ? half.z : -half.z};
        out.Encapsulate(t->TransformPoint(center + corner));
    }
    return out;
}

// The renderer's scene registration comes with the renderer module.
void MeshRenderer::OnEnable() {}
void MeshRenderer::OnDisable() {}

}  // namespace Platform
