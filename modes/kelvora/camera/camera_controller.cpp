#include "modes/kelvora/camera/camera_controller.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/player_controller.h"

namespace Kelvora {

void FocusCamera::ShowJoystick(bool isShown) {
    Ui().JoyStick(isShown);
}

Shared::FocusCamera* kvCameraController::playerFocus() const {
    const auto player = Level()._pThirdPersonController;
    return player ? player->cameraFocus.Get() : nullptr;
}

kvCameraController& AddCameraRig(Object& root) {
    auto& rig = root.Add<kvCameraController>();
    Shared::BuildFramingRig(rig);
    return rig;
}

}  // namespace Kelvora
