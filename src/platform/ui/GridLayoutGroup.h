#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// Cells of one size in rows from the top left, left to right: as many columns
// as fit (Flexible), or a fixed number of columns or rows.
class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

  private:
    void Arrange(const Rect& group, std::span<RectTransform* const> children) override;
};

}  // namespace Platform
