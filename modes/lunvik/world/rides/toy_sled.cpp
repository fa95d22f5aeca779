/*
 * Lends the player a sled for a limited time, then gives control back. OnUpdate drives it all:
 * with no rider it times how long a free player stands on the pad, and with one it counts down and
 * watches for a reason to stop. The rider reference marks which state holds, and the player's
 * controller stays disabled for as long as it is set.
 */
#include "modes/lunvik/world/rides/toy_sled.h"

#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/camera/look_cameras.h"
#include "modes/shared/walker/third_person_move.h"

namespace Lunvik {

namespace {

/// On foot, empty-handed and unharmed: the toy is for a player with nothing else on.
bool IsFree(const pThirdPersonController& player) {
    return player.enabled() && !Controller()._vehicleController && player.action->CanInteract();
}

}  // namespace

void ToySled::OnWake() {
    if (sled) sled->SetEnabled(false);
    if (follow) follow->SetEnabled(false);
    if (label) label->SetText("");
}

void ToySled::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    onPad = true;
    still = 0;
}

void ToySled::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) onPad = false;
}

void ToySled::FollowSled(bool isFollowing) {
    const auto& rig = Controller().followPlayer;
    if (rig && follow) Ormund::FollowWithRig(*rig, *follow, isFollowing, pivotRotation);
}

void ToySled::StartSledding(pThirdPersonController& player) {
    if (!sled || !follow || !IsFree(player)) return;
    rider = player;
    left = RideTime;
    player.SetEnabled(false);
    player.StopFootsteps();
    player.action->IsMove = false;
    // OnUpdate reads the same jump flag to stop the ride, so a press left over from walking would
    // end it at once.
    player.input.Clear();
    sled->SetEnabled(true);
    FollowSled(true);
}

void ToySled::StopSledding() {
    const auto player = std::exchange(rider, nullptr);
    // The pad has to be entered again before another ride, even if the player is handed back while
    // standing on it.
    onPad = false;
    still = 0;
    if (sled) sled->SetEnabled(false);
    FollowSled(false);
    if (label) label->SetText("");
    if (!player) return;
    player->input.Clear();
    player->SetEnabled(true);
}

void ToySled::OnUpdate() {
    const auto root = GameControllerZibbit::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    if (!rider) {
        constexpr float Standing = 0.5f;  // metres a second
        if (!onPad || !player || !IsFree(*player) || player->speed > Standing) {
            // The wait must be unbroken: 0.3 seconds of standing followed by one step faster than
            // 0.5 starts again from 0.
            still = 0;
            return;
        }
        still += Time::Delta();
        if (still >= Wait) StartSledding(*player);
        return;
    }
    left -= Time::Delta();
    // Rounded up, so 0.2 seconds left still reads 1.
    if (label) label->SetText(fmt::format("{}s  JUMP TO STOP", static_cast<int>(std::ceil(std::max(left, 0.0f)))));
    const auto ui = UIMainManager::Instance();
    const bool calledAway =
        rider != player || rider->action->IsHit || rider->action->IsStunned || (ui && ui->IsAnyPopupActive());
    // The jump flag comes first in the condition, so the press is used up whichever reason ends
    // the ride.
    if (std::exchange(rider->input.jump, false) || left <= 0 || calledAway) StopSledding();
}

}  // namespace Lunvik
