#include "engine/physics/collide/convex.h"

#include <array>

namespace Engine::Collide {
namespace {

constexpr double Touching = 1e-6;  // metres
constexpr int MostIterations = 32;

Precise Farthest(const Convex& shape, Precise direction) {
    const Vec3* best = nullptr;
    double reach = 0;
    for (const Vec3& point : shape.points) {
        const double along = glm::dot(Precise(point), direction);
        if (!best || along > reach) best = &point, reach = along;
    }
    return Precise(*best) + shape.offset;
}

/// A corner of the shapes' Minkowski difference, with the point of the second shape that it came from.
struct Corner {
    Precise at;
    Precise source;
};

/// The fewest corners that span the point nearest to the origin.
struct Simplex {
    std::array<Corner, 4> corners;
    int count = 0;
    Corner nearest;

    double distanceSquared() const { return glm::dot(nearest.at, nearest.at); }
};

Simplex Reduce(std::span<const Corner> corners);

/// The origin's barycentric weights, not yet normalised, once it is projected onto what the corners span.
std::array<double, 4> Weights(std::span<const Corner> corners) {
    if (corners.size() == 1) return {1};
    const Precise a = corners[0].at, b = corners[1].at;
    if (corners.size() == 2) return {glm::dot(b, b - a), glm::dot(a, a - b)};
    const Precise c = corners[2].at;
    const Precise normal = glm::cross(b - a, c - a);
    const std::array<Precise, 3> areas{glm::cross(b, c), glm::cross(c, a), glm::cross(a, b)};
    if (corners.size() == 3)
        return {glm::dot(normal, areas[0]), glm::dot(normal, areas[1]), glm::dot(normal, areas[2])};
    const Precise d = corners[3].at;
    const double volume = glm::dot(normal, d - a);
    if (std::abs(volume) <= 1e-12 * glm::length(normal) * glm::length(d - a)) return {};
    return {glm::dot(areas[0], d) / volume, glm::dot(areas[1], d) / volume, glm::dot(areas[2], d) / volume,
            -glm::dot(areas[2], c) / volume};
}

Simplex Reduce(std::span<const Corner> corners) {
    const auto weights = Weights(corners);
    const int count = static_cast<int>(corners.size());
    Simplex best;
    for (int dropped = 0; dropped < count; ++dropped) {
        if (weights[dropped] > 0) continue;
        std::array<Corner, 3> side;
        for (int i = 0; i < count - 1; ++i) side[i] = corners[i < dropped ? i : i + 1];
        const Simplex candidate = Reduce({side.data(), corners.size() - 1});
        if (best.count == 0 || candidate.distanceSquared() < best.distanceSquared()) best = candidate;
    }
    if (best.count > 0) return best;

    const double total = weights[0] + weights[1] + weights[2] + weights[3];
    for (const Corner& corner : corners) {
        const double share = weights[best.count] / total;
        best.nearest.at += corner.at * share;
        best.nearest.source += corner.source * share;
        best.corners[best.count++] = corner;
    }
    return best;
}

/// The Gilbert-Johnson-Keerthi walk towards the origin. The result is at the origin when the hulls overlap.
Corner NearestBetweenHulls(const Convex& a, const Convex& b) {
    const auto support = [&](Precise direction) {
        const Precise source = Farthest(b, direction);
        return Corner{Farthest(a, -direction) - source, source};
    };
    const Corner first = support(Precise(a.points[0]) + a.offset - Precise(b.points[0]) - b.offset);
    Simplex simplex{{first}, 1, first};
    for (int i = 0; i < MostIterations; ++i) {
        const double squared = simplex.distanceSquared();
        if (simplex.count == 4 || squared < Touching * Touching) return {{}, simplex.nearest.source};
        const Corner next = support(simplex.nearest.at);
        if (squared - glm::dot(next.at, simplex.nearest.at) <= 1e-9 * squared) break;
        simplex.corners[simplex.count] = next;
        const Simplex closer = Reduce({simplex.corners.data(), static_cast<std::size_t>(simplex.count + 1)});
        if (closer.distanceSquared() >= squared) break;
        simplex = closer;
    }
    return simplex.nearest;
}

Gap ShallowestWayOut(const Convex& a, const Convex& b, Vec3 point) {
    Gap best{-Infinity, Axis::Up, point, true};
    const auto consider = [&](Vec3 normal) {
        if (normal == Vec3{}) return;
        const double distance = -a.Reach(-normal) - b.Reach(normal);
        if (distance > best.distance) best.distance = distance, best.normal = normal;
    };
    for (const Vec3& normal : {Axis::Up, Axis::Right}) consider(normal);
    for (const Vec3& normal : b.faceNormals) consider(normal);
    for (const Vec3& normal : a.faceNormals) consider(-normal);
    if (b.points.size() == 3) {
        const Vec3 normal = Normalized(Cross(b.points[1] - b.points[0], b.points[2] - b.points[0]));
        consider(normal);
        consider(-normal);
    }
    return best;
}

}  // namespace

Bounds Convex::bounds() const {
    Bounds all;
    for (const Vec3& point : points) all.Include(point + Vec3(offset));
    return Grown(all, radius);
}

double Convex::Reach(Precise direction) const {
    return glm::dot(Farthest(*this, direction), direction) + radius;
}

namespace {

/// As `GapBetween`, but hulls that meet are only marked deep, without the search for the shallowest way out.
Gap GapOrMeeting(const Convex& a, const Convex& b) {
    const Corner nearest = NearestBetweenHulls(a, b);
    const double apart = glm::length(nearest.at);
    if (apart < Touching) return {0, Axis::Up, nearest.source, true};
    const Precise normal = nearest.at / apart;
    return {apart - a.radius - b.radius, normal, nearest.source + normal * double{b.radius}};
}

}  // namespace

Gap GapBetween(const Convex& a, const Convex& b) {
    const Gap gap = GapOrMeeting(a, b);
    return gap.deep ? ShallowestWayOut(a, b, gap.point) : gap;
}

bool Overlap(const Convex& a, const Convex& b) {
    const double apart = glm::length(NearestBetweenHulls(a, b).at);
    return apart < Touching || apart - a.radius - b.radius <= 0;
}

// The gap is a convex function of the fraction, so Newton's steps close it from one side and never pass through.
std::optional<Impact> Sweep(Convex a, Vec3 motion, const Convex& b) {
    const Precise start = a.offset;
    Impact impact{0, GapBetween(a, b)};
    for (int i = 0; i < MostIterations; ++i) {
        const double closing = -glm::dot(Precise(impact.gap.normal), Precise(motion));
        if (closing <= Touching) return std::nullopt;
        if (impact.gap.distance <= Touching) break;
        impact.fraction += impact.gap.distance / closing;
        if (impact.fraction > 1) return std::nullopt;
        a.offset = start + Precise(motion) * impact.fraction;
        // Bare hulls that meet have no normal of their own: the last one on the way in holds, so the way out of
        // them is not looked for.
        const Gap gap = GapOrMeeting(a, b);
        impact.gap = gap.deep ? Gap{0, impact.gap.normal, gap.point} : gap;
    }
    return impact;
}

}  // namespace Engine::Collide
