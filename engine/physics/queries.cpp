/*
 * Answers casts and overlap questions in two stages: the shared space finds candidates by their
 * bounds, then the exact shape test decides. A ray is a sphere of radius 0 and a sphere is one
 * point with a radius, so all casts share one path, as do the overlaps. Nothing is kept between
 * calls.
 */
#include "engine/physics/collide/space.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

using namespace Collide;

// Makes the default infinite distance finite. Infinity times a direction's zero component would be
// NaN.
constexpr float LongestCast = 10'000;  // metres

Filter FilterOf(LayerMask layers, Triggers triggers) {
    return {layers, true, triggers == Triggers::Include};
}

Shape Box(Vec3 center, Vec3 halfSize, Quat rotation) {
    // Doubled half sizes give whole edges: without rotation, a half size of 0.5 on x makes the
    // first column (1, 0, 0, 0). The centre goes in the fourth column.
    const glm::mat3 axes = glm::mat3_cast(rotation) * 2.0f;
    Shape box;
    box.SetBox(
        {Vec4(axes[0] * halfSize.x, 0), Vec4(axes[1] * halfSize.y, 0), Vec4(axes[2] * halfSize.z, 0), Vec4(center, 1)});
    return box;
}

std::vector<Ref<Collider>> Overlap(const Convex& shape, Filter filter) {
    std::vector<Ref<Collider>> touched;
    // Nothing is sorted here, so the promise of oldest first rests on the order in which Find
    // returns the proxies.
    for (const Proxy* proxy : TheSpace().Find(shape.bounds(), {}, filter)) {
        if (proxy->shape.Touches(shape)) touched.emplace_back(proxy->collider);
    }
    return touched;
}

bool Check(const Convex& shape, Filter filter) {
    // Stops at the first touch, where Overlap would go on to collect the rest.
    return std::ranges::any_of(TheSpace().Find(shape.bounds(), {}, filter),
                               [&](const Proxy* proxy) { return proxy->shape.Touches(shape); });
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                       Triggers triggers) {
    return SphereCast(origin, 0, direction, distance, layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                          Triggers triggers) {
    const Convex sphere{{&origin, 1}, radius};
    direction = Normalized(direction);
    // A negative distance becomes 0, which tests the starting place alone.
    distance = std::clamp(distance, 0.0f, LongestCast);
    std::optional<RayHit> first;
    for (const Proxy* proxy : TheSpace().Find(sphere.bounds(), direction * distance, FilterOf(layers, triggers))) {
        const auto impact = proxy->shape.Cast(sphere, direction * distance);
        // The fraction is of the distance as shortened so far, so 1 or more is no nearer than the
        // hit in hand. The first hit is taken even at exactly 1.
        if (!impact || (first && impact->fraction >= 1)) continue;
        // Each hit shortens the casts that follow: from 10, a hit at 0.5 leaves 5, and a next one
        // at 0.4 leaves 2. The last hit kept is therefore the nearest, and of two equal ones the
        // earlier found stays.
        distance *= static_cast<float>(impact->fraction);
        first = RayHit{proxy->collider, impact->gap.point, impact->gap.normal, distance};
    }
    return first;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return Overlap({{&center, 1}, radius}, FilterOf(layers, triggers));
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers,
                                               Triggers triggers) {
    // The temporary box lives until Overlap returns, so its hull can be used throughout the call.
    return Overlap(Box(center, halfSize, rotation).hull(), FilterOf(layers, triggers));
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return Check({{&center, 1}, radius}, FilterOf(layers, triggers));
}

bool Physics::CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers) {
    return Check(Box(center, halfSize, rotation).hull(), FilterOf(layers, triggers));
}

}  // namespace Engine
