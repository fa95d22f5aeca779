#include "modes/glastor/camera/camera_controller.h"

namespace Glastor {

void CameraController::SetTarget(Ref<Transform> target, Vec3 forward) {
    rig->SetTarget(target);
    if (target) rig->transform().SetPosition(target->position());
    rig->SnapBehindDirection(forward, pitch);
}

void CameraController::ChangeCamType(CamType camType) {
    view->ChangeCamType(camType);
}

}  // namespace Glastor
