#include "modes/dravik/player/player_animation.h"

#include "modes/dravik/game_controller.h"

namespace Dravik {

// The same weapons are in the bots' hands: theirs knock the player back, and anyone's knock a bot away.
void PlayerTakeDamage::OnStrike(Collider& other) {
    if (!IsWieldedByPlayer() && other.HasTag(Tags::Player))
        return Controller().TakeDamageFromEnemy(transform().position());
    if (other.HasTag(Tags::Bot)) StrikeTarget(other);
}

}  // namespace Dravik
