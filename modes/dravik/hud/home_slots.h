#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/hud/weapon_button.h"
#include "modes/shared/item_bar/equip_slots.h"

namespace Dravik {

class CoilHome : public Shared::CoilSlot {
    void ApplyCoils(bool speed, bool gravity, bool fusion) override;
};

/// The hook counts as a slap.
class SlapHome : public Shared::HookSlapSlot {
public:
    /// Also drops a can that the player carries.
    void OnUsing() override;

    /// Nothing in the hand: the player has taken a can.
    void DisableCurrentSlap();

private:
    Shared::HookGunRack* hands() const override;
    Sprite weaponSprite(SlapType slap) const override;
};

/// The button that swings the equipped slap. It is hidden until there is one.
class ButtonWeapon : public Shared::WeaponButton {
    void Attack() override;
};

}  // namespace Dravik
