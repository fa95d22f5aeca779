#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/tables/weapon_type.h"
#include "modes/shared/shared.h"

namespace Shared {

class InventoryPanel;

/// The HUD's use-weapon button of the house modes: it shows the weapon chosen in the inventory, and with a trap how
/// many are held. Whatever chooses a weapon sets it here too; with nothing chosen it is hidden.
class UseWeaponButton : public Component {
public:
    Ormund::WeaponType weaponType = Ormund::WeaponType::None;
    Ref<Image> icon;
    Ref<Button> btnUseWeapon;
    Ref<Text> txtQuantity;
    Ref<Object> redDotInventory;  // on the HUD's inventory button: a weapon newly obtained

    /// Once, as the HUD is set up: the button swings, and the sword is chosen.
    void SetInfo();
    virtual void SetSwordWeapon() = 0;
    virtual void ClickButtonUseWeapon() = 0;

    void SetUpButton(Ormund::WeaponType type, Sprite sprite, bool hasQuantity);

    /// Nothing chosen: the inventory marks none, the hands are empty and the button is hidden.
    void ResetButton();

    void ChangeTextQuantity(int quantity) { txtQuantity->SetText(fmt::format("x{}", quantity)); }

    /// A trap event: the count follows only for the trap on the button.
    void OnTrapCount(Ormund::WeaponType type, int quantity) {
        if (weaponType == type) ChangeTextQuantity(quantity);
    }

    /// The traps of that kind that the player holds.
    int GetTrapQuantity(Ormund::WeaponType type) const;

    /// The dot shows while any weapon slot holds something new.
    void CheckDotRedInventory(const InventoryPanel& panel);

    /// Weapons that are swung, not placed.
    static bool IsAttackWeapon(Ormund::WeaponType type);

protected:
    /// The inventory, if it has been made.
    virtual InventoryPanel* MadeInventory() const = 0;

    /// What else goes with the choice: the weapons out of the hands.
    virtual void OnReset() {}
};

}  // namespace Shared
