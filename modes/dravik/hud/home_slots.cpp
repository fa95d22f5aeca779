/*
 * Connects the shared coil, slap and weapon-button widgets to this mode's controller, player and
 * HUD. The hand holds either a slap or a can: using a slap drops the can, and DisableCurrentSlap
 * empties the hand for one.
 */
#include "modes/dravik/hud/home_slots.h"

#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_animation.h"
#include "modes/dravik/player/player_controller.h"

namespace Dravik {

void CoilHome::ApplyCoils(bool speed, bool gravity, bool fusion) {
    auto& level = Controller();
    level.canMoveFaster = speed;
    level.canDoubleJump = gravity;
    level.isFusionCoil = fusion;
    // Speed adds no jumps; gravity and fusion add one each.
    level.ApplyCoilJump(gravity, fusion);
}

// Null while there is no player, so callers have to test it.
Shared::HookGunRack* SlapHome::hands() const {
    const auto player = Controller()._pThirdPersonController;
    return player ? player->playerAnimation.Get() : nullptr;
}

Sprite SlapHome::weaponSprite(SlapType slap) const {
    return Game().spriteCollection.GetBackgroundSlap(slap);
}

void SlapHome::OnUsing() {
    SlapSlot::OnUsing();
    // A slap in the hand leaves no hand for the can.
    if (!Controller().curGas) return;
    // HideGas removes the can but leaves the player's holding flag set, so the flag is cleared
    // separately below.
    Controller().HideGas();
    if (const auto player = Controller()._pThirdPersonController)
        player->_pThirdPersonAction->IsHoldingFuelTank = false;
}

void SlapHome::DisableCurrentSlap() {
    // The profile is cleared along with the hand, or the next SyncEquip would bring the slap back.
    EquipProfile().slapEquip = SlapType::None;
    if (Shared::HookGunRack* const rack = hands()) {
        rack->SetActiveHook(false);
        rack->DisiableAllWeapon();
    }
    Hud().btnUseHook->SetActive(false);
    Hud().red->SetActive(false);
    Hud().buttonWeapon->object().SetActive(false);
    SetInfo();
}

void ButtonWeapon::Attack() {
    Hud().OnAttack();
}

}  // namespace Dravik
