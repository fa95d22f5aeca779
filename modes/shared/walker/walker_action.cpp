/*
 * Passes a walker's flags to its animator and runs the hits and stuns that hold them over several
 * frames. `SetAnimation` copies the flags as they stand, so it shows whatever the coroutines have
 * set by then. Clip events come back the other way: the end of an attack calls `EndSwing`, and the
 * end of a hit starts a one-second wait before control may return.
 */
#include "modes/shared/walker/walker_action.h"

#include "modes/shared/combat/knock_back.h"
#include "modes/shared/walker/animator_parameters.h"
#include "modes/shared/walker/walker.h"

namespace Shared {

void WalkerAction::SetAnimation() {
    using namespace Common::AnimatorParameters;
    constexpr float BlendTime = 0.2f;  // seconds
    if (!animator->object().IsActive()) return;

    animator->SetFloat(BLEND___IDLE__ID, static_cast<float>(IdleId), BlendTime, Time::Delta());
    animator->SetFloat(BLEND___MOVE__ID, static_cast<float>(MoveId), BlendTime, Time::Delta());
    animator->SetFloat(BLEND___ATTACK__ID, static_cast<float>(AttackId), BlendTime, Time::Delta());
    animator->SetBool(IS_MOVE, IsMove);
    animator->SetBool(IS_JUMP, IsJump);
    animator->SetBool(IS_ATTACK, IsAttack);
    animator->SetBool(IS_ATTACK_2, IsAttack2);
    animator->SetBool(IS_HIT, IsHit);
    animator->SetBool(Is_Climb, IsClimb);

    // Speed 0 holds the climbing pose while the climber hangs still; a move, a swing or a hit has
    // to play at full speed.
    const bool restsOnLadder = IsClimb && !IsMove && !IsAttack && !IsHit;
    animator->SetSpeed(restsOnLadder ? 0 : 1);
}

bool WalkerAction::BeginSwing() {
    if (IsAttack || IsAttack2) return false;
    // Both flags go up together, and the next swing has to wait until both are down.
    IsAttack = IsAttack2 = true;
    return true;
}

Task WalkerAction::Tumble(Walker& walker, Vec3 away, float horizontalForce, float upwardForce, float duration,
                          bool endsHit) {
    IsHit = true;
    walker.StopFootsteps();
    co_await NextFrame();
    KnockBackArc arc(away, horizontalForce * lucbayxa, upwardForce, duration, walker.config.Gravity);
    while (!arc.IsOver()) {
        walker.controller->Move(arc.Step(Time::Delta()));
        co_await NextFrame();
    }
    walker.verticalVelocity = 0;  // what is left of a jump that the slap cut short
    // When `endsHit` is false the hit outlasts the flight, and something else, such as
    // `OnHitClipOver`, has to clear it.
    if (endsHit) IsHit = false;
}

Task WalkerAction::StunFor(float seconds, Ref<Object> effect, std::function<void()> letGo) {
    IsStunned = true;
    IsMove = false;
    if (letGo) letGo();
    if (effect) effect->SetActive(true);
    co_await Seconds(seconds);
    if (effect) effect->SetActive(false);
    IsStunned = false;
}

Task WalkerAnimation::ReseHit() {
    co_await Seconds(1);
    action->OnHitClipOver();
}

void WalkerAnimation::OnClipEvent(std::string_view name) {
    WeaponRack::OnClipEvent(name);
    if (name == "OnEndAttack") action->EndSwing();
    if (name == "OnEndHit") Run(ReseHit());
}

}  // namespace Shared
