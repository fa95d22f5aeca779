/*
 * Ties a runner's parts together and keeps the one state that tells whether it can be hit. Damage
 * goes to the health first, then to the effects, then to a stun that the movement times and ends
 * through a callback. The movement also reports each change of its flags through
 * UpdateMovementState, which leaves a stun alone. Death and the end of the victory dance both hand
 * the runner back to the manager's pool.
 */
#include "modes/quarrow/agents/agent_controller.h"

#include "engine/math/random.h"
#include "modes/quarrow/agents/agents_manager.h"
#include "modes/quarrow/game_controller.h"

namespace Quarrow {
namespace {

void ReturnToManager(AgentController& agent) {
    const auto controller = GameController::Instance();
    if (controller && controller->agentsManager) controller->agentsManager->ReturnAgentToPool(agent);
}

}  // namespace

// A runner is used again from the pool, so what its last run left in the state is cleared here.
// The death handler is added here and removed in OnDisable, which keeps it to one per active
// stretch.
void AgentController::OnEnable() {
    dancing = false;
    CurrentState = AgentState::Idle;
    if (!Health) return Log::Info("agent controller missing health");
    Health->OnDied.Add(this, &AgentController::OnDeath);
}

void AgentController::OnDisable() {
    // A dance timer left running could send the runner back to the pool in the middle of its next
    // run.
    victoryRoutine.Stop();
    dancing = false;
    if (Health) Health->OnDied.Remove(this);
}

void AgentController::SetInfo() {
    if (Animation) Animation->Initialize();
    if (!Movement) return Log::Info("agent controller missing movement");
    // The victory dance switches the movement off, so it has to be switched on again before it
    // sets out for the nearest node.
    Movement->SetEnabled(true);
    Movement->Initialize();
    if (Visual) Visual->Initialize();
    if (Health) Health->Initialize();
    if (Attack) Attack->Initialize();
    if (EffectsController) EffectsController->Initialize();
    BindAnimatorEvents();
    UpdateMovementState();
}

void AgentController::BindAnimatorEvents() {
    if (!AnimatorEventListener) AnimatorEventListener = object().FindInChildren<Quarrow::AnimatorEventListener>();
    if (!AnimatorEventListener) return Log::Info("agent controller missing animator event listener");
    // Removed before they are added, so that a second SetInfo on the same runner does not bind the
    // events twice.
    AnimatorEventListener->DealDamage.Remove(this);
    AnimatorEventListener->EndAttack.Remove(this);
    AnimatorEventListener->GetHit.Remove(this);
    AnimatorEventListener->DealDamage.Add(this, &AgentController::OnDealDamage);
    AnimatorEventListener->EndAttack.Add(this, &AgentController::OnEndAttack);
    AnimatorEventListener->GetHit.Add(this, &AgentController::OnGetHit);
}

void AgentController::OnRecieveDamage(float damage, SlapType damageType, Ref<Transform> /*attacker*/,
                                      bool applyKnockback, std::optional<Color> overrideFlashColor) {
    if (!IsActiveAndEnabled() || !object().IsActive() || CurrentState == AgentState::Stunned) return;
    if (!Health || !EffectsController || !Movement) return Log::Info("agent controller missing hit components");
    // Taken before the damage, because a fatal hit runs OnDeath inside the next call.
    const Vec3 where = transform().position();
    Health->OnBeingAttacked(damage, overrideFlashColor);
    if (!object().IsActive()) {
        // That was its last: it is back in the pool, and the slap that did it still bursts where it stood.
        EffectsController->HandleEffectComboAt(damageType, where);
        return;
    }
    EffectsController->HandleEffectCombo(damageType, Ref<AgentController>(*this));
    if (applyKnockback) {
        StartStunSequence(damageType);
        // Comes after the sequence has started, as the movement reset in there asks for the idle
        // clip.
        if (Animation) Animation->SetHit(true);
    } else {
        ApplyStun(Movement->hitStunDuration);
    }
}

void AgentController::ApplyStun(float duration) {
    if (!IsActiveAndEnabled() || !object().IsActive()) return;
    // Set before the stun starts: with a duration of 0 the callback runs inside StartShortStun,
    // and setting the state afterwards would leave the runner stunned for good.
    CurrentState = AgentState::Stunned;
    if (!Movement) return Log::Info("agent controller missing movement");
    Movement->StartShortStun(duration, [this] { OnStunCompleted(); });
}

void AgentController::StartStunSequence(SlapType damageType) {
    CurrentState = AgentState::Stunned;
    if (!Movement) return Log::Info("agent controller missing movement");
    Movement->ResetMovementState();
    CurrentState = AgentState::Stunned;  // the reset reports the movement, which must not end the stun
    const float pull = EffectsController ? EffectsController->GetEffectDelay(damageType) : 0;
    // The runner is drawn to a point one unit above where it stands, then flung. With a pull of 0
    // it is put there at once.
    Movement->StartGetHitSequence(transform().position() + Axis::Up, pull, [this] { OnGetHitSequenceCompleted(); });
}

void AgentController::OnStunCompleted() {
    // The stun has to be lifted first, or UpdateMovementState would return without reading the
    // movement. A short stun keeps the leg and its flags, so the runner takes up the state it had.
    CurrentState = AgentState::Idle;
    UpdateMovementState();
    if (Animation) {
        // A runner waiting for a deck already counts as jumping, though it stands still, so it
        // gets the idle clip.
        const bool leaps = CurrentState == AgentState::Jumping && !(Movement && Movement->WaitsToLeap());
        Animation->TrySetState(leaps                                ? CharacterState::Jump
                               : CurrentState == AgentState::Moving ? CharacterState::Run
                                                                    : CharacterState::Idle);
    }
}

void AgentController::OnGetHitSequenceCompleted() {
    CurrentState = AgentState::Idle;
    if (Animation) Animation->TrySetState(CharacterState::Idle);
    // The knock-back dropped the old leg and moved the body, so the runner starts afresh from the
    // node nearest to where it landed.
    if (Movement) Movement->Initialize();
    UpdateMovementState();
}

void AgentController::UpdateMovementState() {
    if (CurrentState == AgentState::Stunned) return;
    if (!Movement) return Log::Info("agent controller missing movement");
    CurrentState = Movement->IsMoving() && Movement->IsJumping() ? AgentState::Jumping
                   : Movement->IsMoving()                        ? AgentState::Moving
                                                                 : AgentState::Idle;
}

void AgentController::OnDeath() {
    ReturnToManager(*this);
}

void AgentController::PlayVictoryDanceAndReturnToPool() {
    if (dancing) return;
    if (!Animation || !Movement) return Log::Info("agent controller missing victory components");
    dancing = true;
    // The reset comes before the dance clip, since it asks for the idle one. Switching the
    // movement off then keeps it from choosing another leg.
    Movement->ResetMovementState();
    Movement->SetEnabled(false);
    Animation->SetVictoryDance();
    victoryRoutine.Stop();
    victoryRoutine = RunRoutine(VictoryDance());
}

Task AgentController::VictoryDance() {
    // The length is drawn anew for each dance, between 5 and 10 seconds by default.
    co_await Seconds(Random().Range(victoryDanceDurationRange.x, victoryDanceDurationRange.y));
    ReturnToManager(*this);
}

}  // namespace Quarrow
