#pragma once

#include "engine/math/math.h"

namespace Engine {

/// A box along the axes. A default one is empty.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }

    /// The box around this one once that matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 middle = matrix * Vec4(center(), 1);
        const Vec3 half = size() * 0.5f;
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {middle - reach, middle + reach};
    }
};

}  // namespace Engine
