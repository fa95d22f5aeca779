/*
 * Hands the view to the player's focus camera and back, with `isFramingPlayer` making repeated
 * calls harmless. The flag is set only once a focus camera was found, so a call without a player
 * can be repeated later.
 */
#include "modes/shared/camera/framing_rig.h"

namespace Shared {

void FramingRig::LookAlong(Vec3 direction) {
    _FollowPlayer->SnapBehindDirection(direction, RestPitch);
    // The snap only turns the rig; setting the position here skips the gradual trailing. The
    // target must be set by now.
    transform().SetPosition(_FollowPlayer->target->position());
}

void FramingRig::SwitchCameraShop() {
    FocusCamera* focus = playerFocus();
    if (isFramingPlayer || !focus) return;
    focus->main = _MainCamera;
    focus->SetFocus();
    isFramingPlayer = true;
}

void FramingRig::SwitchThirdPersionCamera() {
    // The flag is cleared even if the player has gone, so the next player can be framed.
    if (!std::exchange(isFramingPlayer, false)) return;
    if (FocusCamera* focus = playerFocus()) focus->SetOutFocus();
}

void BuildFramingRig(FramingRig& rig) {
    rig._FollowPlayer = rig.object().Add<OrbitFollow>();
    rig._FollowPlayer->smooth_speed = 0.3f;
    rig._FollowPlayer->minY = -60;  // the hook is aimed with the camera
    rig._MainCamera = rig._FollowPlayer->BuildRig(FramingRig::FollowDistance, FramingRig::RestPitch);
    rig._CameraCollider = rig._FollowPlayer->_cameraCollider;
}

}  // namespace Shared
