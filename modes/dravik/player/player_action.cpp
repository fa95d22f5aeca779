/*
 * Runs the hunter's swings, knock-backs and death through a few state flags and two pending jobs,
 * the tumble and the delayed revive. The flags gate one another: a hunter who is hit or dead
 * ignores further knock-backs, and a dead one cannot die again. Disabling the component ends both
 * jobs.
 */
#include "modes/dravik/player/player_action.h"

#include "art/effects/effects.h"
#include "engine/physics/collider.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/player/player_hook.h"

namespace Dravik {

void dkPlayerAction::OnEnable() {
    IsAttack2 = IsHit = IsAttack = isDie = isWin = IsFly = IsHoldingFuelTank = false;
}

void dkPlayerAction::OnDisable() {
    knockBack.Stop();
    pendingRevive.Kill();
}

void dkPlayerAction::SetAnimation() {
    WalkerAction::SetAnimation();
    animator->SetBool("IsHook", isHook);
}

void dkPlayerAction::TestAnimation(bool isFlying) {
    animator->SetBool("IsFly", isFlying);
}

void dkPlayerAction::SetAttack() {
    if (BeginSwing()) PlaySound(Dk_SoundType::attack);
}

void dkPlayerAction::SetAttack(bool isAttack) {
    WalkerAction::SetAttack(isAttack);
    PlaySound(Dk_SoundType::attack);
}

void dkPlayerAction::KnockBack2(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration) {
    if (IsHit || isDie) return;
    PlaySound(Dk_SoundType::getHit);
    // Points from the attacker to the hunter and is not normalised here: an attacker at x = 1 and
    // a hunter at x = 3 give +2 along x.
    const Vec3 away = transform().position() - attackerPosition;
    knockBack = Run(Tumble(*_pThirdPersonController, away, horizontalForce, upwardForce, duration));
}

void dkPlayerAction::OnDie() {
    // Without this guard, touching the plane again while dead would restart the wait for the
    // revive and repeat the effect.
    if (isDie) return;
    Log::Info("OnDie");
    Art::PlayEffect("hit", transform().position());
    knockBack.Stop();  // its end would free the body
    _pThirdPersonController->StopFootsteps();
    // IsHit goes up with isDie because the controller's update tests IsHit, not isDie, before it
    // moves the player. The revive has to clear both.
    isDie = IsHit = true;
    pendingRevive.Kill();
    pendingRevive = After(ReviveDelay, [this] { _pThirdPersonController->OnRevive(); });
    if (Controller().curGas) {
        Controller().HideGas();
        IsHoldingFuelTank = false;
    }
    PlaySound(Dk_SoundType::getHit);
}

void PlaneDie::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (const auto player = other.object().Find<dkPlayerController>()) player->_pThirdPersonAction->OnDie();
}

}  // namespace Dravik
