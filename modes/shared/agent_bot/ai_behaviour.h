#pragma once

#include <map>

#include "core/fsm/fsm.h"
#include "modes/shared/shared.h"

namespace Shared {

/// What the actions that every rival shares ask of its mind, whatever its states.
class BotMind : public Owner {
public:
    ~BotMind() override = default;

    virtual void DecideNextGoal() = 0;

    /// Goes back to what a jump interrupted.
    virtual void ResumePreviousTask() { DecideNextGoal(); }
};

/// Which of a mode's states the shared actions hand over to: `Jump` when a bot reaches a link, and `GotHit`, for
/// which a jump in mid-air is left unfinished. A mode specialises it beside its enumeration of states.
template <class StateId>
struct RivalStates;

/// The mind of an `AgentBot`: one action for each of a mode's states, and the mode's rule for what to do next.
template <class StateId>
class AIBehaviour1 : public BotMind {
public:
    explicit AIBehaviour1(std::string name) : fsm(std::in_place, std::move(name)) {}

    /// The state that was last asked for.
    StateId CurrentState{};

    /// Asking for the state that it is in does nothing. An enter step may ask for another state.
    void ChangeState(StateId newState) {
        if (hasEnteredAState && newState == GetCurrentState()) return;
        CurrentState = newState;
        OnStateAsked(newState);
        const auto state = states.find(newState);
        if (state == states.end()) return Log::Error("FSM does not contain state {}", newState);
        hasEnteredAState = true;
        fsm->ChangeToState(state->second);
    }

    /// Follows the current state's transition for the event; without one, or before the first state, stays.
    template <class EventId>
    void SendEvent(EventId event) {
        const auto here = states.find(GetCurrentState());
        if (!hasEnteredAState || here == states.end() || !here->second->GetTransition(event)) return;
        fsm->SendEvent(event);
        CurrentState = GetCurrentState();
    }

    /// An empty machine reads as the first state.
    StateId GetCurrentState() const { return fsm ? fsm->GetCurrentState<StateId>() : StateId{}; }

    void Update(float dt) {
        if (isCalculating && fsm) fsm->Update(dt);
    }
    void StartCalculating() { isCalculating = true; }
    void Stop() { isCalculating = false; }
    void Pause(bool paused) { isCalculating = !paused; }

    /// Not from inside one of its own actions.
    void Dispose() {
        if (fsm) fsm->Destroy();
        states.clear();
        fsm.reset();
    }

protected:
    /// Each change asked for, before the switch and also for a state that it lacks: what follows the state asked
    /// for rather than the one reached, as a pose flag that names a kind of state.
    virtual void OnStateAsked(StateId) {}

    template <class Action, class... Args>
    void Register(StateId id, Args&... args) {
        states[id] = fsm->AddState(id);
        states[id]->template Add<Action>(args...);
    }

    /// Where an event leads from a state; both states are registered first.
    template <class EventId>
    void Connect(StateId from, EventId event, StateId to) {
        states.at(from)->AddTransition(event, states.at(to));
    }

private:
    std::optional<FSM> fsm;
    std::map<StateId, Ref<FSMState>> states;
    bool hasEnteredAState = false;  // an empty machine reads as the first state, which must still be entered
    bool isCalculating = false;
};

}  // namespace Shared
