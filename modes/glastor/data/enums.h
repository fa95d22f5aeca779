#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/camera/first_person.h"

namespace Glastor {

/// The chapters. Their names are parts of saved keys ("cd_C5") and of analytics values.
NAMED_ENUM(ChappterType, std::uint8_t, C1, C2, C3, C4, C5, C6);

/// What a checkpoint starts when it is reached; only `SpawnBotNavMesh` brings allies.
NAMED_ENUM(CheckPointType, std::uint8_t, None, SpawnBotTween, SpawnBotNavMesh, SpawnBothBot);

NAMED_ENUM(JumpState, std::uint8_t, Single, Double);

/// What the player's body is doing: walking, on a ladder, in the air, or hanging from a rope.
NAMED_ENUM(StateMove, std::uint8_t, Move, Move_Up, Jump, ClimbRongRoc);

using Shared::CamType;

/// The mode's own sounds, beside the hub's.
NAMED_ENUM(SoundType, std::int32_t, boos67, boss67Die);

/// How a bot on the node graph reaches a node.
NAMED_ENUM(NodeTraversalType, std::int32_t, Walk, Jump, StartClimb, EndClimb);

/// A bot on the node graph.
NAMED_ENUM(AIState, std::int32_t, Idle, Moving, Jumping, Climbing, EndClimbing, Stunned);

/// The states of allies and guards, which are also the ids of their machines' states.
NAMED_ENUM(AiState, std::int32_t, Idle, Move, Attack, NoAction, FindCheckPoint, Jump, GoCheckPoint, Die, ClimbLadder,
           GotHit, FindTarget, AttackOtherBot, AttackPlayer);

/// The events that move those machines, numbered apart from the states.
NAMED_ENUM(FSMTranstion, std::int32_t, ToAttack, ToIdle, ToMove, ToNoAction, ToFindCheckPoint, ToJump, ToCheckPoint,
           ToDie, ToClimbLadder, ToHit, ToFindTarget, ToAttackOtherBot, ToAttackPlayer);

/// What the player carries in hand.
NAMED_ENUM(HoldObj, std::uint8_t, Key, Ball);

NAMED_ENUM(BoosterType, std::uint8_t, None, Jetpack, Spring, Skip);

}  // namespace Glastor
