#pragma once

#include "modes/quarrow/data/enums.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/camera/shake_camera.h"
#include "modes/shared/camera/strafe_camera.h"

namespace Quarrow {

using CameraFollow = Shared::OrbitFollow;
using CameraCollider = Shared::OrbitCollider;
using CameraStrafe = Shared::CameraStrafe;
using ShakeCamera = Shared::ShakeCamera;

/// The rig: a camera that trails the player, or one over its shoulder while the hook is held.
class CameraController : public Component {
public:
    Ref<Camera> _MainCamera;
    CameraMode mode = CameraMode::FollowTarget;
    Ref<CameraFollow> _FollowPlayer;
    Ref<CameraStrafe> _CameraStrafe;
    Ref<CameraCollider> _CameraCollider;
    Ref<ShakeCamera> _ShakeCamera;

    void SetInfo();
    void SetCameraMode(CameraMode newMode);
    void UpdateCameraByPlayerMode(PlayerMode playerMode);
    void SetCameraToFollowPlayer();
    /// Behind the player, looking the way it faces.
    void LookBehindPlayer();

private:
    void EnterFollow();
    void EnterStrafe();
    void AimStrafeAtPlayer();
    void KeepClearOfWalls(bool on);
};

/// Makes `root` the rig, with the main camera.
CameraController& AddCameraRig(Object& root);

}  // namespace Quarrow
