/*
 * Lets the weapon strike bots alone, and only while the player wields it.
 */
#include "modes/kelvora/player/player_animation.h"

namespace Kelvora {

void PlayerTakeDamage::OnStrike(Collider& other) {
    if (IsWieldedByPlayer() && other.HasTag(Tags::Bot)) StrikeTarget(other);
}

}  // namespace Kelvora
