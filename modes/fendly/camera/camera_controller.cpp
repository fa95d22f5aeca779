#include "modes/fendly/camera/camera_controller.h"

#include "hub/kit/camera/camera_clearance.h"
#include "modes/fendly/hud/ui_manager.h"

namespace Fendly {
namespace {

constexpr float RestPitch = 15, SideViewPitch = 10;          // degrees
constexpr float SideViewTime = 0.35f;                        // seconds
constexpr float TransitionTime = 0.3f;                       // the same, to and from the shop camera
constexpr float NearestDistance = 0.5f, FollowDistance = 9;  // metres
constexpr float WallRoom = 1.5f;  // metres from the camera to a wall beside it, where there is room
// Brought nearer the player than this by a wall, in a lodge's corner, the camera rises and looks down on the player
// and the zibbit carried over the head; the caught close-up, nearer by design, keeps its framing.
constexpr float CloseIn = 5, FigureBelow = 1;  // metres

}  // namespace

void fyFollowPlayer::SetNpcHouseSideViewByHouseId(int houseId, float duration) {
    KillTweens(transform());
    KillTweens(*po);
    RotateTo(transform(), Yaw(transform().yaw() + (houseId % 2 ? 90.0f : -90.0f)), duration);
    LocalRotateTo(*po, Euler(SideViewPitch, 0, 0), duration);
}

void FocusCamera::ShowJoystick(bool isShown) {
    Ui().JoyStick(isShown);
}

Tween fyCameraController::MoveCameraTo(Vec3 localPosition) {
    KillTweens(_MainCamera->transform());
    return LocalMoveTo(_MainCamera->transform(), localPosition, caughtCameraDuration);
}

void fyCameraController::ZoomCameraWhenCaught() {
    if (!normalCameraLocalPos) normalCameraLocalPos = _MainCamera->transform().localPosition();
    _CameraCollider->SetEnabled(false);
    MoveCameraTo(caughtCameraLocalPos);
}

void fyCameraController::ResetCameraAfterCaught() {
    if (!normalCameraLocalPos) return;
    MoveCameraTo(*normalCameraLocalPos).OnComplete(this, [this] { _CameraCollider->SetEnabled(true); });
}

void fyCameraController::SetNpcHouseSideViewByHouseId(int houseId) {
    _FollowPlayer->SetNpcHouseSideViewByHouseId(houseId, SideViewTime);
}

void fyCameraController::SnapCameraBehindDirection(Vec3 moveDirection) {
    _FollowPlayer->SnapBehindDirection(moveDirection, RestPitch);
}

void fyCameraController::SwitchFirstPersionCamera(Callback<> onComplete) {
    Run(EnterFirstPerson(std::move(onComplete)));
}

Task fyCameraController::EnterFirstPerson(Callback<> onComplete) {
    _FollowPlayer->SetEnabled(false);
    _CameraCollider->SetEnabled(false);
    thirdPersonPose = CurrentPose();
    thirdPersonPose.camera = {0, 0, -FollowDistance};
    co_await BlendTo({.position = _ShopCamera->transform().position(), .rotation = Yaw(180)});
    _ShopCamera->SetEnabled(true);
    _MainCamera->SetEnabled(false);
    Ui().JoyStick(false);
    onComplete();
}

Task fyCameraController::SmoothTransitionToThirdPerson() {
    _MainCamera->SetEnabled(true);
    _ShopCamera->SetEnabled(false);
    co_await BlendTo(thirdPersonPose);
    _FollowPlayer->SetEnabled(true);
    _CameraCollider->SetEnabled(true);
    Ui().JoyStick(true);
}

fyCameraController::RigPose fyCameraController::CurrentPose() const {
    return {transform().position(), transform().rotation(), _FollowPlayer->po->localRotation(),
            _MainCamera->transform().localPosition()};
}

Task fyCameraController::BlendTo(RigPose to) {
    const RigPose from = CurrentPose();
    co_await TweenValue(*this, 0.0f, 1.0f, TransitionTime, [=, this](float t) {
        transform().SetPose(Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t));
        _FollowPlayer->po->SetLocalRotation(Slerp(from.pivot, to.pivot, t));
        _MainCamera->transform().SetLocalPosition(Lerp(from.camera, to.camera, t));
    }).SetEase(Ease::Linear);
}

fyCameraController& AddCameraRig(Object& root) {
    auto& rig = root.Add<fyCameraController>();
    rig._FollowPlayer = root.Add<fyFollowPlayer>();
    rig._FollowPlayer->smooth_speed = 0.35f;
    rig._MainCamera = rig._FollowPlayer->BuildRig(FollowDistance, RestPitch);
    rig._CameraCollider = rig._FollowPlayer->_cameraCollider;
    rig._CameraCollider->dis_min = NearestDistance;
    // The lodges are narrow rooms that the player runs along the walls of.
    auto& clearance = *rig._MainCamera->object().Find<Common::CameraClearance>();
    clearance.sideRoom = WallRoom;
    clearance.closeIn = CloseIn;
    clearance.figureBelow = FigureBelow;
    rig._ShakeCamera = root.Add<fyShakeCamera>();
    return rig;
}

}  // namespace Fendly
