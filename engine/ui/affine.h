#pragma once

#include "engine/ui/place.h"

namespace Engine {

/// A move, turn and scale in the plane.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// Of one that has collapsed, everything maps to the origin.
    Affine Inverse() const {
        const float k = Determinant() == 0 ? 0 : 1 / Determinant();
        Affine inverse{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The bounds of what becomes of an area.
    Area Bounds(const Area& area) const {
        const Vec2 middle = (*this)(area.center());
        const Vec2 reach = (glm::abs(x * area.size().x) + glm::abs(y * area.size().y)) * 0.5f;
        return {middle - reach, middle + reach};
    }
};

}  // namespace Engine
