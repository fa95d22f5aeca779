/*
 * Lets the hook fire only while the climber is neither dead nor winning, and passes each phase on
 * to its controller and action flags.
 */
#include "modes/kelvora/player/player_hook.h"

#include "modes/kelvora/game_manager.h"

namespace Kelvora {

bool kvPlayerHook::MayFire() const {
    const kvPlayerAction& state = *_playerController->pThirdPersonAction;
    return !state.isDie && !state.isWin;
}

void kvPlayerHook::OnPhase(Phase phase) {
    kvPlayerController& player = *_playerController;
    kvPlayerAction& state = *player.pThirdPersonAction;
    // Set on every phase, so any phase but Pulling gives the controller its movement back.
    player.IsExternallyControlled = phase == Phase::Pulling;
    if (phase == Phase::Fired) {
        state.OnHook();
        PlaySound(kv_Soutype::vfx_HookFire);
    } else if (phase == Phase::Released) {
        state.OnEndHook();
        state.IsFly = false;
        state.TestAnimation(false);
    }
}

}  // namespace Kelvora
