/*
 * Turns a child's index into a cell's frame. The grid's rect is first divided by its scale, so
 * that padding, cells and spacing are all reckoned in the grid's own units, and the finished cell
 * is multiplied back into canvas pixels.
 */
#include "engine/ui/UiGridLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A grid scaled to 0 gets a size of 0 here instead of a division by zero.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }
} // namespace

int UiGridLayout::ColumnsFor(int childCount, float width) const {
    int columns = columnCount_;
    if (columns <= 0) {
        float pitch = cellSize_.x + spacing_.x;
        // Columns have one gap fewer than cells, hence the extra spacing: width 320, cells 100 and
        // spacing 10 give 330 / 110 = 3.
        columns = pitch > 0 ? static_cast<int>(std::floor((width + spacing_.x) / pitch)) : 1;
    }
    // No more columns than children, so a part-filled row is aligned by its real width; at least
    // 1, since PlaceChild divides by it.
    return std::max(1, std::min(columns, childCount));
}

UiFrame UiGridLayout::PlaceChild(int index, int childCount, const UiFrame& grid) const {
    const Vec2 scale = grid.scale;
    const Vec2 ownSize{SafeDivide(grid.rect.width, scale.x), SafeDivide(grid.rect.height, scale.y)};
    const float innerWidth = ownSize.x - padding_.left - padding_.right;
    const float innerHeight = ownSize.y - padding_.top - padding_.bottom;
    const int columns = ColumnsFor(childCount, innerWidth);
    // Rounded up: 7 children in 3 columns take 3 rows.
    const int rows = (childCount + columns - 1) / columns;
    const Vec2 block{columns * cellSize_.x + (columns - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
    const Vec2 align = AlignmentFraction(childAlignment_);

    int column = index % columns, row = index / columns;
    if (startCorner_ == Corner::TopRight || startCorner_ == Corner::BottomRight) column = columns - 1 - column;
    if (startCorner_ == Corner::BottomLeft || startCorner_ == Corner::BottomRight) row = rows - 1 - row;
    const Vec2 offset{padding_.left + (innerWidth - block.x) * align.x + column * (cellSize_.x + spacing_.x),
                      padding_.top + (innerHeight - block.y) * align.y + row * (cellSize_.y + spacing_.y)};
    return {{grid.rect.x + offset.x * scale.x, grid.rect.y + offset.y * scale.y, cellSize_.x * scale.x,
             cellSize_.y * scale.y},
            scale};
}

} // namespace engine
