/*
 * Builds solids as lists of triangles, once for near and once for far. Round shapes come from a
 * profile turned about Y or a path swept by rings, both made of MakeRing and JoinRings; boxes,
 * wedges and outlines place their corners directly. Each triangle passes through AddTriangle,
 * which drops those with no extent, so builders may hand over rings of radius 0, bevels of 0 or
 * outlines without depth and need no special cases. Corners are not put in a consistent order, so
 * each normal must point outwards. Sector and band numbers are set along the way for later
 * colouring.
 */
#include "art/model/shapes.h"

namespace Art::Shapes {
namespace {

using Facets = std::vector<Facet>;
using Ring = std::vector<Corner>;
using Profile = std::vector<Vec2>;

constexpr float CreaseCosine = 0.57f;  // of 55 degrees
constexpr float Tiny = 1e-5f;          // metres

// About half as many sides, but at least 3, and at least 4 when the near form has 5 or more: 12
// becomes 7, 8 becomes 5, 6 becomes 4 and 4 becomes 3.
int FarSides(int sides) {
    return std::max(std::min(sides - 1, 4), std::max(3, (sides + 2) / 2));
}

/// Leaves out a triangle with two corners in one place, as at a pole.
void AddTriangle(Facets& facets, const Facet& facet) {
    const auto& [a, b, c] = facet.corners;
    if (std::min({Distance(a.position, b.position), Distance(b.position, c.position),
                  Distance(c.position, a.position)}) > Tiny) {
        facets.push_back(facet);
    }
}

// The corners must run round the quad, which is split from a to c. If two neighbouring corners
// coincide, one half is dropped and the other still fills the area.
void AddQuad(Facets& facets, Corner a, Corner b, Corner c, Corner d, int sector = 0, int band = 0) {
    AddTriangle(facets, {{a, b, c}, sector, band});
    AddTriangle(facets, {{a, c, d}, sector, band});
}

void AddFlatQuad(Facets& facets, Vec3 normal, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddQuad(facets, {a, normal}, {b, normal}, {c, normal}, {d, normal});
}

// Both rings need the same number of corners, beginning at the same angle, since corner i is
// joined to corner i. The sector is the side's index round the ring.
void JoinRings(Facets& facets, const Ring& from, const Ring& to, int band) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddQuad(facets, from[i], from[next], to[next], to[i], int(i), band);
    }
}

void CloseRing(Facets& facets, const Ring& ring, Vec3 normal, int band) {
    for (std::size_t i = 2; i < ring.size(); ++i) {
        // Takes only the positions from the ring and gives them the cap's normal, so the cap is
        // shaded flat with a sharp rim. The fan from the first corner suits convex rings.
        const Corner a{ring[0].position, normal}, b{ring[i - 1].position, normal}, c{ring[i].position, normal};
        AddTriangle(facets, {{a, b, c}, 0, band});
    }
}

/// A flat side, not an edge, faces `front`: that is where faces are painted.
Ring MakeRing(Vec3 centre, Vec3 axis, Vec3 front, float radius, Vec2 normal, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side at angle 0: with 4 sides the corners are at 45,
        // 135, 225 and 315 degrees.
        const float angle = 2 * Pi * (i + 0.5f) / sides;
        const Vec3 out = front * std::cos(angle) + Cross(axis, front) * std::sin(angle);
        // The normal's x is its share outwards and its y its share along the axis. At radius 0 the
        // corners share one place but keep separate normals.
        ring.push_back({centre + out * radius, out * normal.x + axis * normal.y});
    }
    return ring;
}

// Each band gets two rings of its own, so the bands that meet at a point can have different
// normals there, which is what makes a crease. Neighbouring profile points must differ, or a band
// has no direction.
Facets Turned(std::span<const Vec2> profile, int sides) {
    const int bands = int(profile.size()) - 1;
    const auto normalOf = [&](int band) {
        const Vec2 along = Normalized(profile[band + 1] - profile[band]);
        // A quarter turn to the right of the profile's direction, so a profile that climbs, (0,
        // 1), faces outwards, (1, 0). One drawn from the top down would face inwards.
        return Vec2{along.y, -along.x};
    };
    // The neighbour is the band on the other side of the point; at the profile's ends its index is
    // out of range and there is nothing to blend with.
    const auto ringAt = [&](int point, int band, int neighbour) {
        Vec2 normal = normalOf(band);
        if (neighbour >= 0 && neighbour < bands) {
            if (glm::dot(normal, normalOf(neighbour)) > CreaseCosine) normal = Normalized(normal + normalOf(neighbour));
        } else if (profile[point].x < Tiny && std::abs(normal.y) > 0.8f) {
            // A nearly level end on the axis is a pole, and pointing its normals straight along Y
            // shades it as round. A steeper tip, such as that of a tall cone, keeps its slanted
            // normals.
            normal = {0, glm::sign(normal.y)};
        }
        return MakeRing(Axis::Up * profile[point].y, Axis::Up, Axis::Forward, profile[point].x, normal, sides);
    };
    Facets facets;
    for (int band = 0; band < bands; ++band) {
        JoinRings(facets, ringAt(band, band, band - 1), ringAt(band + 1, band, band + 1), band);
    }
    return facets;
}

/// A convex lathed shape whose profile is drawn for the size's X, and squeezed to its Z.
template <class MakeProfile>
Shape Round(Vec3 stretch, int sides, MakeProfile profileFor) {
    // The profile is asked for again with each form's count, so the far form can also have fewer
    // bands.
    const auto form = [&](int count) {
        Facets facets = Turned(profileFor(count), count);
        for (Facet& facet : facets) {
            for (Corner& corner : facet.corners)
                corner = {corner.position * stretch, Normalized(corner.normal / stretch)};
        }
        return facets;
    };
    return {form(sides), form(FarSides(sides)), true};
}

void AddArc(Profile& profile, float height, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, float(i) / steps));
        // Both ends are included, giving steps + 1 points. The lower bound catches a cosine that
        // rounding makes slightly negative at 90 degrees.
        profile.push_back({std::max(0.0f, radius * std::cos(angle)), height + radius * std::sin(angle)});
    }
}

Facets Swept(std::span<const Vec4> path, int sides) {
    const int last = int(path.size()) - 1;
    // The diameter counts too: a path is a loop only if it returns to its first point with the
    // same thickness.
    const bool loop = Distance(path.front(), path.back()) < Tiny;
    Facets facets;
    Ring previous;
    Vec3 front;
    for (int i = 0; i <= last; ++i) {
        // In a loop the last point repeats the first, so the neighbour across the seam is one
        // further in. At an open end the point stands in for its own missing neighbour.
        const Vec4 before = path[i > 0 ? i - 1 : loop ? last - 1 : 0];
        const Vec4 after = path[i < last ? i + 1 : loop ? 1 : last];
        // Each direction is normalised before adding, so the ring halves the angle of the bend
        // however long the two segments are.
        const Vec3 axis = Normalized(Normalized(Vec3(path[i] - before)) + Normalized(Vec3(after - path[i])));
        // The starting direction must not be almost parallel to the axis, or too little of it
        // would remain after the next step.
        if (i == 0) front = std::abs(axis.z) < 0.8f ? Axis::Forward : Axis::Up;
        // Carries the direction over from the ring before and removes what lies along the new
        // axis. Choosing it anew for each ring could twist the hose between them.
        front = Normalized(front - axis * Dot(front, axis));
        // Tilts the normal towards the thinner end: when the diameter falls from 0.4 to 0.2
        // between the neighbours, the part along the axis is 0.1.
        const Vec2 normal = Normalized(Vec2{Distance(before, after), (before.w - after.w) / 2});
        const Ring ring = MakeRing(path[i], axis, front, path[i].w / 2, normal, sides);
        if (i > 0) JoinRings(facets, previous, ring, i - 1);
        // Only open ends are capped, facing away from the path, and each cap shares the band
        // number of the segment beside it.
        if (!loop && (i == 0 || i == last)) CloseRing(facets, ring, i == 0 ? -axis : axis, std::max(0, i - 1));
        previous = ring;
    }
    return facets;
}

Facets Bevelled(Vec3 half, float bevel) {
    // Each of the box's eight corners is cut into three points, one on each face that meets there.
    const auto point = [&](Vec3 corner, int face) {
        Vec3 normal;
        normal[face] = corner[face];
        // The corner is given as signs. With a half size of 1, a bevel of 0.2 and corner (1, 1,
        // 1), the point on the X face is (1, 0.8, 0.8): full reach on its own axis, short on the
        // others.
        return Corner{corner * (half - bevel) + normal * bevel, normal};
    };
    Facets facets;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto at = [&](float alongA, float alongB, float alongC, int face) {
            Vec3 corner;
            corner[a] = alongA, corner[b] = alongB, corner[c] = alongC;
            return point(corner, face);
        };
        for (const float s : {-1.0f, 1.0f}) {
            // The flat face across axis a. Its sector is the axis, and band 1 marks the top and
            // bottom.
            AddQuad(facets, at(s, -1, -1, a), at(s, 1, -1, a), at(s, 1, 1, a), at(s, -1, 1, a), a, a == 1);
            // The strip between this face and the one across b, along c. Over the three axes this
            // covers the twelve edges once each; with no bevel the strips have no width and are
            // dropped.
            for (const float t : {-1.0f, 1.0f})
                AddQuad(facets, at(s, t, -1, a), at(s, t, -1, b), at(s, t, 1, b), at(s, t, 1, a));
        }
    }
    for (int i = 0; i < 8; ++i) {
        // Three bits of i choose the signs: 5 gives (1, -1, 1).
        const Vec3 corner{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1};
        AddTriangle(facets, {{point(corner, 0), point(corner, 1), point(corner, 2)}});
    }
    return facets;
}

/// The outward direction of the edge that starts at that point.
Vec3 EdgeNormal(const Figure& outline, std::size_t point) {
    // Wraps the index, so callers may pass one beyond the outline's end. The sign of the area
    // turns the normal outwards whichever way the outline runs.
    const Vec2 along = Normalized(outline[(point + 1) % outline.size()] - outline[point % outline.size()]);
    return Vec3{along.y, -along.x, 0} * glm::sign(Figures::SignedArea(outline));
}

Facets Extruded(const Figure& outline, float depth) {
    const auto at = [&](std::size_t point, float side) {
        return Vec3{outline[point % outline.size()], side * depth / 2};
    };
    Facets facets;
    for (const auto [a, b, c] : Figures::Triangulate(outline)) {
        // Both faces are made even with no depth, when they lie in one plane with opposite normals
        // and the walls below are dropped as empty.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 normal = Axis::Forward * side;
            AddTriangle(facets, {{Corner{at(a, side), normal}, {at(b, side), normal}, {at(c, side), normal}}});
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 out = EdgeNormal(outline, i);
        // Walls are band 1 and count their sectors by edge, while the faces keep 0 for both, so
        // the two can be told apart.
        AddQuad(facets, {at(i, -1), out}, {at(i + 1, -1), out}, {at(i + 1, 1), out}, {at(i, 1), out}, int(i), 1);
    }
    return facets;
}

Facets Swollen(const Figure& outline, float depth) {
    Vec2 middle;
    // The average of the points, not the centre of the area: many points close together pull the
    // peak towards them.
    for (const Vec2& point : outline) middle += point / float(outline.size());
    Facets facets;
    for (const Vec3& side : {Axis::Back, Axis::Forward}) {
        const auto rim = [&](std::size_t i) {
            // Adds the normals of the edges before and after the point. Adding the size before
            // subtracting 1 keeps the unsigned index from falling below 0 at the first point.
            const Vec3 out = EdgeNormal(outline, i + outline.size() - 1) + EdgeNormal(outline, i);
            // The rim stays at z = 0 for both halves, so they meet without a gap, but each half's
            // normals lean to its own side.
            return Corner{{outline[i % outline.size()], 0}, Normalized(Normalized(out) * 0.7f + side)};
        };
        const Corner peak{Vec3{middle, 0} + side * (depth / 2), side};
        for (std::size_t i = 0; i < outline.size(); ++i) AddTriangle(facets, {{peak, rim(i), rim(i + 1)}, int(i)});
    }
    return facets;
}

}  // namespace

Shape Box(Vec3 size, float bevel, float taper) {
    const Vec3 half = size / 2.0f;
    // The bevel is held to half the shortest side, where cuts from opposite faces meet; beyond
    // that the box would turn inside out.
    Shape box{Bevelled(half, std::min({bevel, half.x, half.y, half.z})), Bevelled(half, 0), true};
    for (Facets* form : {&box.near, &box.far}) {
        for (Facet& facet : *form) {
            for (auto& [position, normal] : facet.corners) {
                // Runs from 1 at the bottom to the taper at the top: with 0.5, halfway up is 0.75
                // wide.
                const float width = Lerp(1.0f, taper, position.y / size.y + 0.5f);
                position *= Vec3{width, 1, width};
                // Leans the sides' normals to match the slope. A cube of 2 with a taper of 0.5
                // moves each side in by 0.5 over a height of 2, so a side's normal gains 0.25
                // upwards; a taper above 1 leans it down.
                normal = Normalized(normal + Axis::Up * ((1 - taper) * Length(Flat(normal * half)) / size.y));
            }
        }
    }
    return box;
}

Shape Wedge(Vec3 size) {
    const Vec3 half = size / 2.0f;
    const auto toe = [&](float side) { return half * Vec3{side, -1, -1}; };
    const auto heel = [&](float side) { return half * Vec3{side, -1, 1}; };
    const auto top = [&](float side) { return half * Vec3{side, 1, 1}; };
    Facets facets;
    AddFlatQuad(facets, Axis::Down, toe(-1), toe(1), heel(1), heel(-1));
    AddFlatQuad(facets, Axis::Forward, heel(-1), heel(1), top(1), top(-1));
    // At right angles to the slope, which climbs by size.y over a run of size.z, and facing up and
    // towards -Z.
    AddFlatQuad(facets, Normalized(Vec3{0, size.z, -size.y}), toe(-1), toe(1), top(1), top(-1));
    // The sides are triangles: the top corner is given twice, so the second half of the quad is
    // dropped.
    for (const float side : {-1.0f, 1.0f})
        AddFlatQuad(facets, Axis::Right * side, toe(side), heel(side), top(side), top(side));
    return {facets, facets, true};
}

Shape Ball(Vec3 size, int sides) {
    return Round(size, sides, [](int count) {
        Profile profile;
        // With 8 sides there are 5 bands: two of 8 triangles at the poles and three of 16 between,
        // 64 in all.
        AddArc(profile, 0, 0.5f, -90, 90, count / 2 + 1);
        return profile;
    });
}

Shape Dome(Vec3 size, int sides) {
    // The unit profile reaches only 0.5 high, so Y is doubled to give the dome its full height.
    return Round(size * Vec3{1, 2, 1}, sides, [](int count) {
        // Starting on the axis adds the flat underside; the right angle at the rim keeps it sharp.
        Profile profile{{0, 0}};
        AddArc(profile, 0, 0.5f, 0, 90, std::max(2, (count + 2) / 4));
        return profile;
    });
}

Shape Capsule(Vec3 size, int sides) {
    // The profile is in metres, with its radius from X. The small minimum keeps the two arcs apart
    // when the height is no more than the width, because coinciding points would leave a band
    // without direction.
    const float radius = size.x / 2, straight = std::max(size.y / 2 - radius, 0.001f);
    return Round({1, 1, size.z / size.x}, sides, [&](int count) {
        Profile profile;
        const int steps = std::max(1, (count + 2) / 4);
        AddArc(profile, -straight, radius, -90, 0, steps);
        AddArc(profile, straight, radius, 0, 90, steps);
        return profile;
    });
}

Shape Cylinder(Vec3 size, int sides, float taper, float bevel) {
    const float bottom = size.x / 2, top = bottom * taper, y = size.y / 2;
    return Round({1, 1, size.z / size.x}, sides, [&](int count) -> Profile {
        // The far form goes without the bevel. With 3 sides both forms have the same count, so
        // both keep it.
        if (bevel <= 0 || count < sides) return {{0, -y}, {bottom, -y}, {top, y}, {0, y}};
        return {{0, -y}, {bottom - bevel, -y}, {bottom, bevel - y}, {top, y - bevel}, {top - bevel, y}, {0, y}};
    });
}

Shape Cone(Vec3 size, int sides) {
    return Round(size, sides, [](int) { return Profile{{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}; });
}

Shape Torus(float diameter, float thickness, int sides, float arc) {
    const auto form = [&](int count, int around) {
        std::vector<Vec4> path;
        for (int i = 0; i <= count; ++i) {
            // Spreads count + 1 points evenly about +Z. At 360 degrees the first and last
            // coincide, so Swept treats the path as a loop and leaves out the caps.
            path.emplace_back(Yaw(arc * (float(i) / count - 0.5f)) * Axis::Forward * (diameter / 2), thickness);
        }
        return Swept(path, around);
    };
    // The hose itself gets fewer sides than the ring: 8 gives 3, 12 gives 5, and 15 or more gives
    // 6.
    return {form(sides, std::clamp(sides / 3 + 1, 3, 6)), form(FarSides(sides), 3)};
}

Shape Lathe(std::span<const Vec2> profile, int sides) {
    return {Turned(profile, sides), Turned(profile, FarSides(sides))};
}

Shape Tube(std::span<const Vec4> path, int sides) {
    // Both forms follow the full path; only the sides round it are fewer, 3 for 5 and 4 for 8.
    return {Swept(path, sides), Swept(path, std::max(3, (sides + 1) / 2))};
}

Shape Prism(const Figure& outline, float depth) {
    return {Extruded(outline, depth), Extruded(Figures::Coarse(outline), depth)};
}

Shape Puff(const Figure& outline, float depth) {
    return {Swollen(outline, depth), Swollen(Figures::Coarse(outline), depth)};
}

}  // namespace Art::Shapes
