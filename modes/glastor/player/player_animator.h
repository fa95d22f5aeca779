/*
 * Gives the rest of the mode named calls for the figure's animation, so that parameter names stay
 * in one place. Each call ends in Trigger or Set, which pass it to the worn skin's animator.
 * Player::ChangeSkin supplies that animator through Init, and it is replaced with every new skin
 * that has one.
 */
#pragma once

#include "engine/anim/animator.h"
#include "modes/glastor/glastor.h"

namespace Glastor {

/// The parameters of the mode's figures (player, allies, bots and guards), which move by the rider's state machine.
namespace AnimatorParameters {
// Each text must match a parameter of the state machine exactly. The kind matters too: those sent
// through Set are flags that hold until they are changed, those sent through Trigger are single
// events.
inline constexpr ParameterId IS_MOVING = "IsMove";
inline constexpr ParameterId IS_JUMPING = "IsJump";
inline constexpr ParameterId IS_CLIMPING_UP = "IsLadder";
inline constexpr ParameterId PUSH_RONG_ROC = "PushRongRoc";
inline constexpr ParameterId IDLE = "Idle";
inline constexpr ParameterId IS_HOLDING_BALL = "IsHoldingBall";
inline constexpr ParameterId IS_JETPACK = "IsJetpack";
inline constexpr ParameterId DIE = "Die";
inline constexpr ParameterId DRIVING = "Driving";
inline constexpr ParameterId SIT_DOWN = "SitDown";
inline constexpr ParameterId MELEE_ATTACK = "SlapAttack";
inline constexpr ParameterId SWORD_ATTACK = "SwordAttack";
inline constexpr ParameterId GOT_HIT = "GOT_HIT";
inline constexpr ParameterId IS_HOOK = "IsHook";
inline constexpr ParameterId IS_FLY = "IsFly";
// The same parameter as MELEE_ATTACK under a second name, so a change there changes both.
inline constexpr ParameterId ATTACK = MELEE_ATTACK;
}  // namespace AnimatorParameters

/// Drives the worn skin's animator. Every call is harmless while there is none.
class PlayerAnimator : public Component {
public:
    // Empty until a skin with an animator has been put on. Code that uses it directly, as Player
    // does to set its speed, has to check it first.
    Ref<Animator> animator;

    /// The skin's animator becomes the player's, from its first state.
    void Init(Ref<Animator> skinAnimator);

    // Fires the idle trigger alone; flags such as moving or jumping keep their last value.
    void SetIdle() { Trigger(AnimatorParameters::IDLE); }
    void Moving(bool on) { Set(AnimatorParameters::IS_MOVING, on); }
    void Jumping(bool on) { Set(AnimatorParameters::IS_JUMPING, on); }
    void ClimpingUp(bool on) { Set(AnimatorParameters::IS_CLIMPING_UP, on); }
    void ClimbRongRoc() { Trigger(AnimatorParameters::PUSH_RONG_ROC); }
    void Fly(bool on) { Set(AnimatorParameters::IS_FLY, on); }
    void OnBall(bool on) { Set(AnimatorParameters::IS_HOLDING_BALL, on); }
    void Driving() { Trigger(AnimatorParameters::DRIVING); }
    void SitDown() { Trigger(AnimatorParameters::SIT_DOWN); }
    void OnAttackMelee() { Trigger(AnimatorParameters::MELEE_ATTACK); }
    // The argument is ignored: true and false both start the attack.
    void OnSwordAttack(bool) { Trigger(AnimatorParameters::SWORD_ATTACK); }
    void GetHit() { Trigger(AnimatorParameters::GOT_HIT); }
    void ShootHook(bool on) { Set(AnimatorParameters::IS_HOOK, on); }
    void Jetpack(bool on) { Set(AnimatorParameters::IS_JETPACK, on); }
    void Die() { Trigger(AnimatorParameters::DIE); }

private:
    void Trigger(ParameterId id) {
        if (animator) animator->SetTrigger(id);
    }
    void Set(ParameterId id, bool on) {
        if (animator) animator->SetBool(id, on);
    }
};

}  // namespace Glastor
