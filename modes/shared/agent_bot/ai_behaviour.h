#pragma once

#include <map>

#include "core/fsm/fsm.h"
#include "modes/shared/shared.h"

namespace Pavrel {

NAMED_ENUM(AiState, std::int32_t, Idle, Move, Attack, FindHideSpot, Jump, GoFinishLine, Die, GotHit, FindTarget,
           AttackOtherBot, AttackPlayer, FindButton, MoveToShop, FindCloseZibBit, PickUpZibBit, TakeZibbitToSlot);

}  // namespace Pavrel

namespace Shared {

using Pavrel::AiState;

/// The mind of an `AgentBot`: one action for each state, and a mode's own rule for what to do next.
class AIBehaviour1 : public Owner {
public:
    explicit AIBehaviour1(std::string name) : fsm(std::in_place, std::move(name)) {}

    /// The state that was last asked for.
    AiState CurrentState = AiState::Idle;

    /// Asking for the state that it is in does nothing. An enter step may ask for another state.
    void ChangeState(AiState newState);
    AiState GetCurrentState() const { return fsm ? fsm->GetCurrentState<AiState>() : AiState::Idle; }

    virtual void DecideNextGoal() = 0;

    /// Goes back to what a jump interrupted.
    virtual void ResumePreviousTask() { DecideNextGoal(); }

    void Update(float dt);
    void StartCalculating() { isCalculating = true; }
    void Stop() { isCalculating = false; }
    void Pause(bool paused) { isCalculating = !paused; }

    /// Not from inside one of its own actions.
    void Dispose();

protected:
    template <class Action, class... Args>
    void Register(AiState id, Args&... args) {
        states[id] = fsm->AddState(id);
        states[id]->Add<Action>(args...);
    }

private:
    std::optional<FSM> fsm;
    std::map<AiState, Ref<FSMState>> states;
    bool hasEnteredAState = false;  // an empty machine reads as `Idle`, which must still be entered
    bool isCalculating = false;
};

}  // namespace Shared
