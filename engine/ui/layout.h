#pragma once

#include <optional>

#include "engine/ui/rect.h"
#include "engine/ui/text_style.h"

namespace Engine {

/// Places the active children of its rectangle, in their order. With `Rect::SetFit` it also sizes that rectangle.
/// Set its fields as it is built, or call `Refresh` after a change.
class Layout : public Widget {
public:
    Margins padding;
    Align align;  // where the items go when there is room to spare

    void Refresh();

protected:
    Layout(Margins padding, Align align) : padding(padding), align(align) {}

    using Items = std::span<Rect* const>;

    static float NaturalExtentOf(const Rect& item, int axis) { return item.NaturalExtent(axis); }
    static void Put(Rect& item, Vec2 bottomLeft);

    /// The size of its rectangle within the padding.
    float Room(int axis) const;

    /// The area that a block of that size takes when aligned within the padding.
    Area Aligned(Vec2 block) const;

private:
    friend class Rect;

    /// Without the padding.
    virtual float ContentExtent(Items items, int axis) const = 0;

    /// The size that it gives every item along an axis, if it does.
    virtual std::optional<float> ImposedExtent(int axis) const = 0;
    virtual void Arrange(Items items) const = 0;

    void OnWake() override;
};

/// Items of their own sizes, one after another.
class LineLayout : public Layout {
public:
    float spacing;
    bool stretch = false;  // items take the whole breadth of the line

protected:
    LineLayout(int along, float spacing, Margins padding, Align align)
        : Layout(padding, align), spacing(spacing), along(along) {}

private:
    float ContentExtent(Items items, int axis) const override;
    std::optional<float> ImposedExtent(int axis) const override;
    void Arrange(Items items) const override;

    const int along;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(float spacing = 0, Margins padding = {}, Align align = Align::Center)
        : LineLayout(0, spacing, padding, align) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0, Margins padding = {}, Align align = Align::Top)
        : LineLayout(1, spacing, padding, align) {}
};

/// Cells of one size, row by row.
class GridLayout final : public Layout {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, Margins padding = {}, Align align = Align::Top)
        : Layout(padding, align), cellSize(cellSize), spacing(spacing) {}

    Vec2 cellSize;
    Vec2 spacing;
    int columns = 0;  // 0: as many as `rows` calls for, or else as many as fit
    int rows = 0;     // for a grid that grows sideways

private:
    float ContentExtent(Items items, int axis) const override;
    std::optional<float> ImposedExtent(int axis) const override { return cellSize[axis]; }
    void Arrange(Items items) const override;
    int ColumnsFor(int itemCount) const;
};

}  // namespace Engine
