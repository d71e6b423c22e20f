/*
 * Turns an inset from the group's edge into a child's anchors, offset and size, and reads a size
 * back from those same fields.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Platform {

void LayoutGroup::Place(RectTransform& child, int axis, float inset, float size) {
    // Left edge for x, top edge for y.
    child.anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    child.anchorMax[axis] = child.anchorMin[axis];
    child.sizeDelta[axis] = size;
    // y runs up, so a top inset of 10 with height 40 and pivot 0.5 gives -10 - 20 = -30.
    child.anchoredPosition[axis] =
        axis == 0 ? inset + size * child.pivot.x : -inset - size * (1.0f - child.pivot.y);
}

Vector2 LayoutGroup::SizeOf(const RectTransform& child, const Rect& group) {
    return {group.width * (child.anchorMax.x - child.anchorMin.x) + child.sizeDelta.x,
            group.height * (child.anchorMax.y - child.anchorMin.y) + child.sizeDelta.y};
}

}  // namespace Platform
