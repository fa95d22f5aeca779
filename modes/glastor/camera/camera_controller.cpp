#include "modes/glastor/camera/camera_controller.h"

#include "hub/game_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"

namespace Glastor {

void CameraController::SetTarget(Ref<Transform> target, Vec3 forward) {
    rig->SetTarget(target);
    if (target) rig->transform().SetPosition(target->position());
    rig->SnapBehindDirection(forward, pitch);
}

void CameraController::OnUpdate() {
    const auto level = GameController::Instance();
    rig->lowestHeight = level && rig->target ? level->FloorUnder(rig->target->position()) : -Infinity;
}

void CameraController::ChangeCamType(CamType camType) {
    if (camType == view->camType()) return;
    view->ChangeCamType(camType);
    // From the eyes the view starts level, so that a shot flies at what stands ahead.
    if (camType == CamType::first_person && rig->po) rig->po->SetLocalRotation({});
    const auto ui = UIManager::Instance();
    if (!ui || !ui->InGamePanel) return;
    // The eyes shoot, they do not hook; back behind the player, the buttons are those of what is worn again.
    if (camType == CamType::first_person) {
        ui->InGamePanel->ShowHookControls(false);
    } else {
        ui->InGamePanel->UpdateAttackButtons(EquipProfile().GetCurrentSlapID());
    }
}

}  // namespace Glastor
