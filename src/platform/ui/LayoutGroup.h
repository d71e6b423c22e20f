#pragma once

#include <span>

#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIGeometry.h"

namespace Platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/*
 * Places the object's active children, in sibling order, inside its rectangle
 * less the padding; the block of children sits by `childAlignment` where it is
 * smaller than the room. The layout does this once a frame before it lays out
 * the children, and the children's rectangles then hold what it wrote: anchors
 * at the top left corner, the position and the size.
 */
class LayoutGroup : public UIBehaviour {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

  protected:
    LayoutGroup() = default;
    // Sets a child's placement along one axis, as an inset from the group's
    // left (axis 0) or top (axis 1) edge, with a size.
    static void Place(RectTransform& child, int axis, float inset, float size);
    // A child's current size inside the group's rectangle.
    static Vector2 SizeOf(const RectTransform& child, const Rect& group);

  private:
    friend class UIModule;
    virtual void Arrange(const Rect& group, std::span<RectTransform* const> children) = 0;
};

}  // namespace Platform
