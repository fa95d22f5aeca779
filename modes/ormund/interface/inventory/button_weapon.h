#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/inventory/use_weapon_button.h"

namespace Ormund {

class InventoryPanel;

/// The use-weapon button of the HUD: it swings the weapon chosen in the inventory, or places the chosen trap in
/// front of the player.
class ButtonWeapon : public Shared::UseWeaponButton {
public:
    /// The sword, and with it the inventory, which is then made.
    void SetSwordWeapon() override;
    void ClickButtonUseWeapon() override;

    /// The HUD's inventory button.
    void ClickButtonInventory();

private:
    Shared::InventoryPanel* MadeInventory() const override;
    void OnReset() override;
    void OnEnable() override;
};

}  // namespace Ormund
