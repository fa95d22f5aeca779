#pragma once

#include "modes/shared/agent_bot/ai_behaviour.h"

// The states of the race's rivals, which Wave Escape's rivals borrow.
namespace Pavrel {

NAMED_ENUM(AiState, std::int32_t, Idle, Move, Attack, FindHideSpot, Jump, GoFinishLine, Die, GotHit, FindTarget,
           AttackOtherBot, AttackPlayer, FindButton, MoveToShop, FindCloseZibBit, PickUpZibBit, TakeZibbitToSlot);

/// The events that lead from one of those states to another.
NAMED_ENUM(FSMTranstion, std::int32_t, ToAttack, ToIdle, ToMove, ToFindHideSpot, ToJump, ToFinishLine, ToDie, ToHit,
           ToFindTarget, ToAttackOtherBot, ToAttackPlayer, ToFindButton, ToMoveToShop, ToFindCloseZibBit,
           ToPickUpZibBit, ToTakeZibbitToSlot);

}  // namespace Pavrel

namespace Shared {

template <>
struct RivalStates<Pavrel::AiState> {
    static constexpr Pavrel::AiState Jump = Pavrel::AiState::Jump;
    static constexpr Pavrel::AiState GotHit = Pavrel::AiState::GotHit;
};

}  // namespace Shared
