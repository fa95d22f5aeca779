#include "modes/dravik/world/admin_command.h"

#include "modes/dravik/game_controller.h"

namespace Dravik {

void dkAdminCommand::TurnOnDbJump() {
    adCDbJump = true;
    Controller().SetAdminDoubleJump(true);
}

void dkAdminCommand::TurnOffDbJump() {
    adCDbJump = false;
    Controller().SetAdminDoubleJump(false);
}

}  // namespace Dravik
