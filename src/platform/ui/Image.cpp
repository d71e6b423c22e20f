/*
 * Draws an image as one item: a sprite, or a rounded rectangle when no sprite is named.
 */
#include "platform/ui/Image.h"

namespace Platform {

void Image::SetFillAmount(float amount) {
    // NaN fails the first comparison and becomes 0.
    fillAmount_ = amount >= 0.0f ? (amount <= 1.0f ? amount : 1.0f) : 0.0f;
}

void Image::Emit(const UIEmitContext& context) const {
    const Color shown = color * context.tint;
    if (shown.a <= 0.0f)
        return;  // still a raycast target, but nothing to draw
    UIDrawItem item = context.Frame(sprite.empty() ? UIDrawKind::RoundedRect : UIDrawKind::Sprite);
    item.color = shown;
    item.name = sprite;
    item.cornerRadius = cornerRadius * context.world.scaleY();
    // Types other than Filled ignore the stored amount.
    item.fillAmount = type == Type::Filled ? fillAmount_ : 1.0f;
    context.items.push_back(item);
}

}  // namespace Platform
