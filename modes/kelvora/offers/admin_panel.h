#pragma once

#include "modes/kelvora/data/enums.h"
#include "modes/shared/equip_shop/admin.h"

namespace Kelvora {

/// The switch of one power.
class ItemAdmin : public Shared::PowerSwitchOf<AdminType> {
    void SetPower(bool isOn) override;
};

/// Sells the admin pack, and then switches its powers.
class AdminPanel : public Shared::AdminPanelOf<ItemAdmin> {
public:
    AdminPanel();

    void OnBuyAdmin() { BuyPack(); }
};

}  // namespace Kelvora
