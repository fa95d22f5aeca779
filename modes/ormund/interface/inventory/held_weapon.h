#pragma once

#include "modes/shared/combat/weapon.h"

namespace Ormund {

/// A weapon in the player's hand, the one chosen in the inventory. Its box strikes nothing: the reach of a swing is
/// judged once, by the player's action, whatever is held.
class HeldWeapon : public Shared::Weapon {
    void OnStrike(Collider&) override {}
};

}  // namespace Ormund
