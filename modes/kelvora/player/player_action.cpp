/*
 * Keeps the state flags that the controller, the hook and the animator go by, and changes them on
 * triggers, hits and death. OnDie freezes the player and opens the die panel; Recover undoes the
 * freeze. Both knock-backs meet in Throw, which keeps the running tumble in one handle so that
 * death or recovery can stop it.
 */
#include "modes/kelvora/player/player_action.h"

#include "art/effects/effects.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/die_panel.h"
#include "modes/kelvora/player/player_hook.h"

namespace Kelvora {

void kvPlayerAction::OnEnable() {
    IsAttack = IsAttack2 = IsHit = isDie = isWin = IsFly = false;
}

void kvPlayerAction::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Blower)) _pThirdPersonController->isTriggerBlowerBox = true;
    if (other.HasTag(Tags::Summit)) Level().EndClimb();
}

void kvPlayerAction::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Blower)) _pThirdPersonController->isTriggerBlowerBox = false;
}

void kvPlayerAction::SetAnimation() {
    WalkerAction::SetAnimation();
    animator->SetBool("IsHook", isHook);
}

void kvPlayerAction::TestAnimation(bool isFlying) {
    animator->SetBool("IsFly", isFlying);
}

void kvPlayerAction::SetAttack() {
    if (!isDie && BeginSwing()) PlaySound(kv_Soutype::attack);
}

void kvPlayerAction::OnDie() {
    // Tested before isDie is set below, so a second death restarts the countdown without a second
    // effect.
    if (!isDie) Art::PlayEffect("hit", transform().position());
    knockBack.Stop();
    _pThirdPersonController->playerHook->Cancel();
    _pThirdPersonController->StopFootsteps();
    // IsHit does the freezing: the controller skips gravity and movement while it is set, and
    // Throw ignores further knocks.
    isDie = IsHit = true;
    Ui().diePanel->Open(false);
    PlaySound(kv_Soutype::getHit);
}

void kvPlayerAction::Recover() {
    knockBack.Stop();
    isDie = IsHit = false;
}

void kvPlayerAction::KnockBack(float horizontalForce, float upwardForce, float duration) {
    // The vector runs from the player to the gate: with the gate at x = 10 and the player at x = 4
    // it is +6, so the throw goes towards the gate.
    Throw(Level().gatePlayer->position() - transform().position(), horizontalForce, upwardForce, duration);
}

void kvPlayerAction::KnockBack2(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration) {
    Throw(transform().position() - attackerPosition, horizontalForce, upwardForce, duration);
}

void kvPlayerAction::Throw(Vec3 away, float horizontalForce, float upwardForce, float duration) {
    if (IsHit) return;
    PlaySound(kv_Soutype::getHit);
    knockBack = Run(Tumble(*_pThirdPersonController, away, horizontalForce, upwardForce, duration));
}

}  // namespace Kelvora
