#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/camera/framing_rig.h"

namespace Kelvora {

using kvFollowPlayer = Shared::OrbitFollow;
using kvCameraCollider = Shared::OrbitCollider;

class FocusCamera : public Shared::FocusCamera {
    void ShowJoystick(bool isShown) override;
};
using kvFocusCamera = FocusCamera;

/// The camera rig.
class kvCameraController : public Shared::FramingRig {
    Shared::FocusCamera* playerFocus() const override;
};

/// Makes `root` the rig, with the main camera. It looks along the root's forward axis.
kvCameraController& AddCameraRig(Object& root);

}  // namespace Kelvora
