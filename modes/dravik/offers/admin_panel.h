#pragma once

#include "modes/dravik/data/enums.h"
#include "modes/shared/equip_shop/admin.h"

namespace Dravik {

/// The switch of one power.
class ItemAdmin : public Shared::PowerSwitchOf<AdminType> {
    void SetPower(bool isOn) override;
};

/// Sells the admin pack, and then switches its powers.
class AdminPanel : public Shared::AdminPanelOf<ItemAdmin> {
public:
    AdminPanel();

    void OnPurchase() { BuyPack(); }

private:
    /// Every switch starts off, and puts its power in that state.
    void OnStart() override { SetInfoItemAdmin(); }
    // The HUD steps aside while it is up.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

}  // namespace Dravik
