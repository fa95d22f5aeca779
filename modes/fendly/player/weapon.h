#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/combat/weapon.h"

namespace Fendly {

using Shared::ITarget;

/// On a rival's model.
using fyBotAnim = Shared::WeaponRack;

/// The weapon of the player or of a rival: a rival's knocks the player back, and anyone's hits a rival.
class PlayerTakeDamage : public Shared::Weapon {
public:
    void TakeDamageFromPlayer(Collider& other);

private:
    void OnStrike(Collider& other) override;
};

/// Puts the sword and the two slaps, all hidden, into that hand.
void AddWeapons(Shared::WeaponRack& rack, Object& hand);

}  // namespace Fendly
