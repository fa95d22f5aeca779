#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/equip_shop/admin.h"

namespace Dravik {

/// The five powers of the admin pack. The player reads them; they are not saved.
class dkAdminCommand : public Shared::AdminCommand {
public:
    /// Kept for the switch of the same name, which changes no rule of the hunt.
    void PlayerInvincible() {}

private:
    void ApplyDoubleJump(bool isOn) override;
};

}  // namespace Dravik
