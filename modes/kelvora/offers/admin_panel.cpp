/*
 * Turns each admin switch into calls on the admin command and the HUD, and gives the shared panel
 * the pack's three functions to sell it with.
 */
#include "modes/kelvora/offers/admin_panel.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/offers/admin_pack.h"
#include "modes/kelvora/world/admin_command.h"

namespace Kelvora {

void ItemAdmin::SetPower(bool isOn) {
    kvAdminCommand& admin = *Level().adminCommand;
    switch (type) {
        case AdminType::Fly:
            admin.adCFly = isOn;
            // The jump button gives way to the fly buttons and returns with the power off.
            // HideButtonFly also ends the flight itself.
            Hud().btnJump->SetActive(!isOn);
            return isOn ? Hud().ShowButtonFly() : Hud().HideButtonFly();
        case AdminType::Speed: return isOn ? admin.TurnOnSpeed() : admin.TurnOffSpeed();
        case AdminType::Jump_Height: return isOn ? admin.TurnOnJump() : admin.TurnOffJump();
        case AdminType::Double_Jump: return isOn ? admin.TurnOnDbJump() : admin.TurnOffDbJump();
        case AdminType::Invincible: return isOn ? admin.TurnOnInvincible() : admin.TurnOffInvincible();
    }
}

AdminPanel::AdminPanel() : AdminPanelOf({AdminPack::IsUnlocked, AdminPack::ShowPrice, AdminPack::Buy}) {}

}  // namespace Kelvora
