#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/combat/weapon.h"

namespace Lunvik {

/// A held weapon: a rival's knocks the player back, and anyone's hits a rival.
class PlayerTakeDamage : public Shared::Weapon {
private:
    void OnStrike(Collider& other) override;
};

/// Puts the weapons that the player starts with, all hidden, into that hand.
void AddWeapons(Shared::WeaponRack& rack, Object& hand);

}  // namespace Lunvik
