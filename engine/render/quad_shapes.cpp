#include "engine/render/quad_shapes.h"

namespace Engine {

void AddRibbon(DrawList& list, const View& view, std::span<const RibbonPoint> points, const Material& material,
               bool liesFlat) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1].position, points[i].position);
    if (length <= 0) return;

    list.BeginGroup(Distance(points[points.size() / 2].position, view.position));
    const Sprite picture{material.texture};
    const Vec2 offset = material.CurrentOffset();
    DrawVertex lastLeft, lastRight;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [position, width, color] = points[i];
        const Vec3 before = points[i > 0 ? i - 1 : i].position,
                   after = points[std::min(i + 1, points.size() - 1)].position;
        const Vec3 side =
            Normalized(Cross(liesFlat ? Axis::Up : view.position - position, after - before)) * (width / 2);
        travelled += Distance(before, position);
        const auto uv = [&](float v) { return Vec2(travelled / length, v) * material.textureScale + offset; };
        const DrawVertex left{position - side, uv(0), color * material.color},
            right{position + side, uv(1), left.color};
        if (i > 0) list.AddQuad(picture, {lastLeft, left, right, lastRight}, StyleOf(material));
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Engine
