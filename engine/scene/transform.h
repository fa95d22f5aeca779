#pragma once

#include <cstdint>

#include "engine/base/owner.h"
#include "engine/math/math.h"

namespace Engine {

class Object;

/// Where an object is. Every `Object` is one: take a `Transform` where only the place matters.
/// Names without "local" are in world space, which is worked out when it is first asked for after a change.
class Transform : public Owner {
public:
    Object& object();
    const Object& object() const;

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation = {});

    Vec3 position() const { return World().position; }
    Quat rotation() const { return World().rotation; }

    /// The product of the scales above it: exact unless a turned child sits under an unevenly scaled parent.
    Vec3 scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 forward() const { return rotation() * Axis::Forward; }
    Vec3 right() const { return rotation() * Axis::Right; }
    Vec3 up() const { return rotation() * Axis::Up; }

    /// Each in 0..360.
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    float yaw() const { return eulerAngles().y; }

    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }

    /// Turns by Euler angles about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(local.rotation * Euler(degrees)); }

    /// Does nothing when it stands on the point.
    void LookAt(Vec3 point);

    /// From local to world space.
    const Mat4& matrix() const {
        World();
        return worldMatrix;
    }
    Vec3 TransformPoint(Vec3 localPoint) const { return matrix() * Vec4(localPoint, 1); }
    Vec3 TransformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

private:
    friend class Object;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    Transform() = default;

    const Pose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();

    Transform* above = nullptr;
    Pose local;
    mutable bool stale = true;  // then so is everything below
    mutable Pose world;
    mutable Mat4 worldMatrix;
};

}  // namespace Engine
