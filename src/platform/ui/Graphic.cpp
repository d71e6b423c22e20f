/*
 * Unlinks a graphic from its control on destruction, and builds draw items in window pixels.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/ui/Selectable.h"

namespace Platform {

Graphic::~Graphic() {
    if (tintSource_ != nullptr)
        tintSource_->targetGraphic_ = nullptr;
}

UIDrawItem UIEmitContext::Frame(UIDrawKind kind) const {
    UIDrawItem item;
    item.kind = kind;
    // The rectangle is sized around the mapped centre without rotation; the angle travels
    // separately and turns about that same centre.
    const Vector2 centre = world.Apply(localRect.center());
    const float w = localRect.width * world.scaleX();
    const float h = localRect.height * world.scaleY();
    item.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    item.rotation = world.rotationDegrees();
    item.rotationCenter = centre;
    item.clipped = clipped;
    item.clip = clip;
    return item;
}

}  // namespace Platform
