#include "modes/dravik/camera/camera_controller.h"

#include "modes/dravik/game_controller.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"

namespace Dravik {
namespace {

// High and far enough that the player's shadow stays above the item slots at the top of a jump.
constexpr float RestPitch = 19;    // degrees; shallow, since the way on lies above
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

void Dk_CameraController::SwitchCameraShop() {
    if (isFramingPlayer || !Controller()._pThirdPersonController) return;
    FocusCamera& focus = *Controller()._pThirdPersonController->_cameraFocus;
    focus.main = _MainCamera;
    focus.SetFocus();
    isFramingPlayer = true;
}

void Dk_CameraController::SwitchThirdPersionCamera() {
    if (!std::exchange(isFramingPlayer, false) || !Controller()._pThirdPersonController) return;
    Controller()._pThirdPersonController->_cameraFocus->SetOutFocus();
}

void Dk_CameraController::OnPlayerReplaced(dkPlayerController& old, dkPlayerController& now) {
    // The old body goes back to its pool; it must not come out of it again with its camera on.
    old._cameraFocus->SetOff();
    if (!isFramingPlayer) return;
    now._cameraFocus->main = _MainCamera;
    now._cameraFocus->HoldFocus();
}

void Dk_CameraController::SwitchFirstPersionCamera(Callback<> onComplete) {
    Run(SmoothTransitionToFirstPerson(std::move(onComplete)));
}

Task Dk_CameraController::SmoothTransitionToFirstPerson(Callback<> onComplete) {
    _FollowPlayer->SetEnabled(false);
    thirdPersonLimits = {_CameraCollider->dis_min, _CameraCollider->dis_max};
    _CameraCollider->dis_min = _CameraCollider->dis_max = 0;
    _CameraCollider->SetEnabled(false);
    _P0Rotation = _FollowPlayer->po->localRotation();
    _ThirdPersonPos = transform().position();
    _ThirdPersonRotation = transform().rotation();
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
    const Vec3 fromPosition = transform().position();
    const Quat fromRotation = transform().rotation();
    const Quat fromPivot = _FollowPlayer->po->localRotation();
    const Vec3 fromCamera = _MainCamera->transform().localPosition();
    const auto place = [&](float f) {
        transform().SetPose(Lerp(fromPosition, toPosition, f), Slerp(fromRotation, toRotation, f));
        _FollowPlayer->po->SetLocalRotation(Slerp(fromPivot, toPivot, f));
        _MainCamera->transform().SetLocalPosition(Lerp(fromCamera, toCamera, f));
    };
    for (float elapsed = 0; elapsed < BlendTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        place(std::clamp(elapsed / BlendTime, 0.0f, 1.0f));
    }
    place(1);
}

void Dk_CameraController::LookAlong(Vec3 direction) {
    _FollowPlayer->SnapBehindDirection(direction, RestPitch);
    transform().SetPosition(_FollowPlayer->target->position());
}

Dk_CameraController& AddCameraRig(Object& root, Object& shopView) {
    auto& rig = root.Add<Dk_CameraController>();
    rig._FollowPlayer = root.Add<Dk_FollowPlayer>();
    rig._FollowPlayer->smooth_speed = 0.3f;
    rig._FollowPlayer->minY = -60;  // the hook is aimed with the camera
    rig._MainCamera = rig._FollowPlayer->BuildRig(FollowDistance, RestPitch);
    rig._CameraCollider = rig._FollowPlayer->_cameraCollider;
    rig._ShakeCamera = root.Add<Dk_ShakeCamera>();
    rig._ShopCamera = shopView.Add<Camera>();
    rig._ShopCamera->SetEnabled(false);
    return rig;
}

}  // namespace Dravik
