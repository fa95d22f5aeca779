#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/equip_shop/admin.h"

namespace Kelvora {

/// The five powers of the admin pack. The player and the traps read them; they are not saved.
class kvAdminCommand : public Shared::AdminCommand {
public:
    void TurnOnInvincible();
    void TurnOffInvincible();

private:
    void ApplyDoubleJump(bool isOn) override;
};

}  // namespace Kelvora
