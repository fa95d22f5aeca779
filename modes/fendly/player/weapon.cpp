#include "modes/fendly/player/weapon.h"

#include "modes/fendly/game_controller.h"

namespace Fendly {

void PlayerTakeDamage::OnStrike(Collider& other) {
    if (other.HasTag(Tags::Player) && !IsWieldedByPlayer()) {
        // From the wielder: at the end of a swing the weapon itself may be past its victim.
        Controller().TakeDamageFromEnemy(rootTransform ? rootTransform->position() : transform().position());
    } else if (other.HasTag(Tags::Bot)) {
        TakeDamageFromPlayer(other);
    }
}

void PlayerTakeDamage::TakeDamageFromPlayer(Collider& other) {
    StrikeTarget(other);
}

void AddWeapons(Shared::WeaponRack& rack, Object& hand) {
    using enum Ormund::WeaponType;
    for (const auto type : {Sword, InfinitySlap, CosmicSlap}) rack.AddWeapon<PlayerTakeDamage>(hand, type);
}

}  // namespace Fendly
