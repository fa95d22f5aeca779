#pragma once

#include <optional>
#include <span>

#include "engine/math/bounds.h"

/// The inside of physics. Nothing here is for game code.
namespace Engine::Collide {

/// Gaps are measured in doubles: a millimetre must still count on a floor that is a kilometre long.
using Precise = glm::dvec3;

/// The hull of some points, grown by a radius. That one form is a point, a sphere, a capsule, a triangle or a box.
struct Convex {
    std::span<const Vec3> points;
    float radius = 0;
    std::span<const Vec3> faceNormals;  // the ways out for something that is deep inside
    Precise offset;                     // added to every point

    Bounds bounds() const;

    /// How far it extends along a unit direction.
    double Reach(Precise direction) const;
};

struct Gap {
    double distance = 0;  // negative: the depth of the overlap
    Vec3 normal;          // from the second shape towards the first
    Vec3 point;           // on the second shape
    bool deep = false;    // the hulls themselves overlap, so the depth and the point are estimates
};

Gap GapBetween(const Convex& a, const Convex& b);

/// Whether `GapBetween` would find them touching or overlapping, without the cost of measuring how deep.
bool Overlap(const Convex& a, const Convex& b);

struct Impact {
    double fraction = 0;  // of the motion
    Gap gap;
};

/// The first touch as `a` moves. Shapes that already touch or overlap give fraction 0, unless they are parting.
std::optional<Impact> Sweep(Convex a, Vec3 motion, const Convex& b);

inline Bounds Grown(const Bounds& bounds, float by) {
    return {bounds.min - by, bounds.max + by};
}

inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
    return {glm::min(bounds.min, bounds.min + motion), glm::max(bounds.max, bounds.max + motion)};
}

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

}  // namespace Engine::Collide
