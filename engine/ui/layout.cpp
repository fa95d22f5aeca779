/*
 * Measures the block that a layout's items fill, aligns it within the padding and gives each item
 * its bottom left corner. `ContentExtent` serves both measuring and `Arrange`, so the two must
 * agree on gaps and columns. Y points up, so rows and columns of items are counted down from the
 * block's top.
 */
#include "engine/ui/layout.h"

#include "engine/ui/rect_tree.h"

namespace Engine {
namespace {

constexpr float FitTolerance = 0.01f;  // units

// There is one gap fewer than items: three of 100 with gaps of 10 take 320. Zero items must not
// yield a negative gap.
float Span(int count, float each, float gap) {
    return count > 0 ? count * each + (count - 1) * gap : 0;
}

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

void Layout::Refresh() {
    RectTree::NoteResized();
}

void Layout::OnWake() {
    rect();
    RectTree::NoteRelinked();
}

void Layout::Put(Rect& item, Vec2 bottomLeft) {
    item.parts->slot = bottomLeft;
}

float Layout::Room(int axis) const {
    return rect().Extent(axis) - padding.total()[axis];
}

Area Layout::Aligned(Vec2 block) const {
    // A block larger than the room makes the difference negative, so it sticks out past the
    // padding instead of shrinking.
    const Vec2 min = Vec2{padding.left, padding.bottom} + (Vec2{Room(0), Room(1)} - block) * AlignPoint(align);
    return {min, min + block};
}

float LineLayout::ContentExtent(Items items, int axis) const {
    // Along the line this starts with the gaps alone, and the loop adds the items; across it, the
    // largest item counts.
    float extent = axis == along ? Span(static_cast<int>(items.size()), 0, spacing) : 0;
    for (const Rect* item : items) {
        const float own = NaturalExtentOf(*item, axis);
        extent = axis == along ? extent + own : std::max(extent, own);
    }
    return extent;
}

std::optional<float> LineLayout::ImposedExtent(int axis) const {
    return stretch && axis != along ? std::optional(Room(axis)) : std::nullopt;
}

void LineLayout::Arrange(Items items) const {
    const float length = ContentExtent(items, along);
    float used = 0;
    for (Rect* item : items) {
        const Vec2 size = item->size();
        Vec2 line = size;
        line[along] = length;
        const Area area = Aligned(line);
        // With the top at 500, 110 used and a height of 100, the item's bottom is at 290.
        Put(*item, along == 0 ? area.min + Vec2{used, 0} : Vec2{area.min.x, area.max.y - used - size.y});
        used += size[along] + spacing;
    }
}

int GridLayout::ColumnsFor(int itemCount) const {
    if (columns > 0) return columns;
    if (rows > 0) return std::max(DivideUp(itemCount, rows), 1);
    // The extra gap makes up for the last cell having none: (320 + 10) / (100 + 10) gives 3. The
    // tolerance keeps rounding from losing a column that just fits.
    return std::max(static_cast<int>((Room(0) + spacing.x + FitTolerance) / std::max(cellSize.x + spacing.x, 1.0f)), 1);
}

float GridLayout::ContentExtent(Items items, int axis) const {
    const int count = static_cast<int>(items.size());
    if (axis == 1) return Span(DivideUp(count, ColumnsFor(count)), cellSize.y, spacing.y);
    // With neither count fixed the width cannot depend on itself, so a fitted grid is one row.
    return Span(columns > 0 || rows > 0 ? std::min(ColumnsFor(count), count) : count, cellSize.x, spacing.x);
}

void GridLayout::Arrange(Items items) const {
    const int count = static_cast<int>(items.size());
    const int across = ColumnsFor(count);
    const Area area = Aligned({Span(std::min(across, count), cellSize.x, spacing.x), ContentExtent(items, 1)});
    for (int i = 0; i < count; ++i) {
        const Vec2 step = Vec2(i % across, i / across) * (cellSize + spacing);
        Put(*items[i], {area.min.x + step.x, area.max.y - step.y - cellSize.y});
    }
}

}  // namespace Engine
