#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/hud/weapon_button.h"
#include "modes/shared/item_bar/equip_slots.h"

namespace Kelvora {

class CoilHome : public Shared::CoilSlot {
    void ApplyCoils(bool speed, bool gravity, bool fusion) override;
};

/// The hook counts as a slap.
class SlapHome : public Shared::HookSlapSlot {
private:
    Shared::HookGunRack* hands() const override;
    Sprite weaponSprite(SlapType slap) const override;
};

/// The button that swings the equipped slap. It is hidden until there is one.
class ButtonWeapon : public Shared::WeaponButton {
    void Attack() override;
};

}  // namespace Kelvora
