#pragma once

#include "engine/anim/animator.h"
#include "modes/glastor/glastor.h"

namespace Glastor {

/// The parameters of the mode's figures, which move by the runner's state machine.
namespace AnimatorParameters {
inline constexpr ParameterId IS_MOVING = "IsMove";
inline constexpr ParameterId IS_JUMPING = "IsJump";
inline constexpr ParameterId IS_CLIMPING_UP = "IsLadder";
inline constexpr ParameterId IDLE = "Idle";
inline constexpr ParameterId IS_HOLDING_BALL = "IsHoldzibBit";  // the arms go up, as for a carried load
inline constexpr ParameterId DIE = "Dead";
inline constexpr ParameterId MELEE_ATTACK = "SlapAttack";
inline constexpr ParameterId ATTACK = MELEE_ATTACK;
inline constexpr ParameterId GOT_HIT = "GotHit";
}  // namespace AnimatorParameters

/// Drives the worn skin's animator. Every call is harmless while there is none.
class PlayerAnimator : public Component {
public:
    Ref<Animator> animator;

    /// The skin's animator becomes the player's, from its first state.
    void Init(Ref<Animator> skinAnimator);

    void SetIdle() { Trigger(AnimatorParameters::IDLE); }
    void Moving(bool on) { Set(AnimatorParameters::IS_MOVING, on); }
    void Jumping(bool on) { Set(AnimatorParameters::IS_JUMPING, on); }
    void ClimpingUp(bool on) { Set(AnimatorParameters::IS_CLIMPING_UP, on); }
    void OnBall(bool on) { Set(AnimatorParameters::IS_HOLDING_BALL, on); }
    void OnAttackMelee() { Trigger(AnimatorParameters::MELEE_ATTACK); }
    void GetHit() { Trigger(AnimatorParameters::GOT_HIT); }
    void Die() { Trigger(AnimatorParameters::DIE); }
    // Seated rides and the pulley have no clips of their own: the figure stands still on them.
    void SitDown() { SetIdle(); }
    void ClimbRongRoc() { SetIdle(); }
    void Driving() { SetIdle(); }

private:
    void Trigger(ParameterId id) {
        if (animator) animator->SetTrigger(id);
    }
    void Set(ParameterId id, bool on) {
        if (animator) animator->SetBool(id, on);
    }
};

}  // namespace Glastor
