#pragma once

#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// The five powers of the admin pack. The player and the traps read them; they are not saved.
class kvAdminCommand : public Component {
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
    void TurnOnInvincible();
    void TurnOffInvincible();
};

}  // namespace Kelvora
