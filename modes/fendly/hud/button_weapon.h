/*
 * Gives the shared weapon button this mode's own attack.
 */
#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/hud/weapon_button.h"

namespace Fendly {

class ButtonWeapon : public Shared::WeaponButton {
    void Attack() override;
};

}  // namespace Fendly
