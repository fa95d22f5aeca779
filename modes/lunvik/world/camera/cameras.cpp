#include "modes/lunvik/world/camera/cameras.h"

#include "art/level/level.h"
#include "art/ui/hues.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {

namespace {

void ShowControls(bool isShown) {
    if (const auto ui = UIMainManager::Instance()) ui->JoyStick(isShown);
}

/// On foot, empty-handed and unharmed.
bool IsFree(const pThirdPersonController& player) {
    return player.enabled() && !Controller()._vehicleController && player.action->CanInteract();
}

Ref<Ormund::FirstPersonCamera> LookAbout(const Ref<Camera>& camera) {
    return camera ? camera->object().Find<Ormund::FirstPersonCamera>() : nullptr;
}

}  // namespace

// The rig.

Shared::RigPose CameraController::PoseAt(const Camera& camera) const {
    return {camera.transform().position(), Yaw(180), Quat{}, Vec3{}};
}

void CameraController::ShowControls(bool isShown) {
    Lunvik::ShowControls(isShown);
}

namespace {

Ref<FocusCamera> PlayerFocus() {
    const auto root = GameControllerZibbit::Instance();
    return root && root->_pThirdPersonController ? root->Player()._cameraFocus : nullptr;
}

}  // namespace

void CameraController::SwitchCameraShop() {
    const auto focus = PlayerFocus();
    // Flying again from where the close-up already is would jump it back to the rig first.
    if (isFramingPlayer || !focus || !_MainCamera) return;
    FrameRideOrPlayer(*focus);
    focus->main = _MainCamera;
    focus->SetFocus();
    isFramingPlayer = true;
}

// A ride is framed whole: the close-up stands farther from it, as the follow view does, in the same shape as on foot,
// or it would stand inside the ride's head.
void CameraController::FrameRideOrPlayer(FocusCamera& focus) const {
    constexpr float OnFootDistance = 10;  // metres: the follow view's arm on foot, which the close-up is shaped for
    constexpr float RideRoom = 1.8f;      // a ride fills more of the view than its rider, who sits up on its back
    const auto holder = focus.object().parent();
    if (!holder) return;
    const Object& player = *holder;
    const Ref<Transform> point = player.FindChild("FocusPoint"), lookAt = player.FindChild("FocusLookAt");
    focus.target = point;
    focus.lockAt = lookAt;
    const auto ride = Controller()._vehicleController;
    if (!ride || !point || !lookAt || !_CameraCollider) return;
    const float scale = RideRoom * std::max(1.0f, _CameraCollider->dis_max / OnFootDistance);
    Object& body = ride->object();
    Ref<Transform> ridePoint = body.FindChild("RideFocusPoint"), rideLookAt = body.FindChild("RideFocusLookAt");
    if (!ridePoint) ridePoint = body.AddChild("RideFocusPoint");
    if (!rideLookAt) rideLookAt = body.AddChild("RideFocusLookAt");
    ridePoint->SetLocalPosition(point->localPosition() * scale);
    rideLookAt->SetLocalPosition(lookAt->localPosition() * scale);
    focus.target = ridePoint;
    focus.lockAt = rideLookAt;
}

void CameraController::SwitchThirdPersionCamera() {
    isFramingPlayer = false;
    const auto focus = PlayerFocus();
    if (!focus) return;
    if (!focus->main) focus->main = _MainCamera;
    focus->SetOutFocus();
}

void FocusCamera::ShowJoystick(bool isShown) {
    Lunvik::ShowControls(isShown);
}

// The lookout.

void Lookout::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    onPad = true;
    still = 0;
}

void Lookout::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) onPad = false;
}

void Lookout::LookOut(pThirdPersonController& player) {
    if (!rig || !IsFree(player)) return;
    looker = player;
    looking = false;
    player.SetEnabled(false);
    player.StopFootsteps();
    player.action->IsMove = false;
    player.input.Clear();
    rig->SwitchFirstPersionCamera({this, [this] {
                                       looking = true;
                                       if (looker) looker->input.jump = false;  // one pressed on the way up
                                       if (const auto look = LookAbout(rig->_ShopCamera)) look->SetEnabled(true);
                                   }});
}

void Lookout::StepDown() {
    const auto player = std::exchange(looker, nullptr);
    looking = false;
    onPad = false;
    still = 0;
    if (const auto look = LookAbout(rig ? rig->_ShopCamera : nullptr)) look->SetEnabled(false);
    if (player) Run(Down(player));
}

Task Lookout::Down(Ref<pThirdPersonController> player) {
    if (rig) co_await rig->SmoothTransitionToThirdPerson();
    if (!player) co_return;
    player->input.Clear();
    player->SetEnabled(true);
}

void Lookout::OnUpdate() {
    const auto root = GameControllerZibbit::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    if (!looker) {
        constexpr float Standing = 0.5f;  // metres a second
        if (!onPad || !player || !IsFree(*player) || player->speed > Standing || (rig && rig->IsBlending())) {
            still = 0;
            return;
        }
        still += Time::Delta();
        if (still >= Wait) LookOut(*player);
        return;
    }
    if (!looking) return;
    const auto ui = UIMainManager::Instance();
    const bool calledAway =
        looker != player || looker->action->IsHit || looker->action->IsStunned || (ui && ui->IsAnyPopupActive());
    if (std::exchange(looker->input.jump, false) || calledAway) StepDown();
}

void AddLookout(Object& map, CameraController& rig, Vec3 padAt, Vec3 cameraAt) {
    constexpr float RestYaw = Ormund::FirstPersonCamera::RestYaw;
    // The camera's own yaw is kept within a window of its parent's: that parent turns so that the window's middle
    // looks back over the map.
    Object& mount = map.AddChild("LookoutMount", cameraAt, Yaw(180 - RestYaw));
    Object& eyes = mount.AddChild("LookoutCamera", {}, Yaw(RestYaw) * Euler(32, 0, 0));
    auto& camera = eyes.Add<Camera>();
    camera.isMain = false;
    camera.SetEnabled(false);
    eyes.Add<Ormund::FirstPersonCamera>().SetEnabled(false);
    rig._ShopCamera = camera;

    const auto pad =
        Art::Level::Pad(map, "LookoutPad", padAt, {.color = Art::Hue::Purple, .label = "LOOKOUT", .diameter = 3.2f});
    pad.root->Add<Lookout>().rig = rig;
}

}  // namespace Lunvik
