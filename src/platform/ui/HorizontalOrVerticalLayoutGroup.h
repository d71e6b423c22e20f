#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// A single row (horizontal) or column (vertical) of children, `spacing` apart.
// A child keeps its own size, except that with childControlWidth (or Height)
// it takes the full room across the row or column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

  private:
    void Arrange(const Rect& group, std::span<RectTransform* const> children) override;
    int axis_;
};

}  // namespace Platform
