#include "modes/kelvora/camera/camera_controller.h"

#include "hub/kit/camera/camera_clearance.h"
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
    // Walled in on the summit's crown, the camera rises and looks down on the player, whose middle lies this far
    // below the point it turns about; not where the player has raised the view from its rest to aim the hook.
    auto& clearance = *rig._MainCamera->object().Find<Common::CameraClearance>();
    clearance.closeIn = 3;
    clearance.figureBelow = 1.8f;
    clearance.aimingAbove = Shared::FramingRig::RestPitch - 9;
    return rig;
}

}  // namespace Kelvora
