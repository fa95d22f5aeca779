#include "modes/lunvik/world/player/weapon.h"

#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {

void PlayerTakeDamage::OnStrike(Collider& other) {
    if (other.HasTag(Tags::Player) && !IsWieldedByPlayer()) {
        Controller().TakeDamageFromEnemy(rootTransform ? rootTransform->position() : transform().position());
    } else if (other.HasTag(Tags::Rival)) {
        StrikeTarget(other);
    }
}

void AddWeapons(Shared::WeaponRack& rack, Object& hand) {
    using enum WeaponType;
    for (const auto type : {Sword, BaseballBat, IceSlap, VineSlap, InfinitySlap, CosmicSlap, Lava})
        rack.AddWeapon<PlayerTakeDamage>(hand, type);
}

}  // namespace Lunvik
