#pragma once

#include "engine/anim/animator.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The parameters of `Art::Moves::Runner`.
namespace RunnerParameters {
inline constexpr ParameterId IS_MOVE = "IsMove";
inline constexpr ParameterId IS_LADDER = "IsLadder";
inline constexpr ParameterId IS_JUMP = "IsJump";  // a trigger at take-off, and a bool until the landing
inline constexpr ParameterId IDLE = "Idle";
inline constexpr ParameterId DEAD = "Dead";
inline constexpr ParameterId MELEE_ATTACK = "SlapAttack";
inline constexpr ParameterId GOT_HIT = "GotHit";
inline constexpr ParameterId IS_HOLDZIBBIT = "IsHoldzibBit";
}  // namespace RunnerParameters

/// The only writer of a runner's animation parameters.
class RunnerAnimator : public Component {
public:
    Ref<Animator> animator;

    void SetIDle() { animator->SetTrigger(RunnerParameters::IDLE); }
    void Moving(bool isMoving) { animator->SetBool(RunnerParameters::IS_MOVE, isMoving); }
    void Die() { animator->SetTrigger(RunnerParameters::DEAD); }
    void JumpTrigger() { animator->SetTrigger(RunnerParameters::IS_JUMP); }
    void Jump(bool isJumping) { animator->SetBool(RunnerParameters::IS_JUMP, isJumping); }
    void GetHit() { animator->SetTrigger(RunnerParameters::GOT_HIT); }
    void OnAttackMelee() { animator->SetTrigger(RunnerParameters::MELEE_ATTACK); }
    void SetRunState(bool isLadder) { animator->SetBool(RunnerParameters::IS_LADDER, isLadder); }
    void OnZibBitMode(bool hold) { animator->SetBool(RunnerParameters::IS_HOLDZIBBIT, hold); }

    /// Back to its first state, at full speed.
    void Restart() {
        animator->SetSpeed(1);
        animator->Rebind();
        animator->Advance(0);
    }
};

}  // namespace Shared
