#include "modes/ormund/world/props/toys.h"

#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/walker/third_person_move.h"

namespace Ormund {

namespace {

/// On foot, empty-handed and unharmed: the toys are for a player with nothing else on.
bool IsFree(const pThirdPersonController& player) {
    return !Root()._vehicleController && !player._pThirdPersonAction->IsCarrying() && !Root().IsPlayerHitOrStunned();
}

/// Something took the player away from the toy: a hit, a trap, a trip home, an open panel, a shop's view of him.
bool IsCalledAway(const pThirdPersonController& player) {
    const auto ui = UIMainManager::Instance();
    const bool framed = player._cameraFocus && player._cameraFocus->focusCamera->enabled();
    return Root().IsPlayerHitOrStunned() || player.enabled() || framed || (ui && ui->IsAnyPopupActive());
}

void ShowBody(pThirdPersonController& player, bool isShown) {
    if (player.character) player.character->object().SetActive(isShown);
}

void SitStill(pThirdPersonController& player) {
    player.SetEnabled(false);
    player.StopFootsteps();
    player._pThirdPersonAction->IsMove = false;
    player.input.Clear();
}

}  // namespace

void StandingStill::Enter(Collider& other) {
    if (const auto player = PlayerOf(other)) {
        inside = player;
        still = 0;
    }
}

void StandingStill::Exit(Collider& other) {
    if (inside && PlayerOf(other) == inside) inside = nullptr;
}

Ref<pThirdPersonController> StandingStill::Check(float deltaTime) {
    constexpr float Standing = 0.5f;  // metres a second
    if (!inside || !inside->enabled() || !IsFree(*inside) || inside->speed > Standing) {
        still = 0;
        return nullptr;
    }
    still += deltaTime;
    return still >= Wait ? inside : nullptr;
}

// The bench.

void LookoutBench::SitDown(pThirdPersonController& player) {
    const auto rig = Root()._cameraRig;
    if (!rig || !player._shopCamera || !seat) return;
    sitter = player;
    looking = false;
    SitStill(player);
    player.Teleport(seat->position());
    // The eyes look to the right of the body, in the middle of the range that a drag may turn them through.
    player.transform().SetRotation(Yaw(seat->yaw() - FirstPersonCamera::RestYaw));
    player._shopCamera->transform().SetLocalRotation(Yaw(FirstPersonCamera::RestYaw));
    rig->SwitchFirstPersionCamera({this, [this] {
                                       looking = true;
                                       if (sitter) sitter->input.jump = false;  // one pressed on the way in
                                       // From the eyes one's own body would only be in the way.
                                       if (sitter) ShowBody(*sitter, false);
                                       if (hint) hint->SetActive(true);
                                       if (sitter && sitter->_shopCamera)
                                           if (const auto look =
                                                   sitter->_shopCamera->object().Find<FirstPersonCamera>())
                                               look->SetEnabled(true);
                                   }});
}

void LookoutBench::OnUpdate() {
    if (!sitter) {
        if (const auto player = pad.Check(Time::Delta())) SitDown(*player);
        return;
    }
    pad.Forget();
    if (!looking) return;
    if (std::exchange(sitter->input.jump, false) || IsCalledAway(*sitter)) StandUp();
}

void LookoutBench::StandUp() {
    const auto player = std::exchange(sitter, nullptr);
    looking = false;
    if (hint) hint->SetActive(false);
    if (!player) return;
    if (player->_shopCamera)
        if (const auto look = player->_shopCamera->object().Find<FirstPersonCamera>()) look->SetEnabled(false);
    ShowBody(*player, true);
    // Up on his feet before the bench, not standing in it where he sat.
    constexpr float StepOut = 1.4f;  // metres before the seat: off the pad, so that he does not sit down again
    if (seat) player->Teleport(seat->position() + Flat(seat->forward()) * StepOut);
    Run(GetUp(player));
}

Task LookoutBench::GetUp(Ref<pThirdPersonController> player) {
    if (const auto rig = Root()._cameraRig) co_await rig->SmoothTransitionToThirdPerson();
    if (!player) co_return;
    if (seat && !player->enabled()) player->transform().SetRotation(Yaw(seat->yaw()));
    player->input.Clear();
    player->SetEnabled(true);
}

// The boat.

void ToyBoatDock::OnWake() {
    if (boat) boat->SetEnabled(false);
    ShowIdle();
}

void ToyBoatDock::FollowBoat(bool isFollowing) {
    const auto& rig = Root()._CameraController;
    if (rig && follow) FollowWithRig(*rig, *follow, isFollowing, pivotRotation);
}

void ToyBoatDock::ShowIdle() {
    if (label) label->SetText("");
}

void ToyBoatDock::StartSailing(pThirdPersonController& player) {
    if (!boat || !follow) return;
    sailor = player;
    left = SailTime;
    SitStill(player);
    FollowBoat(true);
    boat->SetEnabled(true);
}

void ToyBoatDock::OnUpdate() {
    if (!sailor) {
        if (const auto player = pad.Check(Time::Delta())) StartSailing(*player);
        return;
    }
    pad.Forget();
    left -= Time::Delta();
    if (label) label->SetText(fmt::format("SAILING {:.0f}\nJump to stop", std::ceil(std::max(left, 0.0f))));
    const bool jumped = std::exchange(sailor->input.jump, false);
    if (left <= 0 || jumped || IsCalledAway(*sailor)) StopSailing();
}

void ToyBoatDock::StopSailing() {
    const auto player = std::exchange(sailor, nullptr);
    if (boat) boat->SetEnabled(false);
    FollowBoat(false);
    ShowIdle();
    if (!player) return;
    player->input.Clear();
    player->SetEnabled(true);
    // Back in his own hands: the weapon of the button, with a puff.
    Root().Run(Root().SetType());
}

// The cauldron.

void Cauldron::SetInfo(std::string_view info) {
    if (txtInfo) txtInfo->SetText(info);
}

}  // namespace Ormund
