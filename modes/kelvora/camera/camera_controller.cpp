#include "modes/kelvora/camera/camera_controller.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/player_controller.h"

namespace Kelvora {
namespace {

// High and far enough that the player's shadow stays above the item slots at the top of a jump.
constexpr float RestPitch = 19;       // degrees; shallow, since the way on lies above
constexpr float FollowDistance = 12;  // metres

}  // namespace

void FocusCamera::ShowJoystick(bool isShown) {
    Ui().JoyStick(isShown);
}

void kvCameraController::SwitchCameraShop() {
    FocusCamera& focus = *Level()._pThirdPersonController->cameraFocus;
    focus.main = _MainCamera;
    focus.SetFocus();
}

void kvCameraController::SwitchThirdPersionCamera() {
    Level()._pThirdPersonController->cameraFocus->SetOutFocus();
}

void kvCameraController::LookAlong(Vec3 direction) {
    _FollowPlayer->SnapBehindDirection(direction, RestPitch);
    transform().SetPosition(_FollowPlayer->target->position());
}

kvCameraController& AddCameraRig(Object& root) {
    auto& rig = root.Add<kvCameraController>();
    rig._FollowPlayer = root.Add<kvFollowPlayer>();
    rig._FollowPlayer->smooth_speed = 0.3f;
    rig._FollowPlayer->minY = -60;  // the hook is aimed with the camera
    rig._MainCamera = rig._FollowPlayer->BuildRig(FollowDistance, RestPitch);
    rig._CameraCollider = rig._FollowPlayer->_cameraCollider;
    return rig;
}

}  // namespace Kelvora
