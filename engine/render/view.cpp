/*
 * Derives a view's axes and six clip planes once, at construction, and answers visibility
 * questions from them. Changing the position, rotation or matrix afterwards does not update the
 * planes.
 */
#include "engine/render/view.h"

namespace Engine {

bool View::IsCulled(int layer, Vec3 center, float radius) const {
    const float limit = layerCullDistances[layer];
    if (limit <= 0) return false;
    const float distance = sphericalCulling ? Distance(center, position) : Dot(center - position, forward);
    // The ball's nearest part decides: with a limit of 50, a radius of 5 is kept at 54 and culled
    // at 56.
    return distance - radius > limit;
}

float View::NearFade(Vec3 point) const {
    constexpr float GoneDepth = 3.5f, WholeDepth = 5.5f;  // metres
    // A point 4.5 metres ahead gives 0.5.
    return InverseLerp(GoneDepth, WholeDepth, Dot(point - position, forward));
}

View::View(Vec3 position, Quat rotation, const Mat4& projection, LayerMask layers)
    : position(position),
      rotation(rotation),
      right(rotation * Axis::Right),
      up(rotation * Axis::Up),
      forward(rotation * Axis::Forward),
      worldToClip(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)),
      layers(layers) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // Each pair of planes comes from -w <= axis <= w in clip space: even indices take the
        // lower side, odd ones the upper.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // Unit normals make plane distances metres, comparable with a radius.
        planes[i] = plane / Length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return Dot(plane, center) + plane.w >= -radius; });
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.size() * 0.5f;
    // The absolute normal times the half size is how far the box reaches towards the plane.
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return Dot(plane, center) + plane.w >= -Dot(glm::abs(Vec3(plane)), half); });
}

}  // namespace Engine
