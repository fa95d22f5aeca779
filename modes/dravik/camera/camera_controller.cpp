#include "modes/dravik/camera/camera_controller.h"

#include "modes/dravik/game_controller.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"

namespace Dravik {
namespace {

// High and far enough that the player's shadow stays above the item slots at the top of a jump.
constexpr float RestPitch = 19;       // degrees; shallow, since the way on lies above
constexpr float FollowDistance = 12;  // metres

}  // namespace

void FocusCamera::ShowJoystick(bool isShown) {
    Ui().JoyStick(isShown);
}

void Dk_CameraController::SwitchCameraShop() {
    FocusCamera& focus = *Controller()._pThirdPersonController->_cameraFocus;
    focus.main = _MainCamera;
    focus.SetFocus();
}

void Dk_CameraController::SwitchThirdPersionCamera() {
    Controller()._pThirdPersonController->_cameraFocus->SetOutFocus();
}

void Dk_CameraController::LookAlong(Vec3 direction) {
    _FollowPlayer->SnapBehindDirection(direction, RestPitch);
    transform().SetPosition(_FollowPlayer->target->position());
}

Dk_CameraController& AddCameraRig(Object& root) {
    auto& rig = root.Add<Dk_CameraController>();
    rig._FollowPlayer = root.Add<Dk_FollowPlayer>();
    rig._FollowPlayer->smooth_speed = 0.3f;
    rig._FollowPlayer->minY = -60;  // the hook is aimed with the camera
    rig._MainCamera = rig._FollowPlayer->BuildRig(FollowDistance, RestPitch);
    rig._CameraCollider = rig._FollowPlayer->_cameraCollider;
    return rig;
}

}  // namespace Dravik
