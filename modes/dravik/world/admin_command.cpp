/*
 * Passes the admin pack's double jump switch to the game controller.
 */
#include "modes/dravik/world/admin_command.h"

#include "modes/dravik/game_controller.h"

namespace Dravik {

void dkAdminCommand::ApplyDoubleJump(bool isOn) {
    Controller().SetAdminDoubleJump(isOn);
}

}  // namespace Dravik
