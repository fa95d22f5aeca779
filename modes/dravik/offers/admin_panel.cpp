/*
 * Turns the power switches into calls on the player's admin command, and hands the shared panel
 * the pack's own unlock, price and purchase functions. The HUD is covered as the panel starts to
 * come in and uncovered as it starts to leave, not when the animations end.
 */
#include "modes/dravik/offers/admin_panel.h"

#include "modes/dravik/game_controller.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/offers/admin_pack.h"
#include "modes/dravik/world/admin_command.h"

namespace Dravik {

void ItemAdmin::SetPower(bool isOn) {
    dkAdminCommand& admin = *Controller().dkAdminCommand;
    switch (type) {
        case AdminType::Fly:
            isOn ? admin.TurnOnFly() : admin.TurnOffFly();
            // Flight discards jump presses, so the jump button gives way to the up and down
            // buttons and returns when flight ends.
            Hud().btnJump->SetActive(!isOn);
            return isOn ? Hud().ShowButtonFly() : Hud().HideButtonFly();
        case AdminType::Speed: return isOn ? admin.TurnOnSpeed() : admin.TurnOffSpeed();
        case AdminType::Jump_Height: return isOn ? admin.TurnOnJump() : admin.TurnOffJump();
        case AdminType::Double_Jump: return isOn ? admin.TurnOnDbJump() : admin.TurnOffDbJump();
        case AdminType::Invincible: return admin.PlayerInvincible();
    }
}

AdminPanel::AdminPanel() : AdminPanelOf({AdminPack::IsUnlocked, AdminPack::ShowPrice, AdminPack::Buy}) {}

void AdminPanel::OnInAnimationStart() {
    Hud().SetCovered(true);
}

void AdminPanel::OnOutAnimationStart() {
    Hud().SetCovered(false);
}

}  // namespace Dravik
