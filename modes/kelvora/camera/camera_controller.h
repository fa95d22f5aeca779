#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/camera/focus_camera.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Kelvora {

using kvFollowPlayer = Shared::OrbitFollow;
using kvCameraCollider = Shared::OrbitCollider;

class FocusCamera : public Shared::FocusCamera {
    void ShowJoystick(bool isShown) override;
};
using kvFocusCamera = FocusCamera;

/// The camera rig.
class kvCameraController : public Component {
public:
    Ref<Camera> _MainCamera;
    Ref<kvFollowPlayer> _FollowPlayer;
    Ref<kvCameraCollider> _CameraCollider;

    /// Cuts to the view from behind a player who faces that way.
    void LookAlong(Vec3 direction);

    /// Flies round to the front of the player, who then stands in the left third of the screen; and back.
    void SwitchCameraShop();
    void SwitchThirdPersionCamera();
};

/// Makes `root` the rig, with the main camera. It looks along the root's forward axis.
kvCameraController& AddCameraRig(Object& root);

}  // namespace Kelvora
