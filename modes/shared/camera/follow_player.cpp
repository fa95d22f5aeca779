/*
 * Moves the rig's root in the update, ahead of the collider's late update, which places the
 * camera. AddFollowRig puts the camera and the pivot side by side under the root, so the camera
 * gets its pitch from the root and not from the pivot. Without a target the root neither moves nor
 * turns.
 */
#include "modes/shared/camera/follow_player.h"

#include "art/layers.h"
#include "hub/kit/camera/camera_clearance.h"

using namespace Common;

namespace Pavrel {

void pz_FollowPlayer::OnStart() {
    if (!_touchField) _touchField = Scenes::Find<TouchField>(Inactive::Include);
}

void pz_FollowPlayer::SetTarget(Ref<Transform> newTarget) {
    target = newTarget;
    _cameraCollider->SetTarget(newTarget);
}

void pz_FollowPlayer::SetInfo() {
    transform().SetLocalRotation(Euler(35, target ? target->yaw() : 0, 0));
    po->SetLocalRotation({});
}

void pz_FollowPlayer::ResetCam(Vec3 euler, Ref<Transform> player) {
    transform().SetRotation(Euler(45, euler.y, 0));
    po->SetLocalRotation({});
    // Only the collider gets this player; the root goes on trailing `target`.
    _cameraCollider->SetTarget(player);
}

void pz_FollowPlayer::OnUpdate() {
    if (!target) return;
    // The share is per frame, not per second: at 0.3, a gap of 10 m shrinks to 7 and then 4.9.
    transform().SetPosition(Lerp(transform().position(), target->position(), smooth_speed));
    Turn(_touchField ? _touchField->TouchDist * speedRotate : Vec2{});
}

void pz_FollowPlayer::Turn(Vec2 degrees) {
    // std::clamp is undefined when its lower bound exceeds the upper one.
    if (minY > maxY) throw Fault("the camera rig's minY is above its maxY");
    const Vec3 angles = EulerAngles(transform().localRotation());
    // As a signed angle: just above the horizon is -1, not 359, which the clamp would snap to the far limit.
    const float pitch = std::clamp(DeltaAngle(0, angles.x) + degrees.y, minY, maxY);
    transform().SetLocalRotation(Euler(pitch, angles.y + degrees.x, 0));
    // The pivot takes the whole drag: from a pitch of 35, a turn of 40 stops the root at 70 but
    // still turns the pivot by 40.
    po->Rotate({degrees.y, 0, 0});
}

pz_FollowPlayer& AddFollowRig(Object& root) {
    auto& rig = root.Add<pz_FollowPlayer>();
    auto& collider = root.Add<pz_CameraCollider>();
    auto& camera = root.AddChild("Camera", {0, 0, -collider.dis_max}).Add<Camera>();
    collider._cam = camera;
    collider._layerMask = LayerMask::Of(Art::Layers::Ground);
    KeepInTheClear(camera, collider._layerMask);
    rig._cameraCollider = collider;
    rig.cam = camera.transform();
    rig.po = root.AddChild("Pivot");
    return rig;
}

}  // namespace Pavrel
