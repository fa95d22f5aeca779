/*
 * Runs one state at a time and passes enter, exit and tick calls to that state's actions in order.
 * An event is looked up in the current state's transitions and, when one is found, ends in
 * ChangeToState, which exits the old state, cancels its visit and enters the new one. Actions may
 * change the state from inside their own hooks, and RunActions watches for that after each call.
 */
#include "core/fsm/fsm.h"

namespace TessarGame::Core::Runtime::FSM {
namespace {

void Call(FSMAction& action, StateActionType type, float dt) {
    switch (type) {
        case StateActionType::OnEnter: return action.OnEnter();
        case StateActionType::OnExit: return action.OnExit();
        case StateActionType::OnUpdate: return action.OnUpdate(dt);
        case StateActionType::OnFixUpdate: return action.OnFixUpdate(dt);
        case StateActionType::OnDestroy: return action.OnDestroy();
    }
}

}  // namespace

FSMAction::FSMAction(FSMState& owner) : owner(owner) {
    // The member owner is already set here, so AddAction can compare it with the state it is
    // called on.
    owner.AddAction(*this);
}

TaskHandle FSMAction::Run(Task task) {
    return owner->Visit().Run(std::move(task));
}

Tween FSMAction::After(float seconds, std::function<void()> action) {
    return owner->Visit().After(seconds, std::move(action));
}

FSMState::FSMState(int id, FSM& owner) : id(id), owner(owner) {}

void FSMState::AddAction(FSMAction& action) {
    if (std::ranges::find(actions, &action, &Ref<FSMAction>::Get) != actions.end()) {
        return Log::Warning("This state already contains {}", TypeName(typeid(action)));
    }
    if (&action.GetOwner() != this) Log::Warning("This state doesn't own {}", TypeName(typeid(action)));
    actions.emplace_back(action);
}

void FSMState::AddTransition(FSMId eventId, Ref<FSMState> destination) {
    // try_emplace leaves an existing entry alone: if event 5 already leads to state 2, adding 5 to
    // state 3 logs an error and 5 still leads to 2.
    if (!transitionMap.try_emplace(eventId.value, destination).second) {
        Log::Error("state {} already contains transition for {}", id, eventId.value);
    }
}

Ref<FSMState> FSMState::GetTransition(FSMId eventId) const {
    const auto found = transitionMap.find(eventId.value);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::SendEvent(FSMId eventId) {
    owner->SendEvent(eventId);
}

Ref<FSMState> FSM::AddState(FSMId id) {
    // The state is built inside the map's node, which std::map never moves, so later additions
    // don't shift the states already handed out.
    const auto [entry, isNew] = stateMap.try_emplace(id.value, id.value, *this);
    if (isNew) return entry->second;
    Log::Warning("The FSM already contains: {}", id.value);
    return nullptr;
}

void FSM::Start(FSMId stateId) {
    const auto found = stateMap.find(stateId.value);
    if (found == stateMap.end()) return Log::Warning("The FSM doesn't contain: {}", stateId.value);
    ChangeToState(found->second);
}

void FSM::ChangeToState(Ref<FSMState> state) {
    FSMState& next = *state;
    const Ref<FSMState> leaving = currentState;
    RunActions(leaving, StateActionType::OnExit);
    // Cancelled after the exit actions, so whatever they start on the visit ends too, and before
    // the enter actions: a state that changes to itself uses the same token, and a later cancel
    // would end the new visit's work.
    if (leaving) leaving->visit.Cancel();
    previousState = std::exchange(currentState, next);
    EnterState(next);
}

void FSM::EnterState(Ref<FSMState> state) {
    RunActions(state, StateActionType::OnEnter);
}

void FSM::SendEvent(FSMId eventId) {
    // Needs a current state, so Start comes before the first event. An event without a transition
    // leaves the state as it is.
    const auto destination = currentState->GetTransition(eventId);
    if (!destination) return Log::Warning("The current state has no transition for event {}", eventId.value);
    ChangeToState(destination);
}

void FSM::RunActions(Ref<FSMState> state, StateActionType type, float dt) {
    // Compared with the current state at the start and not with `state`, because EnterState may
    // run the actions of a state that isn't current.
    const Ref<FSMState> before = currentState;
    // `state` is asked first: it is empty when an action has replaced the whole machine.
    for (std::size_t i = 0; state && i < state->GetActions().size() && currentState == before; ++i) {
        if (const auto action = state->GetActions()[i]) Call(*action, type, dt);
    }
}

}  // namespace TessarGame::Core::Runtime::FSM
