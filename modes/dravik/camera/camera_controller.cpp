#include "modes/dravik/camera/camera_controller.h"

#include "modes/dravik/game_controller.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/shared/camera/rig_blend.h"

namespace Dravik {
namespace {

constexpr float BlendTime = 0.3f;  // seconds, to the shop view and back

}  // namespace

void FocusCamera::ShowJoystick(bool isShown) {
    Ui().JoyStick(isShown);
}

void FocusCamera::HoldFocus() {
    main->SetEnabled(false);
    focusCamera->SetEnabled(true);
    transform().SetPose(target->position(), LookRotation(lockAt->position() - target->position()));
    ShowJoystick(false);
}

Shared::FocusCamera* Dk_CameraController::playerFocus() const {
    const auto player = Controller()._pThirdPersonController;
    return player ? player->_cameraFocus.Get() : nullptr;
}

void Dk_CameraController::OnPlayerReplaced(dkPlayerController& old, dkPlayerController& now) {
    // The old body goes back to its pool; it must not come out of it again with its camera on.
    old._cameraFocus->SetOff();
    if (!isFramingPlayer) return;
    now._cameraFocus->main = _MainCamera;
    now._cameraFocus->HoldFocus();
}

void Dk_CameraController::SwitchFirstPersionCamera(Callback<> onComplete) {
    // One glide at a time: a shop closed while the rig glides to it turns the rig back, and the glide it left never
    // ends by switching the shop view on behind the player.
    const bool wasReturning = returning && transition.IsRunning();
    transition.Stop();
    returning = false;
    transition = RunRoutine(SmoothTransitionToFirstPerson(std::move(onComplete), !wasReturning));
}

void Dk_CameraController::SwitchThirdPersionCameraBack() {
    transition.Stop();
    returning = true;
    transition = RunRoutine(SmoothTransitionToThirdPerson());
}

Task Dk_CameraController::SmoothTransitionToFirstPerson(Callback<> onComplete, bool fromThirdPerson) {
    _FollowPlayer->SetEnabled(false);
    _CameraCollider->SetEnabled(false);
    if (fromThirdPerson) {  // a rig caught on its way back keeps the place it is going back to
        thirdPersonLimits = {_CameraCollider->dis_min, _CameraCollider->dis_max};
        _P0Rotation = _FollowPlayer->po->localRotation();
        _ThirdPersonPos = transform().position();
        _ThirdPersonRotation = transform().rotation();
    }
    _CameraCollider->dis_min = _CameraCollider->dis_max = 0;
    co_await Blend(_ShopCamera->transform().position(), Euler(0, 180, 0), Quat{}, Vec3{});
    _ShopCamera->SetEnabled(true);
    _MainCamera->SetEnabled(false);
    Ui().JoyStick(false);
    if (onComplete) onComplete();
}

Task Dk_CameraController::SmoothTransitionToThirdPerson() {
    _MainCamera->SetEnabled(true);
    _ShopCamera->SetEnabled(false);
    std::tie(_CameraCollider->dis_min, _CameraCollider->dis_max) = thirdPersonLimits;
    _FollowPlayer->po->SetLocalRotation(Quat{});
    co_await Blend(_ThirdPersonPos, _ThirdPersonRotation, _P0Rotation, {0, 0, -thirdPersonLimits.second});
    _FollowPlayer->SetEnabled(true);
    _CameraCollider->SetEnabled(true);
    Ui().JoyStick(true);
}

void Dk_CameraController::SwitchShopCameraCallback() {
    Log::Info("Switched to Shop Camera");
}

Task Dk_CameraController::Blend(Vec3 toPosition, Quat toRotation, Quat toPivot, Vec3 toCamera) {
    return Shared::BlendRig(transform(), *_FollowPlayer->po, _MainCamera->transform(),
                            {toPosition, toRotation, toPivot, toCamera}, BlendTime);
}

Dk_CameraController& AddCameraRig(Object& root, Object& shopView) {
    auto& rig = root.Add<Dk_CameraController>();
    Shared::BuildFramingRig(rig);
    rig._ShakeCamera = root.Add<Dk_ShakeCamera>();
    rig._ShopCamera = shopView.Add<Camera>();
    rig._ShopCamera->SetEnabled(false);
    return rig;
}

}  // namespace Dravik
