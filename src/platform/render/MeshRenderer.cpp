/*
 * Joins a renderer to its world's RenderScene while enabled, and works out the world box of what
 * it draws from the shape or model, size, center and transform.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/RenderScene.h"

namespace Platform {

// OnDisable has normally taken the renderer out; this covers one freed without
// its hooks. The world frees its modules after its objects.
MeshRenderer::~MeshRenderer() {
    if (scene_ != nullptr)
        scene_->Unregister(*this);
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    // Null falls back to the shared default, so material_ is never set to null here.
    if (material == nullptr)
        material = Material::Shared("Default");
    material_ = std::move(material);
}

Bounds MeshRenderer::bounds() const {
    const Transform* t = transform();
    Vector3 localCenter = center;
    Vector3 half = size * 0.5f;
    if (!model.empty()) {
        // A model that cannot be found keeps the one-unit primitive's box.
        if (const auto found = ModelLibrary::Find(model)) {
            localCenter = center + Vector3::Scale(found->bounds.center, size);
            half = Vector3::Scale(found->bounds.extents, size);
        }
    }
    // Starts from a point inside the shape, because a default box could pull in the world origin.
    // The bits of i pick the signs: 5 gives +x, -y, +z.
    Bounds out(t->TransformPoint(localCenter), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                             (i & 4) ? half.z : -half.z};
        out.Encapsulate(t->TransformPoint(localCenter + corner));
    }
    return out;
}

void MeshRenderer::OnEnable() {
    RenderScene::Of(*gameObject()->world()).Register(*this);
}

void MeshRenderer::OnDisable() {
    if (scene_ != nullptr)
        scene_->Unregister(*this);
}

}  // namespace Platform
