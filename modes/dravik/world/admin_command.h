#pragma once

#include "modes/dravik/dravik.h"

namespace Dravik {

/// The five powers of the admin pack. The player reads them; they are not saved.
class dkAdminCommand : public Component {
public:
    bool adCFly = false;
    bool adCSpeed = false;
    bool adCJump = false;
    bool adCDbJump = false;
    bool adCInvincible = false;

    void TurnOnFly() { adCFly = true; }
    void TurnOffFly() { adCFly = false; }
    void TurnOnSpeed() { adCSpeed = true; }
    void TurnOffSpeed() { adCSpeed = false; }
    void TurnOnJump() { adCJump = true; }
    void TurnOffJump() { adCJump = false; }
    void TurnOnDbJump();
    void TurnOffDbJump();
    /// Kept for the switch of the same name, which changes no rule of the hunt.
    void PlayerInvincible() {}
};

}  // namespace Dravik
