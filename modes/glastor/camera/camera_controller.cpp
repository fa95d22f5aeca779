#include "modes/glastor/camera/camera_controller.h"

namespace Glastor {

void CameraController::SetTarget(Ref<Transform> target, Vec3 forward) {
    rig->SetTarget(target);
    if (target) rig->transform().SetPosition(target->position());
    rig->SnapBehindDirection(forward, pitch);
}

void CameraController::ChangeCamType(CamType camType) {
    if (camType == view->camType()) return;
    view->ChangeCamType(camType);
    // From the eyes the view starts level, so that a shot flies at what stands ahead.
    if (camType == CamType::first_person && rig->po) rig->po->SetLocalRotation({});
}

}  // namespace Glastor
