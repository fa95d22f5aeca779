#include "modes/dravik/player/player_animation.h"

#include "modes/dravik/game_controller.h"

namespace Dravik {

void PlayerAnimation::OnClipEvent(std::string_view name) {
    WalkerAnimation::OnClipEvent(name);
    if (name == "OnStartFly") OnStartFly();
}

void PlayerAnimation::OnStartFly() {
    auto& state = *action.As<dkPlayerAction>();
    if (!state.isHook) return;  // the shot is over already, and nothing would end the pose
    state.OnEndHook();
    state.IsFly = true;
    state.TestAnimation(true);
}

// The same weapons are in the bots' hands: theirs knock the player back, and anyone's knock a bot away.
void PlayerTakeDamage::OnStrike(Collider& other) {
    if (!IsWieldedByPlayer() && other.HasTag(Tags::Player))
        return Controller().TakeDamageFromEnemy(transform().position());
    if (other.HasTag(Tags::Bot)) StrikeTarget(other);
}

}  // namespace Dravik
