/*
 * Places equal cells in rows: it settles the number of columns, aligns the block of cells as a
 * whole inside the padding, then sets each child by its index. A short last row therefore starts
 * at the same left edge as the others.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Platform {

void GridLayoutGroup::Arrange(const Rect& group, std::span<RectTransform* const> children) {
    if (children.empty())
        return;
    const int n = static_cast<int>(children.size());
    const float roomX = group.width - padding.left - padding.right;
    const float roomY = group.height - padding.top - padding.bottom;
    const int count = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::Flexible:
            // The extra spacing makes up for the gap the last column lacks: room 320 with cells of
            // 100 and spacing 10 gives 330 / 110 = 3 columns. The small term keeps float rounding
            // from losing a column that fits exactly.
            columns = std::max(1, static_cast<int>(std::floor(
                                      (roomX + spacing.x) / (cellSize.x + spacing.x) + 1e-3f)));
            break;
        case Constraint::FixedColumnCount:
            columns = count;
            break;
        case Constraint::FixedRowCount:
            // Rounds up, so 7 children in 3 rows get 3 columns.
            columns = (n + count - 1) / count;
            break;
    }
    const int usedColumns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const float blockX = static_cast<float>(usedColumns) * cellSize.x +
                         static_cast<float>(usedColumns - 1) * spacing.x;
    const float blockY =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float startX = padding.left + (roomX - blockX) * HorizontalFraction(childAlignment);
    const float startY = padding.top + (roomY - blockY) * VerticalFraction(childAlignment);
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        Place(child, 0, startX + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        Place(child, 1, startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace Platform
