#pragma once

#include "engine/ui/image.h"
#include "hub/tables/weapon_type.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The button that swings the equipped slap. It is hidden until it is set up.
class WeaponButton : public Component {
public:
    Ormund::WeaponType weaponType = Ormund::WeaponType::None;  // the rivals read it to tell what has hit them
    Ref<Image> icon;

    void SetUpButton(Ormund::WeaponType type, Sprite sprite) {
        weaponType = type;
        icon->SetSprite(std::move(sprite));
        object().SetActive(true);
    }

    void ClickButtonUseWeapon() {
        if (IsAttackWeapon(weaponType)) Attack();
    }

    /// The sword is only for show.
    static bool IsAttackWeapon(Ormund::WeaponType type) {
        return type == Ormund::WeaponType::InfinitySlap || type == Ormund::WeaponType::CosmicSlap;
    }

private:
    virtual void Attack() = 0;
};

/// The weapon in the player's hands, and its button on the HUD.
inline void ShowWeapon(WeaponRack& hands, WeaponButton& button, Ormund::WeaponType type, Sprite sprite) {
    hands.SetActiveWeapon(type);
    button.SetUpButton(type, std::move(sprite));
}

/// No weapon in the hands, and no button.
inline void HideWeapons(WeaponRack& hands, WeaponButton& button) {
    hands.DisiableAllWeapon();
    button.object().SetActive(false);
}

}  // namespace Shared
