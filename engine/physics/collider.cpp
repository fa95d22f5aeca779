/*
 * Turns what happens to a collider into marks on its Proxy, and its settings into a Shape in world
 * space. Setters and scene callbacks only note a change with the Space; the shape is worked out
 * through Describe when it is asked for. Enabling, disabling and destroying also decide how the
 * collider's trigger pairs begin and end. CollisionMesh prepares its triangles once, when it is
 * built, so that colliders can share it.
 */
#include "engine/physics/collider.h"

#include <map>
#include <ranges>

#include "engine/physics/body.h"
#include "engine/physics/collide/space.h"
#include "engine/physics/collide/trigger_pairs.h"

namespace Engine {
namespace {

using namespace Collide;

// The first three columns become the box's whole sides as world vectors and the last its centre:
// without rotation or scale, a size of (2, 1, 1) gives (2, 0, 0, 0) as the first.
Mat4 BoxMatrix(const Mat4& matrix, Vec3 center, Vec3 size) {
    return {matrix[0] * size.x, matrix[1] * size.y, matrix[2] * size.z, matrix * Vec4(center, 1)};
}

/// Whether every triangle has all the corners on one side, and the triangles close up around them.
bool IsClosedAndConvex(const std::vector<Vec3>& corners, const std::vector<std::uint32_t>& triangles) {
    constexpr float Tolerance = 1e-3f;  // metres
    Vec3 outwardArea;
    float totalArea = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 corner = corners[triangles[i]];
        const Vec3 area = Cross(corners[triangles[i + 1]] - corner, corners[triangles[i + 2]] - corner);
        const Vec3 normal = Normalized(area);
        // The corners' least and greatest distance from the triangle's plane; corners on both
        // sides of it mean a dent.
        const auto [behind, before] = std::ranges::minmax(
            corners | std::views::transform([&](Vec3 other) { return Dot(other - corner, normal); }));
        if (behind < -Tolerance && before > Tolerance) return false;
        // Either winding is allowed, so an area vector that points towards the other corners is
        // flipped.
        outwardArea += before > Tolerance ? -area : area;
        totalArea += Length(area);
    }
    // The outward area vectors of a closed surface add up to zero. With doubled areas, a unit cube
    // without its lid leaves a sum of 2 against a total of 10, far above the limit of 0.01.
    return Length(outwardArea) < 1e-3f * totalArea;
}

}  // namespace

Collider::Collider(Vec3 center) : localCenter(center), proxy(new Proxy{*this, TheSpace().NextSerial()}) {}
// Defined here because Proxy is incomplete in the header.
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on) Reshape();
    return *this;
}

Bounds Collider::bounds() const {
    return Space::ShapeOf(*this).bounds;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Shape shape = Space::ShapeOf(*this);
    Gap nearest{Infinity};
    // Its own bounds as the region, so that no piece is left out.
    shape.ForEachPiece(shape.bounds, [&](const Convex& piece) {
        const Gap gap = GapBetween({{&point, 1}}, piece);
        if (gap.distance < nearest.distance) nearest = gap;
    });
    return nearest.distance > 0 ? nearest.point : point;
}

Ref<Body> Collider::attachedBody() const {
    return object().FindInParents<Body>();
}

void Collider::Reshape() {
    // A disabled collider needs no mark: OnEnable sets one in any case.
    if (IsActiveAndEnabled()) TheSpace().NoteChanged(*proxy);
}

void Collider::OnEnable() {
    // Makes the next trigger step end pairs left from before and begin them again with an enter,
    // even in the same place.
    proxy->fresh = true;
    TheSpace().NoteChanged(*proxy);
}

void Collider::OnDisable() {
    TheSpace().Remove(*proxy);
    // Noted directly, since Reshape passes over disabled colliders. The next trigger step then
    // finds it without a tree and forgets its pairs without an exit.
    TheSpace().NoteChanged(*proxy);
}

void Collider::OnDestroy() {
    // Partners hold plain pointers to this proxy, which must be gone before it is freed.
    PerRun<TriggerPairs>().Forget(*proxy);
}

void Collider::OnMoved() {
    Reshape();
}

void Collider::OnLayerChanged() {
    Reshape();
}

void Collider::OnReparented() {
    // The actor is looked up among the parents, and a new parent may bring another.
    proxy->actorKnown = false;
    Reshape();
}

void BoxCollider::SetSize(Vec3 size) {
    localSize = size;
    Reshape();
}

void BoxCollider::Describe(Shape& shape) const {
    shape.SetBox(BoxMatrix(transform().matrix(), center(), localSize));
}

void SphereCollider::SetRadius(float radius) {
    localRadius = radius;
    Reshape();
}

void SphereCollider::Describe(Shape& shape) const {
    const Vec3 scale = glm::abs(transform().scale());
    const Vec3 middle = transform().TransformPoint(center());
    // A ball is a segment of no length. A mirrored scale counts by its size: radius 0.5 under (1,
    // -3, 2) gives 1.5.
    shape.SetRound(middle, middle, localRadius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float radius) {
    localRadius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    localHeight = height;
    Reshape();
}

void CapsuleCollider::Describe(Shape& shape) const {
    DescribeAt(transform().TransformPoint(center()), transform().up(), shape);
}

void CapsuleCollider::DescribeAt(Vec3 middle, Vec3 axis, Shape& shape) const {
    const Vec3 scale = glm::abs(transform().scale());
    const float radius = localRadius * std::max(scale.x, scale.z);
    // From the middle to the centre of a cap, along an `axis` of length 1: height 2 and radius 0.5
    // give 0.5. A height below twice the radius gives 0, a ball.
    const Vec3 half = axis * std::max(localHeight * scale.y / 2 - radius, 0.0f);
    shape.SetRound(middle - half, middle + half, radius);
}

CollisionMesh::CollisionMesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices) {
    if (indices.empty() || indices.size() % 3 != 0) throw Fault("a collision mesh needs whole triangles");
    // Meshes made for drawing repeat a corner for each face that meets there.
    std::map<std::array<float, 3>, std::uint32_t> known;
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) throw Fault("a collision mesh names a vertex that it does not have");
        const Vec3 vertex = vertices[index];
        // The next free index is offered and taken only if the place is new, so it must be
        // followed by the push. A cube drawn with 24 vertices ends up with 8 corners; vertices
        // that no index names are left out.
        const auto [place, isNew] = known.try_emplace({vertex.x, vertex.y, vertex.z}, corners.size());
        if (isNew) corners.push_back(vertex);
        triangles.push_back(place->second);
    }
    convex = IsClosedAndConvex(corners, triangles);
}

void MeshCollider::Describe(Shape& shape) const {
    shape.SetMesh(*mesh, transform().matrix());
}

}  // namespace Engine
