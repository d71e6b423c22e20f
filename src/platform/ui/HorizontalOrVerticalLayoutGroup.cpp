/*
 * Lays children out in a line along one axis: it adds up their sizes and gaps, aligns the whole
 * run in the padded room, then places each child in order, aligning it across the line by itself.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace Platform {

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& group,
                                              std::span<RectTransform* const> children) {
    if (children.empty())
        return;
    const int main = axis_;
    const int cross = 1 - axis_;
    const Vector2 room(group.width - padding.left - padding.right,
                       group.height - padding.top - padding.bottom);
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;

    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children)
        total += SizeOf(*child, group)[main];
    const float alongFraction =
        main == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const float acrossFraction =
        cross == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const float startPad = main == 0 ? padding.left : padding.top;
    const float crossPad = cross == 0 ? padding.left : padding.top;

    // With room 300 and two children of 100 spaced 20 apart, the total is 220, so a fraction of
    // 0.5 starts the run 40 past the padding. A total above the room makes this offset negative or
    // zero.
    float at = startPad + (room[main] - total) * alongFraction;
    for (RectTransform* child : children) {
        const Vector2 size = SizeOf(*child, group);
        const float acrossSize = controlCross ? room[cross] : size[cross];
        Place(*child, main, at, size[main]);
        Place(*child, cross, crossPad + (room[cross] - acrossSize) * acrossFraction, acrossSize);
        at += size[main] + spacing;
    }
}

}  // namespace Platform
