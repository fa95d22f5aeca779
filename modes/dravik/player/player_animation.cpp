/*
 * Prepares a weapon model for fighting and routes its blows: a bot's weapon on the player goes to
 * the game controller, and a blow on a bot goes to the shared strike.
 */
#include "modes/dravik/player/player_animation.h"

#include "modes/dravik/game_controller.h"

namespace Dravik {

void PlayerTakeDamage::SetUpFromModel() {
    if (!attackCollider) attackCollider = object().Get<Collider>();
    // A name that matches no known weapon keeps the type already set.
    weaponType = WeaponTools::TypeFromName(object().name(), weaponType);
    object().SetLayer(Art::Layers::Default);
    if (const auto wielder = object().FindInParents<Shared::ITarget>()) rootTransform = wielder->TargetObject();
}

void PlayerTakeDamage::OnStrike(Collider& other) {
    if (!IsWieldedByPlayer() && other.HasTag(Tags::Player))
        return Controller().TakeDamageFromEnemy(transform().position());
    if (other.HasTag(Tags::Bot)) StrikeTarget(other);
}

}  // namespace Dravik
