#pragma once
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiAlign.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiInsets.h"

namespace engine {

// Lays out the active children of its object in a grid of equal cells, in child order, row
// by row from the start corner. Children made under it (entries of a list) take their
// place without any call; a child's own anchors, position and size are not used, only its
// pivot and scale. The block of cells sits inside the padded rect by the child alignment.
// A column count of 0 or less fits as many columns as the width holds (at least one).
// Sizes are in the object's units, scaled like any offset (see UiRect).
class UiGridLayout : public Cloneable<UiGridLayout, Component> {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
    const UiInsets& Padding() const { return padding_; }
    void SetPadding(const UiInsets& padding) { padding_ = padding; }
    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int count) { columnCount_ = count; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    UiAlign ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(UiAlign align) { childAlignment_ = align; }

    // The columns used for that many children in a rect of that width (own units).
    int ColumnsFor(int childCount, float width) const;
    // The frame of the child at an index among `childCount` active children, inside the
    // grid object's frame, before the child's own scale.
    UiFrame PlaceChild(int index, int childCount, const UiFrame& grid) const;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    UiInsets padding_;
    int columnCount_ = 0;
    Corner startCorner_ = Corner::TopLeft;
    UiAlign childAlignment_ = UiAlign::TopLeft;
};

} // namespace engine
