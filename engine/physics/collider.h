#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace Engine {

class Body;

namespace Collide {
class Space;
struct Proxy;
struct Shape;
}  // namespace Collide

/// Marks a component whose object moves as one with the colliders below it: a body, a controller, an agent.
/// The colliders of one actor never block or trigger each other.
class PhysicsActor {
protected:
    virtual ~PhysicsActor() = default;
};

/// A solid shape, or a trigger that reports what is inside it. Sizes are local and follow the object's scale.
/// To move one, move its transform: no body is needed, and one that stands still costs nothing.
///
/// Trigger events come in the physics step, to every component (enabled or not) on the objects of both colliders and
/// of their bodies or controllers. Enabling a collider over another gives enter, a teleport gives exit and enter, and
/// disabling gives no exit. A trigger that never moves does not report the untagged scenery that it was built in.
class Collider : public BuiltInComponent {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    Collider& SetTrigger(bool on = true);

    Vec3 center() const { return localCenter; }

    /// In world space, enabled or not.
    Bounds bounds() const;

    /// The nearest point of the shape; `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// The body on its object or the nearest above it, if any.
    Ref<Body> attachedBody() const;

protected:
    explicit Collider(Vec3 center);

    /// Call after a change of size.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collide::Space;

    /// Fills in the shape in world space.
    virtual void Describe(Collide::Shape& shape) const = 0;

    void OnDestroy() override;
    void OnMoved() override;
    void OnLayerChanged() override;
    void OnReparented() override;

    Vec3 localCenter;
    bool trigger = false;
    std::unique_ptr<Collide::Proxy> proxy;
};

///     pad.Add<BoxCollider>(Vec3{3, 1, 3}).SetTrigger();
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), localSize(size) {}

    Vec3 size() const { return localSize; }
    void SetSize(Vec3 size);

private:
    void Describe(Collide::Shape& shape) const override;

    Vec3 localSize;
};

/// Under an uneven scale it stays round and takes the largest.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), localRadius(radius) {}

    float radius() const { return localRadius; }
    void SetRadius(float radius);

private:
    void Describe(Collide::Shape& shape) const override;

    float localRadius;
};

/// Along its object's Y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), localRadius(radius), localHeight(height) {}

    float radius() const { return localRadius; }
    float height() const { return localHeight; }
    void SetRadius(float radius);
    void SetHeight(float height);

protected:
    void DescribeAt(Vec3 middle, Vec3 axis, Collide::Shape& shape) const;

private:
    void Describe(Collide::Shape& shape) const override;

    float localRadius;
    float localHeight;
};

/// Triangles to collide with, in either winding. Keep them few: a ramp, a drum, a bowl.
/// A closed convex mesh is solid throughout; any other is only its surface.
class CollisionMesh {
public:
    /// Three indices make a triangle. An index without a vertex, or no triangle at all, is a fault.
    CollisionMesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices);

    const std::vector<Vec3>& vertices() const { return corners; }
    const std::vector<std::uint32_t>& indices() const { return triangles; }
    bool isConvex() const { return convex; }

private:
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> triangles;
    bool convex;
};

class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : Collider({}), mesh(std::move(mesh)) {}
    MeshCollider(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices)
        : MeshCollider(std::make_shared<CollisionMesh>(vertices, indices)) {}

private:
    void Describe(Collide::Shape& shape) const override;

    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace Engine
