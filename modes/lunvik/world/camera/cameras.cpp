#include "modes/lunvik/world/camera/cameras.h"

#include "art/level/level.h"
#include "art/ui/hues.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/camera/look_cameras.h"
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

void CameraController::SwitchThirdPersionCamera() {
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
    if (rig->_CameraCollider) armBefore = rig->_CameraCollider->dis_max;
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
    if (rig) {
        co_await rig->SmoothTransitionToThirdPerson();
        // The arm that the view had before it went up, not the rig's own length on its return.
        if (rig && rig->_CameraCollider) rig->_CameraCollider->dis_max = armBefore;
    }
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
    // A panel opened from up here gives the stick back as it closes: the view comes down with it, or the stick would
    // show and move nothing.
    const bool stickBack = ui && ui->joystick && ui->joystick->object().IsActive();
    const bool calledAway = looker != player || looker->action->IsHit || looker->action->IsStunned ||
                            (ui && ui->IsAnyPopupActive()) || stickBack;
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
