/*
 * Queues one texture item in the color times the context's tint, or nothing when that is fully
 * transparent.
 */
#include "platform/ui/RawImage.h"

namespace Platform {

void RawImage::Emit(const UIEmitContext& context) const {
    const Color shown = color * context.tint;
    if (shown.a <= 0.0f)
        return;
    UIDrawItem item = context.Frame(UIDrawKind::Texture);
    item.color = shown;
    item.name = texture;
    context.items.push_back(item);
}

}  // namespace Platform
