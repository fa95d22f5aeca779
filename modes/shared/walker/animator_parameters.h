#pragma once

#include "engine/anim/parameters.h"
#include "hub/hub.h"

/// The parameters that the animators of players and bots have in common.
namespace Common::AnimatorParameters {

inline constexpr ParameterId IS_MOVE = "IsMove";
inline constexpr ParameterId IS_JUMP = "IsJump";
inline constexpr ParameterId IS_ATTACK = "IsAttack";
inline constexpr ParameterId IS_ATTACK_2 = "IsAttack2";
inline constexpr ParameterId IS_HIT = "IsHit";
inline constexpr ParameterId IDLE = "Idle";
inline constexpr ParameterId BLEND___IDLE__ID = "Blend_Idle_ID";
inline constexpr ParameterId BLEND___MOVE__ID = "Blend_Move_ID";
inline constexpr ParameterId BLEND___ATTACK__ID = "Blend_Attack_ID";
inline constexpr ParameterId Is_Climb = "isClimb";

}  // namespace Common::AnimatorParameters
