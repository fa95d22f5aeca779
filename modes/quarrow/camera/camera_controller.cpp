/*
 * Switches the main camera between two drivers: a follow rig that carries it on an arm behind the
 * player, and a strafe camera that moves it directly while the hook is held.
 * `UpdateCameraByPlayerMode` turns the player's mode into a camera mode, and `SetCameraMode` shuts
 * the old driver down before entering the new one. The player is looked up afresh from the level
 * each time, so a replaced player is picked up on the next call. `AddCameraRig` builds the parts,
 * and `SetInfo` then puts them in the follow state.
 */
#include "modes/quarrow/camera/camera_controller.h"

#include "hub/kit/camera/camera_clearance.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/player/player_controller.h"

namespace Quarrow {
namespace {

constexpr float RestPitch = 16;              // degrees
// Used both to build the rig and to put the camera back after strafing, so the arm has the same
// length each time.
constexpr float FollowDistance = 11;         // metres
// A drag of 100 pixels turns the view by 20 degrees.
constexpr float LookDegreesPerPixel = 0.2f;  // of drag, at any frame rate

}  // namespace

void CameraController::SetInfo() {
    // The strafe camera waits for the hook; until then the follow camera alone moves the main one.
    if (_CameraStrafe) _CameraStrafe->SetEnabled(false);
    // The mode is set directly because `SetCameraMode` returns early when the mode is unchanged,
    // and follow is already the default; `EnterFollow` would then be skipped.
    mode = CameraMode::FollowTarget;
    EnterFollow();
}

void CameraController::SetCameraMode(CameraMode newMode) {
    if (newMode == mode) return;
    if (_FollowPlayer) _FollowPlayer->SetEnabled(false);
    if (_CameraStrafe) _CameraStrafe->SetEnabled(false);
    if (_CameraCollider) _CameraCollider->SetEnabled(false);
    mode = newMode;
    if (mode == CameraMode::StrafeTarget) return EnterStrafe();
    if (mode == CameraMode::FollowTarget) return EnterFollow();
}

void CameraController::KeepClearOfWalls(bool on) {
    // The clearance pulls the camera in towards the follow rig's pivot, which the strafe camera has left behind.
    if (!_MainCamera) return;
    if (const auto clearance = _MainCamera->object().Find<Common::CameraClearance>()) clearance->SetEnabled(on);
}

void CameraController::EnterFollow() {
    if (_CameraStrafe) _CameraStrafe->SetEnabled(false);
    KeepClearOfWalls(true);
    if (_FollowPlayer) _FollowPlayer->SetEnabled(true);
    if (_CameraCollider) _CameraCollider->SetEnabled(true);
    // The strafe camera moved the main camera itself: it goes back on its arm behind the pivot.
    if (_MainCamera && _FollowPlayer && _FollowPlayer->po) {
        // The local pose is overwritten straight after, so what the strafe camera left behind does
        // not matter: 11 m back along the pivot's own axis, with no turn against it.
        _MainCamera->object().SetParent(_FollowPlayer->po, Keep::LocalPose);
        _MainCamera->transform().SetLocalPosition({0, 0, -FollowDistance});
        _MainCamera->transform().SetLocalRotation({});
    }
    SetCameraToFollowPlayer();
}

void CameraController::EnterStrafe() {
    // The follow rig's collider, clearance and follower all go off before the strafe camera comes
    // on, so that two drivers do not pull at one camera.
    if (_CameraCollider) _CameraCollider->SetEnabled(false);
    KeepClearOfWalls(false);
    if (_FollowPlayer) _FollowPlayer->SetEnabled(false);
    AimStrafeAtPlayer();
}

void CameraController::AimStrafeAtPlayer() {
    if (!_CameraStrafe) return;
    const auto player = GameController::Instance() ? Level().Player : Ref<PlayerController>{};
    if (!player) return;
    _CameraStrafe->aimAtPoint = player->AimAtPoint;
    _CameraStrafe->shoulderPoint = player->ShoulderPoint;
    _CameraStrafe->playerRoot = player->transform();
    // Searched for once and then kept for as long as the reference holds.
    if (!_CameraStrafe->touchField) _CameraStrafe->touchField = Scenes::Find<Pavrel::TouchField>();
    _CameraStrafe->SetEnabled(true);
    _CameraStrafe->Initialize();
}

void CameraController::UpdateCameraByPlayerMode(PlayerMode playerMode) {
    if (playerMode == PlayerMode::Strafe) {
        if (!_CameraStrafe) return Log::Info("camera controller missing strafe camera");
        // Already strafing, it still aims again: `SetCameraMode` would do nothing, and the points
        // could belong to an earlier player. The follow branch below does the same with its
        // target.
        return mode == CameraMode::StrafeTarget ? AimStrafeAtPlayer() : SetCameraMode(CameraMode::StrafeTarget);
    }
    if (!_FollowPlayer) return Log::Info("camera controller missing follow camera");
    mode != CameraMode::FollowTarget ? SetCameraMode(CameraMode::FollowTarget) : SetCameraToFollowPlayer();
}

void CameraController::SetCameraToFollowPlayer() {
    if (!_FollowPlayer) return;
    const auto player = GameController::Instance() ? Level().Player : Ref<PlayerController>{};
    // Without a player the target is cleared, so the rig does not go on trailing an old one.
    _FollowPlayer->SetTarget(player ? player->LookAtPoint : Ref<Transform>{});
}

void CameraController::LookBehindPlayer() {
    const auto player = GameController::Instance() ? Level().Player : Ref<PlayerController>{};
    // Does nothing while strafing, when the follow rig does not drive the camera.
    if (!player || !_FollowPlayer || mode != CameraMode::FollowTarget) return;
    _FollowPlayer->SnapBehindDirection(player->transform().forward(), RestPitch);
    // The rig itself is put at the look-at point at once, instead of trailing there from where it
    // was.
    transform().SetPosition(player->LookAtPoint->position());
}

CameraController& AddCameraRig(Object& root) {
    auto& rig = root.Add<CameraController>();
    rig._FollowPlayer = root.Add<CameraFollow>();
    rig._FollowPlayer->smooth_speed = 0.35f;
    rig._FollowPlayer->turnByFrameTime = false;
    rig._FollowPlayer->speedRotate = LookDegreesPerPixel;
    rig._FollowPlayer->minY = -40;  // the hook is aimed with the camera
    rig._MainCamera = rig._FollowPlayer->BuildRig(FollowDistance, RestPitch);
    rig._CameraCollider = rig._FollowPlayer->_cameraCollider;
    // It sits on the main camera's own object, unlike the follower, which sits on the root and
    // carries the camera as a child.
    rig._CameraStrafe = rig._MainCamera->object().Add<CameraStrafe>();
    rig._CameraStrafe->shoulderOffset = {0, 0.2f, 0};
    rig._CameraStrafe->zoomOffset = 0.5f;
    rig._CameraStrafe->SetEnabled(false);
    rig._ShakeCamera = rig._MainCamera->object().Add<ShakeCamera>();
    return rig;
}

}  // namespace Quarrow
