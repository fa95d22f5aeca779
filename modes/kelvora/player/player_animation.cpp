#include "modes/kelvora/player/player_animation.h"

namespace Kelvora {

void PlayerAnimation::OnClipEvent(std::string_view name) {
    WalkerAnimation::OnClipEvent(name);
    if (name == "OnStartFly") OnStartFly();
}

void PlayerAnimation::OnStartFly() {
    auto& state = *action.As<kvPlayerAction>();
    if (!state.isHook) return;  // the shot is over already, and nothing would end the pose
    state.OnEndHook();
    state.IsFly = true;
    state.TestAnimation(true);
}

void PlayerTakeDamage::OnStrike(Collider& other) {
    if (IsWieldedByPlayer() && other.HasTag(Tags::Bot)) StrikeTarget(other);
}

}  // namespace Kelvora
