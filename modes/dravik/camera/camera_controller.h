#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/camera/focus_camera.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Dravik {

using Dk_FollowPlayer = Shared::OrbitFollow;
using Dk_CameraCollider = Shared::OrbitCollider;

class FocusCamera : public Shared::FocusCamera {
    void ShowJoystick(bool isShown) override;
};
using Dk_FocusCamera = FocusCamera;

/// The camera rig.
class Dk_CameraController : public Component {
public:
    Ref<Camera> _MainCamera;
    Ref<Dk_FollowPlayer> _FollowPlayer;
    Ref<Dk_CameraCollider> _CameraCollider;

    /// Cuts to the view from behind a player who faces that way.
    void LookAlong(Vec3 direction);

    /// Flies round to the front of the player, who then stands in the left third of the screen; and back.
    void SwitchCameraShop();
    void SwitchThirdPersionCamera();
};

/// Makes `root` the rig, with the main camera. It looks along the root's forward axis.
Dk_CameraController& AddCameraRig(Object& root);

}  // namespace Dravik
