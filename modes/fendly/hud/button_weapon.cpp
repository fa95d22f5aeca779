/*
 * Forwards the weapon button's attack to whatever Hud() returns.
 */
#include "modes/fendly/hud/button_weapon.h"

#include "modes/fendly/hud/ui_manager.h"

namespace Fendly {

void ButtonWeapon::Attack() {
    Hud().OnAttack();
}

}  // namespace Fendly
