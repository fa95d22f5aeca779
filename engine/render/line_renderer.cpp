/*
 * Turns a line's points into a ribbon for the draw list, placing them in world space, blending
 * width and colour, and skipping lines beyond the cull distance.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/quad_shapes.h"

namespace Engine {

Color Gradient::At(float fraction) const {
    if (keys.empty()) return Colors::White;
    // The first key strictly past the fraction, so `after->at` is greater than `before.at` and the
    // blend below has a span above zero, even with two keys at one place. Keys at 0.2 and 0.6 give
    // fraction 0.3 a quarter of the second colour.
    const auto after = std::ranges::find_if(keys, [&](const Key& key) { return key.at > fraction; });
    if (after == keys.begin()) return after->color;
    if (after == keys.end()) return keys.back().color;
    const Key& before = *std::prev(after);
    return Lerp(before.color, after->color, InverseLerp(before.at, after->at, fraction));
}

void LineRenderer::AddQuads(DrawList& list, const View& view) {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    Bounds bounds;
    float length = 0;
    for (const Vec3& point : points) {
        const float along = ribbon.size() / (points.size() - 1.0f);
        const Vec3 position = worldSpace ? point : transform().TransformPoint(point);
        if (!ribbon.empty()) length += Distance(ribbon.back().position, position);
        ribbon.push_back({position, Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along)});
        bounds.Include(position);
    }
    if (bounds.DistanceTo(view.position) > cullDistance) return;
    // A line whose points all coincide has no length to divide by, so it keeps the start and end
    // colours.
    if (!gradient.keys.empty() && length > 0) {
        float travelled = 0;
        for (std::size_t i = 0; i < ribbon.size(); ++i) {
            if (i > 0) travelled += Distance(ribbon[i - 1].position, ribbon[i].position);
            ribbon[i].color = gradient.At(travelled / length);
        }
    }
    AddRibbon(list, view, ribbon, material(), liesFlat, capVertices);
}

}  // namespace Engine
