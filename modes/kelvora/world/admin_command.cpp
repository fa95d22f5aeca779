/*
 * Turning invincibility on or off changes two things together: the flag that VictimOf reads to
 * spare the player, and the push blocks' triggers.
 */
#include "modes/kelvora/world/admin_command.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/traps/push_block.h"

namespace Kelvora {

void kvAdminCommand::ApplyDoubleJump(bool isOn) {
    Level().SetAdminDoubleJump(isOn);
}

void kvAdminCommand::TurnOnInvincible() {
    adCInvincible = true;
    Level().mapManager->ActiveTriggerPushBlock();
}

void kvAdminCommand::TurnOffInvincible() {
    adCInvincible = false;
    Level().mapManager->InActiveTriggerPushBlock();
}

}  // namespace Kelvora
