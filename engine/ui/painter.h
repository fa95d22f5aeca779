#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/affine.h"

namespace Engine {

/// Where a plane's units lie on the screen or in the world.
struct Plane {
    Vec3 origin{0};
    Vec3 x = Axis::Right;
    Vec3 y = Axis::Up;

    Vec3 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Plane operator*(const Affine& inner) const {
        return {(*this)(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
    }
};

/// Draws flat shapes in a graphic's own units, with the tint that it inherits.
class Painter {
public:
    Painter(DrawList& list, const Plane& plane, Color tint) : list(list), plane(plane), tint(tint) {}

    /// Draws a part of the sprite, given in fractions from its bottom left, over an area.
    void Quad(const Sprite& sprite, const Area& area, const Area& part, Color color, const DrawStyle& style = {}) {
        const Color tinted = color * tint;
        const auto corner = [&](Vec2 point, Vec2 fraction) { return Tinted(sprite, point, fraction, tinted); };
        list.AddQuad(sprite,
                     {corner(area.min, part.min), corner({area.min.x, area.max.y}, {part.min.x, part.max.y}),
                      corner(area.max, part.max), corner({area.max.x, area.min.y}, {part.max.x, part.min.y})},
                     style);
    }

    /// Draws a fan cut from the sprite as it lies over an area; its corners are fractions of both.
    void Fan(const Sprite& sprite, const Area& area, std::span<const Vec2> fractions, Color color) {
        std::vector<DrawVertex> corners;
        for (const Vec2& each : fractions)
            corners.push_back(Corner(sprite, area.min + area.size() * each, each, color));
        list.AddFan(sprite, corners);
    }

    /// Draws, in these units, what a painter with this one's tint drew onto a list of its own at `Plane{}`.
    void Place(const DrawList& flat) { list.AddPlaced(flat, plane.origin, plane.x, plane.y); }

    /// A painter with this one's tint, onto a list of its own in its own units, for drawing once and `Place`-ing
    /// often.
    Painter Flat(DrawList& onto) const { return {onto, {}, tint}; }

    Color inheritedTint() const { return tint; }

    /// The same painter for units that are moved, turned or scaled.
    Painter Within(const Affine& inner) const { return {list, plane * inner, tint}; }

    static constexpr Area Whole{{0, 0}, {1, 1}};

private:
    DrawVertex Corner(const Sprite& sprite, Vec2 point, Vec2 fraction, Color color) const {
        return Tinted(sprite, point, fraction, color * tint);
    }
    DrawVertex Tinted(const Sprite& sprite, Vec2 point, Vec2 fraction, Color tinted) const {
        return {plane(point), sprite.uvMin + (sprite.uvMax - sprite.uvMin) * Vec2{fraction.x, 1 - fraction.y}, tinted};
    }

    DrawList& list;
    Plane plane;
    Color tint;
};

}  // namespace Engine
