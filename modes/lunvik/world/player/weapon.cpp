#include "modes/lunvik/world/player/weapon.h"

#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {

Vec3 PlayerTakeDamage::BlowFrom(Vec3 struck) const {
    const Vec3 weapon = transform().position();
    if (!rootTransform) return weapon;
    // A swing that has already passed through the body would pull it in toward the wielder: thrown away from the
    // wielder instead, as the blow means.
    const Vec3 fromWeapon = Flat(struck - weapon), fromWielder = Flat(struck - rootTransform->position());
    const bool pullsIn = LengthSquared(fromWeapon) < MinPush || Dot(fromWeapon, fromWielder) <= 0;
    return pullsIn && LengthSquared(fromWielder) >= MinPush ? rootTransform->position() : weapon;
}

void PlayerTakeDamage::OnStrike(Collider& other) {
    if (other.HasTag(Tags::Player) && !IsWieldedByPlayer()) {
        Controller().TakeDamageFromEnemy(BlowFrom(other.transform().position()));
    } else if (other.HasTag(Tags::Rival) || (other.HasTag(Tags::TreeRival) && IsWieldedByPlayer())) {
        // Every weapon strikes a rival of the homes; a street rival is struck by the player's alone.
        StrikeTarget(other);
    }
}

void AddWeapons(Shared::WeaponRack& rack, Object& hand) {
    using enum WeaponType;
    for (const auto type : {Sword, BaseballBat, IceSlap, VineSlap, InfinitySlap, CosmicSlap, Lava})
        rack.AddWeapon<PlayerTakeDamage>(hand, type);
}

}  // namespace Lunvik
