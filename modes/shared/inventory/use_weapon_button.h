#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/tables/weapon_type.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The HUD's use-weapon button of the house modes: it shows the weapon chosen in the inventory, and with a trap how
/// many are held. Whatever chooses a weapon sets it here too; with nothing chosen it is hidden.
class UseWeaponButton : public Component {
public:
    Ormund::WeaponType weaponType = Ormund::WeaponType::None;
    Ref<Image> icon;
    Ref<Button> btnUseWeapon;
    Ref<Text> txtQuantity;

    void SetUpButton(Ormund::WeaponType type, Sprite sprite, bool hasQuantity) {
        weaponType = type;
        icon->SetSprite(std::move(sprite));
        txtQuantity->object().SetActive(hasQuantity);
        if (hasQuantity) ChangeTextQuantity(GetTrapQuantity(type));
        object().SetActive(true);
    }

    void ChangeTextQuantity(int quantity) { txtQuantity->SetText(fmt::format("x{}", quantity)); }

    /// A trap event: the count follows only for the trap on the button.
    void OnTrapCount(Ormund::WeaponType type, int quantity) {
        if (weaponType == type) ChangeTextQuantity(quantity);
    }

    virtual int GetTrapQuantity(Ormund::WeaponType type) const = 0;
};

}  // namespace Shared
