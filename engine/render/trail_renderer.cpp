/*
 * Lays points behind a moving object and draws them as a ribbon. Ageing, laying and drawing all
 * happen in AddQuads, so the trail advances only when that is called.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/quad_shapes.h"

namespace Engine {
namespace {

Color Along(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return Colors::White;
    // With three colours, a share of 0.75 gives place 1.5, halfway between the second and the
    // third.
    const float place = Clamp01(share) * (colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - before);
}

}  // namespace

void TrailRenderer::OnDisable() {
    QuadDrawable::OnDisable();
    Clear();
}

void TrailRenderer::AddQuads(DrawList& list, const View& view) {
    const double now = Time::Now();
    const Vec3 head = transform().position();
    // Runs before the distance check, so points also expire while the trail is too far away to be
    // drawn.
    std::erase_if(laid, [&](const Point& point) { return now - point.time >= time; });
    if (emitting && (laid.empty() || Distance(laid.back().position, head) >= minDistance)) laid.push_back({head, now});
    if (laid.empty() || Distance(head, view.position) > cullDistance) return;

    std::vector<RibbonPoint> ribbon;
    const auto add = [&](Vec3 position, float age) {
        ribbon.push_back({position, Lerp(startWidth, endWidth, age), Along(colors, age)});
    };
    // Joins the ribbon to the object between two laid points, without storing a point.
    if (emitting && laid.back().position != head) add(head, 0);
    for (auto point = laid.rbegin(); point != laid.rend(); ++point) add(point->position, (now - point->time) / time);
    AddRibbon(list, view, ribbon, material());
}

}  // namespace Engine
