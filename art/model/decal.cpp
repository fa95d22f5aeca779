/*
 * Lays a flat outline in X and Y, seen from +Z, onto a surface of triangles. Stick and Wrap both
 * let Targets choose the facets and Clip cut them to convex windows. Stick keeps the outline's own
 * triangles and uses the cut pieces only to find depths and normals for their corners. Wrap
 * returns the cut pieces themselves, pushed outwards, and so follows the curves of the surface
 * with more facets.
 */
#include "art/model/decal.h"

namespace Art::Decal {
namespace {

using Polygon = std::vector<Corner>;

// Twice the signed area of the triangle: positive when `point` lies left of the line. From (0,0)
// to (1,0), the point (0,1) gives 1.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The facets that face the paint and may lie under the outline.
std::vector<Polygon> Targets(const Figure& outline, std::span<const Facet> surface) {
    // Starting inside out makes an empty outline match no facet.
    Vec2 low(Infinity), high(-Infinity);
    for (const Vec2& point : outline) low = glm::min(low, point), high = glm::max(high, point);
    std::vector<Polygon> targets;
    for (const Facet& facet : surface) {
        const auto& [a, b, c] = facet.corners;
        const Vec3 across = Cross(b.position - a.position, c.position - a.position);
        // The dot product with the normals corrects for the winding, so a facet counts by where
        // its normals point. The second test drops facets within about 0.6 degrees of edge-on,
        // which have next to no area as the paint sees them.
        if (Dot(across, a.normal + b.normal + c.normal) * across.z <= 0 || std::abs(across.z) < Length(across) * 0.01f)
            continue;
        const Vec2 from = glm::min(a.position, glm::min(b.position, c.position));
        const Vec2 to = glm::max(a.position, glm::max(b.position, c.position));
        if (from.x < high.x && from.y < high.y && to.x > low.x && to.y > low.y) targets.push_back({a, b, c});
    }
    return targets;
}

/// What is left of a convex polygon inside a convex window that runs from +X towards +Y.
Polygon Clip(Polygon polygon, const Figure& window) {
    Polygon kept;
    // Each edge cuts off what lies to its right, and the next edge works on what is left. This
    // holds only for a convex window that runs counterclockwise.
    for (std::size_t edge = 0; edge < window.size() && !polygon.empty(); ++edge) {
        const Vec2 from = window[edge], to = window[(edge + 1) % window.size()];
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            const float sideA = Side(from, to, a.position), sideB = Side(from, to, b.position);
            if (sideA >= 0) kept.push_back(a);
            // Signs must differ strictly: a corner exactly on the line is kept above and must not
            // be added again as a crossing.
            if (sideA * sideB < 0) {
                // Sides of 3 and -1 cross at t = 0.75. The blended normal is no longer of unit
                // length; Landing and Wrap normalize it.
                const float t = sideA / (sideA - sideB);
                kept.push_back({Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t)});
            }
        }
        std::swap(polygon, kept);
    }
    return polygon;
}

/// The outline as convex pieces that run from +X towards +Y: itself, if it can.
std::vector<Figure> Windows(Figure outline) {
    if (Figures::SignedArea(outline) < 0) std::ranges::reverse(outline);
    const std::size_t count = outline.size();
    bool convex = true;
    // Every turn must go left or straight on. An outline that fails is cut into triangles, which
    // are convex.
    for (std::size_t i = 0; i < count; ++i)
        convex &= Side(outline[i], outline[(i + 1) % count], outline[(i + 2) % count]) >= 0;
    if (convex) return {outline};
    std::vector<Figure> windows;
    for (const auto [a, b, c] : Figures::Triangulate(outline)) windows.push_back({outline[a], outline[b], outline[c]});
    return windows;
}

/// Of the points under the outline, the one nearest to `point` as the paint sees it; of several, the foremost.
Corner Landing(Vec2 point, const std::vector<Corner>& covered) {
    constexpr float SamePlace = 1e-4f;  // metres
    const auto offset = [&](const Corner& corner) { return Length(Vec2(corner.position) - point); };
    // `covered` must not be empty, which Stick checks before it calls this.
    Corner landing = std::ranges::min(covered, {}, offset);
    const float reach = offset(landing) + SamePlace;
    for (const Corner& corner : covered) {
        if (corner.position.z > landing.position.z && offset(corner) < reach) landing = corner;
    }
    // Keeps the outline's own x and y and takes just the depth, so the painted shape is not
    // distorted.
    return {{point, landing.position.z}, Normalized(landing.normal)};
}

}  // namespace

std::vector<Facet> Stick(const Figure& outline, std::span<const Facet> surface, float gap) {
    const auto targets = Targets(outline, surface);
    const auto triangles = Figures::Triangulate(outline);
    std::vector<Corner> covered;
    std::vector<std::size_t> coveredBy;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Figure window{outline[triangles[i][0]], outline[triangles[i][1]], outline[triangles[i][2]]};
        for (const Polygon& target : targets) std::ranges::copy(Clip(target, window), std::back_inserter(covered));
        // Fills only the new entries, so coveredBy[k] names the triangle under which covered[k]
        // was found.
        coveredBy.resize(covered.size(), i);
    }
    if (covered.empty()) return {};

    std::vector<Corner> corners;
    for (const Vec2& point : outline) corners.push_back(Landing(point, covered));

    // A flat triangle cuts into a round surface: raise its corners until all that it covers lies beneath it.
    std::vector<float> lifts(outline.size());
    for (std::size_t i = 0; i < covered.size(); ++i) {
        const auto [a, b, c] = triangles[coveredBy[i]];
        const Vec2 p = covered[i].position;
        // Each weight is the area opposite its corner; divided by their sum they give the
        // triangle's depth at p.
        const Vec3 weights{Side(outline[b], outline[c], p), Side(outline[c], outline[a], p),
                           Side(outline[a], outline[b], p)};
        const float area = Dot(weights, Vec3(1));
        // A triangle with almost no area would make the division below meaningless.
        if (area < 1e-8f) continue;
        const float depth = Dot(weights, {corners[a].position.z, corners[b].position.z, corners[c].position.z}) / area;
        // If the surface stands 0.02 above the triangle at p, all three corners rise by at least
        // 0.02, and so does every point between them. A corner shared by several triangles takes
        // the largest lift, which keeps them joined.
        for (const int corner : {a, b, c}) lifts[corner] = std::max(lifts[corner], covered[i].position.z - depth);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i].position.z += lifts[i] + gap;

    std::vector<Facet> facets;
    for (const auto [a, b, c] : triangles) facets.push_back({{corners[a], corners[b], corners[c]}});
    return facets;
}

std::vector<Facet> Wrap(const Figure& outline, std::span<const Facet> surface, float gap) {
    const auto targets = Targets(outline, surface);
    std::vector<Facet> facets;
    for (const Figure& window : Windows(outline)) {
        for (const Polygon& target : targets) {
            Polygon piece = Clip(target, window);
            for (auto& [position, normal] : piece) {
                normal = Normalized(normal);
                // Moves along the normal, not along Z as Stick does, so the gap stays even on
                // steep parts. Pieces that share an edge stay joined where their normals agree
                // there.
                position += normal * gap;
            }
            // A fan from the first corner, which works because clipped pieces stay convex: five
            // corners make three facets, and fewer than three make none.
            for (std::size_t i = 2; i < piece.size(); ++i) facets.push_back({{piece[0], piece[i - 1], piece[i]}});
        }
    }
    return facets;
}

}  // namespace Art::Decal
