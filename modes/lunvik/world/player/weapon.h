#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/combat/weapon.h"

namespace Lunvik {

/// A held weapon: a rival's knocks the player back, and anyone's hits a rival.
class PlayerTakeDamage : public Shared::Weapon {
private:
    void OnStrike(Collider& other) override;
};

/// Puts a model of every weapon that is held in the hand, all hidden, into that hand: the traps are placed instead.
void AddWeapons(Shared::WeaponRack& rack, Object& hand);

}  // namespace Lunvik
