/*
 * Turns a string into draw items, one for each line that shows. TextLayout::Break fills the line
 * list carried by the context, the lines are counted against the box height, and the block they
 * form is placed by the alignment before each is pushed with its own rectangle.
 */
#include "platform/ui/Text.h"

#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMetrics.h"

namespace Platform {

void Text::Emit(const UIEmitContext& context) const {
    const Color shown = color * context.tint;
    if (text.empty() || shown.a <= 0.0f || fontSize <= 0)
        return;
    const UIDrawItem box = context.Frame(UIDrawKind::Text);
    const float pixelSize = static_cast<float>(fontSize) * context.world.scaleY();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    TextLayout::Break(text, font, pixelSize, context.metrics, wrap, box.rect.width, context.lines);

    const float lineHeight = context.metrics.LineHeight(font, pixelSize);
    const float step = lineHeight * lineSpacing;
    std::size_t count = context.lines.size();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // The last line needs its own height, not a full step: with height 50, line height 20 and
        // step 24 two lines fit (24 + 20 = 44) and a third does not (48 + 20 = 68). The small
        // slack keeps rounding from dropping an exact fit.
        std::size_t fits = 0;
        while (fits < count &&
               static_cast<float>(fits) * step + lineHeight <= box.rect.height + 1e-3f)
            ++fits;
        count = fits;
    }
    if (count == 0)
        return;
    // With overflow the block may be taller than the box; the spare height is then negative and
    // middle alignment lets it stick out equally above and below.
    const float blockHeight = static_cast<float>(count - 1) * step + lineHeight;
    const float top =
        box.rect.yMax() - (box.rect.height - blockHeight) * VerticalFraction(alignment);
    const float across = HorizontalFraction(alignment);

    UIDrawItem item = box;
    item.color = shown;
    item.font = font;
    item.fontSize = pixelSize;
    item.alignment = alignment;
    item.wrap = wrap;
    const std::string_view all = text;
    for (std::size_t i = 0; i < count; ++i) {
        const TextLine& line = context.lines[i];
        const float lineTop = top - static_cast<float>(i) * step;
        item.rect = {box.rect.x + (box.rect.width - line.width) * across, lineTop - lineHeight,
                     line.width, lineHeight};
        item.text = all.substr(line.begin, line.end - line.begin);
        context.items.push_back(item);
    }
}

}  // namespace Platform
