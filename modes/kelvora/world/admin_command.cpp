#include "modes/kelvora/world/admin_command.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/traps/push_block.h"

namespace Kelvora {

void kvAdminCommand::TurnOnDbJump() {
    adCDbJump = true;
    Level().SetAdminDoubleJump(true);
}

void kvAdminCommand::TurnOffDbJump() {
    adCDbJump = false;
    Level().SetAdminDoubleJump(false);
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
