/*
 * Turns a line of points into a textured band. AddRibbon measures the whole length first, then
 * walks the points once and joins each pair of edge vertices to the pair before it with a quad.
 * Outward supplies the direction in which a rounded end bulges.
 */
#include "engine/render/quad_shapes.h"

namespace Engine {

namespace {

/// The way out of the band at one of its ends, from the nearest point that lies apart from that end: a rope's first
/// points may all be at its start.
Vec3 Outward(std::span<const RibbonPoint> points, std::size_t end) {
    const Vec3 tip = points[end].position;
    // Signed, because the walk back from the last point ends when the index falls below 0.
    const auto count = static_cast<std::ptrdiff_t>(points.size());
    const std::ptrdiff_t step = end == 0 ? 1 : -1;
    for (auto i = static_cast<std::ptrdiff_t>(end) + step; i >= 0 && i < count; i += step) {
        if (points[i].position != tip) return Normalized(tip - points[i].position);
    }
    return {};
}

}  // namespace

void AddRibbon(DrawList& list, const View& view, std::span<const RibbonPoint> points, const Material& material,
               bool liesFlat, int capVertices) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1].position, points[i].position);
    // This also turns away an empty span and a single point, so the middle point below exists and
    // the length can be divided by.
    if (length <= 0) return;

    list.BeginGroup(Distance(points[points.size() / 2].position, view.position));
    const Sprite picture{material.texture};
    const Vec2 offset = material.CurrentOffset();
    DrawVertex lastLeft, lastRight;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [position, width, color] = points[i];
        // An end stands in for its own missing neighbour, so its side follows the one segment it
        // has, and the first point adds nothing to the distance travelled.
        const Vec3 before = points[i > 0 ? i - 1 : i].position,
                   after = points[std::min(i + 1, points.size() - 1)].position;
        const Vec3 side =
            Normalized(Cross(liesFlat ? Axis::Up : view.position - position, after - before)) * (width / 2);
        travelled += Distance(before, position);
        // Texture follows distance, not the point count: points at 0, 1 and 4 metres get 0, 0.25
        // and 1 before scale and offset.
        const auto uv = [&](float v) { return Vec2(travelled / length, v) * material.textureScale + offset; };
        const DrawVertex left{position - side, uv(0), color * material.color},
            right{position + side, uv(1), left.color};
        if (i > 0) list.AddQuad(picture, {lastLeft, left, right, lastRight}, StyleOf(material));
        if (capVertices > 0 && (i == 0 || i + 1 == points.size())) {
            // A half disc round the end, from one edge to the other.
            const Vec3 outward = Outward(points, i);
            // Built from the outward direction and not from the side, which has no direction where
            // the neighbouring points coincide.
            const Vec3 edge = Normalized(Cross(liesFlat ? Axis::Up : view.position - position, outward)) * (width / 2);
            std::vector<DrawVertex> fan{{position, uv(0.5f), left.color}};
            // Two cap vertices give four rim points, at 0, 60, 120 and 180 degrees; the first and
            // last lie on the band's edges.
            for (int corner = 0; corner <= capVertices + 1; ++corner) {
                const float angle = Pi * static_cast<float>(corner) / static_cast<float>(capVertices + 1);
                const Vec3 rim = edge * std::cos(angle) + outward * (width / 2 * std::sin(angle));
                fan.push_back({position + rim, uv(0.5f), left.color});
            }
            list.AddFan(picture, fan, StyleOf(material));
        }
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Engine
