#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {

class RenderScene;

/*
 * Draws one shape on its object: a primitive, or a composite model authored in
 * assets/Models/ (named by `model`, which then wins over `shape`). The shape is
 * placed at `center` and stretched by `size` in the object's own space: a
 * primitive is one unit across before the stretch, a model keeps its authored
 * size at (1, 1, 1). So one object can carry a part of a model without a child
 * object of its own.
 *
 * `color` is the shape's own colour (a model's vertex colour): it is multiplied
 * by the material's colour, so renderers that share one material can still look
 * different. The material is shared; `SetMaterial` gives the renderer another
 * one, which is how the pool and the camera swap an obstacle's opaque material
 * for its see-through twin and back.
 *
 * A renderer draws while it is active and enabled; headless runs draw nothing
 * but keep every record, so tests can read what would be drawn.
 */
class MeshRenderer : public Component {
  public:
    ~MeshRenderer() override;

    PrimitiveShape shape = PrimitiveShape::Box;
    std::string model;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Color color = Color::white;
    bool castShadow = false;  // a soft blob under the object
    // The body this renderer is a part of (a posed model's object), or null:
    // when a part of a body comes in the camera's way, the renderer draws the
    // whole body see-through (RenderScene::Sight).
    const Transform* body = nullptr;

    const MaterialPtr& sharedMaterial() const { return material_; }
    const MaterialPtr& material() const { return material_; }
    void SetSharedMaterial(MaterialPtr material) { SetMaterial(std::move(material)); }
    void SetMaterial(MaterialPtr material);

    // The world-aligned box around the drawn shape (a model's authored parts).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderScene;
    MaterialPtr material_ = Material::Shared("Default");
    RenderScene* scene_ = nullptr;  // while joined
    std::uint32_t slot_ = 0;        // place in the scene's list
};

}  // namespace Platform
