#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/inventory/use_weapon_button.h"

namespace Ormund {

class InventoryPanel;

/// The use-weapon button of the HUD: it swings the weapon chosen in the inventory, or places the chosen trap in
/// front of the player.
class ButtonWeapon : public Shared::UseWeaponButton {
public:
    Ref<Object> redDotInventory;  // on the HUD's inventory button: a trap newly obtained

    /// Once, as the HUD is set up: the sword, and with it the inventory, which is then made.
    void SetInfo();
    void SetSwordWeapon();

    /// Nothing chosen: the hands and the button are empty.
    void ResetButton();

    void ClickButtonUseWeapon();
    static bool IsAttackWeapon(WeaponType type);
    int GetTrapQuantity(WeaponType type) const override;

    /// The dot shows while any weapon slot holds something new.
    void CheckDotRedInventory(const InventoryPanel& panel);

    /// The HUD's inventory button.
    void ClickButtonInventory();

private:
    void OnEnable() override;
    void OnStart() override { SetInfo(); }
};

}  // namespace Ormund
