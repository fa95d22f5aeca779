/*
 * Switches, ticks and tears down a bot's state machine; a flag records the first entry, because an
 * empty machine already reads as its first state and would otherwise never enter it.
 */
#include "modes/shared/agent_bot/ai_behaviour.h"

namespace Shared {

void AIBehaviour1::ChangeState(AiState newState) {
    if (hasEnteredAState && newState == GetCurrentState()) return;
    CurrentState = newState;
    const auto state = states.find(newState);
    if (state == states.end()) return Log::Error("FSM does not contain state {}", newState);
    hasEnteredAState = true;
    fsm->ChangeToState(state->second);
}

void AIBehaviour1::Update(float dt) {
    if (isCalculating && fsm) fsm->Update(dt);
}

void AIBehaviour1::Dispose() {
    if (fsm) fsm->Destroy();
    states.clear();
    fsm.reset();
}

}  // namespace Shared
