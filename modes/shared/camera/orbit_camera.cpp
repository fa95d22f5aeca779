/*
 * Splits the orbit between two nodes: the root trails the target and yaws, the pivot under it
 * pitches, and the camera sits behind on the pivot's z axis. BuildRig makes the pivot and the
 * collider, which SetTarget and SnapBehindDirection use unchecked, so it comes first.
 */
#include "modes/shared/camera/orbit_camera.h"

#include "art/layers.h"
#include "hub/kit/camera/camera_clearance.h"

namespace Shared {

void OrbitCollider::SetPosition(float wanted) {
    constexpr float ShareClosedEachFrame = 0.5f;
    const float current = std::abs(_cam->transform().localPosition().z);
    // From 12 m with a wanted distance of 4 and no `offer`, the steps go to 8, 6 and 5. Here
    // `offer` is added before the clamp, so a zoom cannot leave the limits.
    const float distance = offer + Lerp(current, std::max(wanted, dis_min), ShareClosedEachFrame);
    _cam->transform().SetLocalPosition({0, 0, -std::clamp(distance, dis_min, std::max(dis_min, dis_max))});
}

Camera& OrbitFollow::BuildRig(float distance, float pitch) {
    Object& pivot = object().AddChild("Pivot", {}, Euler(pitch, 0, 0));
    auto& camera = pivot.AddChild("Camera", {0, 0, -distance}).Add<Camera>();
    po = pivot;
    _cameraCollider = object().Add<OrbitCollider>();
    _cameraCollider->_cam = camera;
    _cameraCollider->_layerMask = LayerMask::Of(Art::Layers::Ground);
    _cameraCollider->dis_max = distance;
    Common::KeepInTheClear(camera, _cameraCollider->_layerMask);
    return camera;
}

void OrbitFollow::OnStart() {
    if (!_touchField) _touchField = Scenes::Find<Pavrel::TouchField>(Inactive::Include);
}

void OrbitFollow::SetTarget(Ref<Transform> newTarget) {
    if (!target && newTarget) transform().SetPosition(newTarget->position());
    target = newTarget;
    _cameraCollider->SetTarget(newTarget);
}

void OrbitFollow::SnapBehindDirection(Vec3 direction, float pitch) {
    // A nearly vertical direction has no usable yaw. The limit is on the squared length, so it is
    // about 0.03.
    if (LengthSquared(Flat(direction)) <= 0.001f) return;
    transform().SetLocalRotation(Yaw(YawOf(direction)));
    po->SetLocalRotation(Euler(pitch, 0, 0));
}

void OrbitFollow::OnLateUpdate() {
    if (!target) return;
    Vec3 place = Lerp(transform().position(), target->position(), smooth_speed);
    place.y = std::max(place.y, lowestHeight);
    transform().SetPosition(place);

    // By frame time, a speed of 12 at 60 frames a second gives 0.2 degrees a pixel.
    const float degrees = turnByFrameTime ? speedRotate * Time::Delta() : speedRotate;
    const Vec2 turn = _touchField ? _touchField->TouchDist * degrees : Vec2{};
    // A pitch of 350 must be read as -10 before the drag is added; clamped as it is, it would snap
    // to `maxY`.
    const float pitch = ClampSigned(EulerAngles(po->localRotation()).x, minY, maxY);
    transform().SetLocalRotation(Yaw(transform().yaw() + turn.x));
    po->SetLocalRotation(Euler(std::clamp(pitch + turn.y, minY, maxY), 0, 0));
}

}  // namespace Shared
