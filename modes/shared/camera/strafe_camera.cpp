/*
 * Keeps a yaw and a pitch as the only state of the look and derives the rest from them each late
 * frame: the player's facing, the camera's pose and the aim point. Initialize goes the other way
 * once, reading both angles off the aim point's position.
 */
#include "modes/shared/camera/strafe_camera.h"

namespace Shared {

bool CameraStrafe::HasRefs() const {
    if (aimAtPoint && shoulderPoint && playerRoot && touchField) return true;
    Log::Error("camera strafe missing required refs");
    return false;
}

// With the default limits a zoom of 0.8 is held to 0.5, half a metre behind the pivot.
Vec3 CameraStrafe::Eye(Vec3 pivot, Vec3 forward) const {
    return pivot - std::clamp(zoomOffset, minZoomOffset, maxZoomOffset) * forward;
}

void CameraStrafe::Initialize() {
    constexpr float SamePlace = 1e-4f;  // square metres
    if (!HasRefs()) return;
    const Vec3 pivot = Pivot();
    const Vec3 toAim = aimAtPoint->position() - pivot;
    // Within a centimetre of the pivot there is no usable direction to normalize, so the pose and
    // angles stay as they were.
    if (LengthSquared(toAim) <= SamePlace) return;
    _yaw = YawOf(toAim);
    // A positive pitch looks down, so an aim point above the shoulder is a negative one.
    _pitch = std::clamp(-Degrees(std::asin(Normalized(toAim).y)), pitchClamp.x, pitchClamp.y);
    const Quat look = Euler(_pitch, _yaw, 0);
    const Vec3 forward = look * Axis::Forward;
    transform().SetPose(Eye(pivot, forward), look);
    if (updateAimAtPointFromLook) aimAtPoint->SetPosition(pivot + forward * aimDistance);
}

void CameraStrafe::OnLateUpdate() {
    if (!HasRefs()) return;
    if (enableTouchLook) {
        _yaw += touchField->TouchDist.x * lookSensitivity.x;
        _pitch = std::clamp(_pitch + touchField->TouchDist.y * lookSensitivity.y, pitchClamp.x, pitchClamp.y);
    }
    playerRoot->SetRotation(Yaw(_yaw));

    const Vec3 pivot = Pivot();
    const Quat look = Euler(_pitch, _yaw, 0);
    const Vec3 forward = look * Axis::Forward;
    const float dt = Time::Delta();
    // A speed of 10 over a 0.02 second frame covers 0.2 of the remaining way; the cap at 1 keeps a
    // long frame from overshooting.
    transform().SetPose(
        Lerp(transform().position(), Eye(pivot, forward), std::clamp(positionLerpSpeed * dt, 0.0f, 1.0f)),
        Slerp(transform().rotation(), look, std::min(rotationLerpSpeed * dt, 1.0f)));
    // Placed from the target look, not the smoothed pose, so the aim point does not lag with the
    // camera.
    if (updateAimAtPointFromLook) aimAtPoint->SetPosition(pivot + forward * aimDistance);
}

}  // namespace Shared
