/*
 * Keeps each object's place as a local pose and derives the world pose from it on demand. The
 * world-space setters convert into the parent's space and end in the local setters, which mark
 * this transform and everything below it stale. The next read of a world value refreshes the
 * transform, and its parents before it.
 */
#include "engine/scene/transform.h"

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Engine {

Object& Transform::object() {
    return static_cast<Object&>(*this);
}
const Object& Transform::object() const {
    return static_cast<const Object&>(*this);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == local.rotation) return;
    // Kept at unit length, because the conjugate serves as the inverse elsewhere and is that only
    // for unit quaternions.
    local.rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) Invalidate();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(above ? glm::conjugate(above->rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction));
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (above) point = above->InverseTransformPoint(point);
    point = glm::conjugate(local.rotation) * (point - local.position);
    // An axis scaled to zero has no inverse and yields 0: with scale (2, 0, 1), an offset of (4,
    // 3, 1) becomes (2, 0, 1).
    for (int axis = 0; axis < 3; ++axis) point[axis] = local.scale[axis] != 0 ? point[axis] / local.scale[axis] : 0;
    return point;
}

void Transform::Refresh() const {
    const glm::mat3 basis = glm::mat3_cast(local.rotation);
    worldMatrix = Mat4(Vec4(basis[0] * local.scale.x, 0), Vec4(basis[1] * local.scale.y, 0),
                       Vec4(basis[2] * local.scale.z, 0), Vec4(local.position, 1));
    world = local;
    if (above) {
        // This call refreshes the parent, so it must come before the next line reads the parent's
        // world pose directly.
        worldMatrix = above->matrix() * worldMatrix;
        world = {Vec3(worldMatrix[3]), above->world.rotation * local.rotation, above->world.scale * local.scale};
    }
    stale = false;
}

void Transform::Invalidate() {
    // A stale transform has only stale ones below it, so the walk can stop here.
    if (std::exchange(stale, true)) return;
    for (BuiltInComponent* builtIn : object().builtIns) builtIn->OnMoved();
    for (const auto& child : object().childList) child->Invalidate();
}

}  // namespace Engine
