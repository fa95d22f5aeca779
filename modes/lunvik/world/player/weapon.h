#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/combat/weapon.h"

namespace Lunvik {

/// A held weapon: a rival's knocks the player back, and anyone's hits a rival.
class PlayerTakeDamage : public Shared::Weapon {
public:
    static constexpr float MinPush = 0.001f;  // square metres: nearer than this, a point gives no way to push

    /// Where a blow to a body standing at `struck` comes from: the weapon itself, or its wielder when the weapon
    /// has gone past the body's middle.
    Vec3 BlowFrom(Vec3 struck) const;

private:
    void OnStrike(Collider& other) override;
};

/// Puts a model of every weapon that is held in the hand, all hidden, into that hand: the traps are placed instead.
void AddWeapons(Shared::WeaponRack& rack, Object& hand);

}  // namespace Lunvik
