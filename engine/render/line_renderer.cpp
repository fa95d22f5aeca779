#include "engine/render/line_renderer.h"

#include "engine/render/quad_shapes.h"

namespace Engine {

void LineRenderer::AddQuads(DrawList& list, const View& view) {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    Bounds bounds;
    for (const Vec3& point : points) {
        const float along = ribbon.size() / (points.size() - 1.0f);
        ribbon.push_back({worldSpace ? point : transform().TransformPoint(point), Lerp(startWidth, endWidth, along),
                          Lerp(startColor, endColor, along)});
        bounds.Include(ribbon.back().position);
    }
    if (bounds.DistanceTo(view.position) <= cullDistance) AddRibbon(list, view, ribbon, material(), liesFlat);
}

}  // namespace Engine
