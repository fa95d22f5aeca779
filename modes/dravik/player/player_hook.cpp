/*
 * Ties the phases of the shared grappling hook to the player: firing sets the pose and the sound,
 * pulling hands movement to the hook, and release clears the poses.
 */
#include "modes/dravik/player/player_hook.h"

#include "modes/dravik/game_manager.h"

namespace Dravik {

bool dkPlayerHook::MayFire() const {
    const dkPlayerAction& state = *_playerController->_pThirdPersonAction;
    return !state.isWin;  // a fallen player may still fire, and be pulled
}

void dkPlayerHook::OnPhase(Phase phase) {
    dkPlayerController& player = *_playerController;
    dkPlayerAction& state = *player._pThirdPersonAction;
    // Assigned on every phase change, so any phase but Pulling gives control back to the player's
    // own update.
    player.IsExternallyControlled = phase == Phase::Pulling;
    if (phase == Phase::Fired) {
        firedFrom = gun->startPoint->position();
        state.OnHook();
        PlaySound(Dk_SoundType::vfx_HookFire);
    } else if (phase == Phase::Released) {
        state.OnEndHook();
        state.IsFly = false;
        state.TestAnimation(false);
    }
}

void dkPlayerHook::ShapeRope(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const {
    // The near end stays at the remembered muzzle, while the tip runs between the given ends: a
    // flown of 0.5 puts it halfway.
    points.assign({firedFrom, Lerp(from, to, flown)});
}

}  // namespace Dravik
