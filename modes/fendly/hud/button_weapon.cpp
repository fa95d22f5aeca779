#include "modes/fendly/hud/button_weapon.h"

#include "modes/fendly/hud/ui_manager.h"

namespace Fendly {

void ButtonWeapon::SetUpButton(Ormund::WeaponType type, Sprite sprite) {
    weaponType = type;
    icon->SetSprite(std::move(sprite));
    object().SetActive(true);
}

void ButtonWeapon::ClickButtonUseWeapon() {
    if (IsAttackWeapon(weaponType)) Hud().OnAttack();
}

}  // namespace Fendly
