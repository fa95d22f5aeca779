/*
 * Runs the hand-over as two coroutines guarded by two flags: `blending` blocks both while a glide
 * runs, and `handedOver` decides which may start next. The follow rig and the wall test are off
 * during the glides, as they would write to the same transforms.
 */
#include "modes/shared/camera/rig_hand_over.h"

#include "engine/platform/log.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Ormund {

void RigHandOver::SwitchFirstPersionCamera(Callback<> onComplete) {
    if (handedOver || blending) return;
    Run(SmoothTransitionToFirstPerson(std::move(onComplete)));
}

Task RigHandOver::SmoothTransitionToFirstPerson(Callback<> onComplete) {
    const Ref<Camera> camera = CameraToTake();
    if (!camera) co_return;
    blending = true;
    _ShopCamera = camera;
    _FollowPlayer->SetEnabled(false);
    _CameraCollider->dis_min = _CameraCollider->dis_max = 0;
    _CameraCollider->SetEnabled(false);
    // Saved before the blend moves the rig, since the way back ends at these values.
    _P0Rotation = _FollowPlayer->po->localRotation();
    _ThirdPersonPos = transform().position();
    _ThirdPersonRotation = transform().rotation();
    co_await Shared::BlendRig(transform(), *_FollowPlayer->po, _MainCamera->transform(), PoseAt(*camera), BlendTime);
    blending = false;
    if (!_ShopCamera) co_return;
    _ShopCamera->SetEnabled(true);
    _MainCamera->SetEnabled(false);
    handedOver = true;
    ShowControls(false);
    // Runs last, with both flags settled, so the callback may itself start the way back.
    if (onComplete) onComplete();
}

Task RigHandOver::SmoothTransitionToThirdPerson() {
    if (!handedOver || blending) co_return;
    blending = true;
    // Cleared at the start of the glide, so IsHandedOver is already false while the rig flies
    // back; `blending` keeps a new switch out until then.
    handedOver = false;
    _MainCamera->SetEnabled(true);
    if (_ShopCamera) _ShopCamera->SetEnabled(false);
    _CameraCollider->dis_min = NearestOnReturn;
    _CameraCollider->dis_max = FarthestOnReturn;
    // The camera ends at the wall test's new `dis_max`, so with no wall it has nothing left to
    // ease when the test resumes.
    co_await Shared::BlendRig(transform(), *_FollowPlayer->po, _MainCamera->transform(),
                              {_ThirdPersonPos, _ThirdPersonRotation, _P0Rotation, {0, 0, -FarthestOnReturn}},
                              BlendTime);
    blending = false;
    _FollowPlayer->SetEnabled(true);
    _CameraCollider->SetEnabled(true);
    ShowControls(true);
}

void RigHandOver::SwitchShopCameraCallback() {
    Engine::Log::Info("Switched to Shop Camera");
}

}  // namespace Ormund
