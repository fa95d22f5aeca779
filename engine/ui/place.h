#pragma once

#include "engine/math/math.h"

// The interface is measured in units of a 1920x1080 screen, X right and Y up.
namespace Engine {

/// An upright rectangle.
struct Area {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Area& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    Area Intersection(const Area& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

    /// The part of it that lies between two fractions of its size.
    Area Part(const Area& fractions) const { return {min + size() * fractions.min, min + size() * fractions.max}; }
    bool operator==(const Area&) const = default;
};

/// Distances inwards from the four edges: `20`, `{20, 10}` (sides, top and bottom) or `{left, top, right, bottom}`.
struct Margins {
    float left, top, right, bottom;

    constexpr Margins(float all = 0) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 total() const { return {left + right, top + bottom}; }
};

/// Where a rectangle lies in its parent. Anchors are fractions of the parent, the pivot a fraction of the rectangle.
///
/// The named places measure inwards from their edge to the rectangle's near edge: `TopRight({30, 20}, size)` leaves
/// 30 units free on the right and 20 above. Along an axis on which they are centred, positive is right or up. All of
/// them scale and turn about the middle unless `WithPivot` says otherwise.
struct Place {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position{0};   // of the pivot, from the same fraction of the way between the anchors
    Vec2 extraSize{0};  // on top of the distance between the anchors
    bool wholeScreen = false;

    static Place Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
    static Place Center(Vec2 size) { return Center({0, 0}, size); }
    static Place TopLeft(Vec2 inset, Vec2 size) { return At({0, 1}, {inset.x, -inset.y}, size); }
    static Place Top(Vec2 inset, Vec2 size) { return At({0.5f, 1}, {inset.x, -inset.y}, size); }
    static Place TopRight(Vec2 inset, Vec2 size) { return At({1, 1}, -inset, size); }
    static Place Left(Vec2 inset, Vec2 size) { return At({0, 0.5f}, inset, size); }
    static Place Right(Vec2 inset, Vec2 size) { return At({1, 0.5f}, {-inset.x, inset.y}, size); }
    static Place BottomLeft(Vec2 inset, Vec2 size) { return At({0, 0}, inset, size); }
    static Place Bottom(Vec2 inset, Vec2 size) { return At({0.5f, 0}, inset, size); }
    static Place BottomRight(Vec2 inset, Vec2 size) { return At({1, 0}, {-inset.x, inset.y}, size); }

    /// For an item of a layout, which decides where it goes.
    static Place Sized(Vec2 size) { return Center(size); }

    static Place Fill(Margins margins = {}) { return Between({0, 0}, {1, 1}, margins); }

    /// A share of the parent: `Between({0.5f, 0}, {1, 1})` is its right half.
    static Place Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {});

    /// Strips along one edge, as long as the parent less the margins.
    static Place TopStrip(float height, Margins margins = {});
    static Place BottomStrip(float height, Margins margins = {});
    static Place LeftStrip(float width, Margins margins = {});
    static Place RightStrip(float width, Margins margins = {});

    /// For backdrops, in a parent that fills its canvas: out over the safe area to the very edges of the screen.
    static Place WholeScreen() { return {.wholeScreen = true}; }

    /// The rectangle's own point `anchor` lies `offset` from the parent's.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size);

    /// The same rectangle, scaling, turning and growing about another point.
    Place WithPivot(Vec2 newPivot) const;
};

}  // namespace Engine
