#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::FSM {

class FSM;
class FSMState;

enum class StateActionType : std::uint8_t { OnEnter = 1, OnExit, OnUpdate, OnFixUpdate, OnDestroy };

/// The id of a state or an event: a number, or a member of the actor's own enumeration.
struct FSMId {
    FSMId(int value) : value(value) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    FSMId(Enum member) : value(static_cast<int>(member)) {}

    int value;
};

/// A piece of behaviour in one state. What it starts with `Run` or `After` belongs to the state's current visit and
/// ends when the state is left, so a delayed call from one visit never acts in the next. Something that must outlive
/// the visit is started, explicitly, on a longer-lived owner (`Owner::Run`, or the actor).
class FSMAction : public Owner {
public:
    /// Adds itself to that state's actions.
    explicit FSMAction(FSMState& owner);

    FSMState& GetOwner() const { return *owner; }

    TaskHandle Run(Task task);
    Tween After(float seconds, std::function<void()> action);

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixUpdate(float /*dt*/) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

private:
    Ref<FSMState> owner;
};

/// A state: its actions, in order, and where each event leads.
class FSMState : public Owner {
public:
    FSMState(int id, FSM& owner);

    /// Makes an action as `T(state, args...)` and keeps it.
    template <std::derived_from<FSMAction> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(*keptActions.emplace_back(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    void AddAction(FSMAction& action);
    const std::vector<Ref<FSMAction>>& GetActions() const { return actions; }

    /// The first transition for an event stays.
    void AddTransition(FSMId eventId, Ref<FSMState> destination);
    Ref<FSMState> GetTransition(FSMId eventId) const;

    void SendEvent(FSMId eventId);
    int GetId() const { return id; }

    /// Lives from the state's entering to its leaving.
    Owner& Visit() { return visit; }

private:
    friend class FSM;

    int id;
    CancelToken visit;
    Ref<FSM> owner;
    std::map<int, Ref<FSMState>> transitionMap;
    std::vector<Ref<FSMAction>> actions;
    std::vector<std::unique_ptr<FSMAction>> keptActions;
};

/// A finite-state machine. Its actor holds it as a member and forwards its ticks.
///
///     idle = fsm.AddState(BotState::Idle);
///     idle->Add<LookAround>(*this);
///     fsm.Start(BotState::Idle);
///
/// When an action changes the state, the remaining actions of the old state are skipped. Leaving a state ends what
/// its actions started in that visit.
class FSM : public Owner {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    /// Empty when the id is taken.
    Ref<FSMState> AddState(FSMId id);

    /// Changes to the state with that id.
    void Start(FSMId stateId);

    /// The current state, too, is left and entered again.
    void ChangeToState(Ref<FSMState> state);

    /// Runs that state's enter actions without changing to it.
    void EnterState(Ref<FSMState> state);

    /// Follows the current state's transition for that event.
    void SendEvent(FSMId eventId);

    void Update(float dt) { RunActions(currentState, StateActionType::OnUpdate, dt); }
    void FixUpdate(float dt) { RunActions(currentState, StateActionType::OnFixUpdate, dt); }

    /// Tells the current state's actions; the machine stays as it is.
    void Destroy() { RunActions(currentState, StateActionType::OnDestroy); }

    /// The state's id, 0 when there is none.
    template <class Id = int>
    Id GetCurrentState() const {
        return static_cast<Id>(currentState ? currentState->GetId() : 0);
    }

    template <class Id = int>
    Id GetPreviousState() const {
        return static_cast<Id>(previousState ? previousState->GetId() : 0);
    }

private:
    void RunActions(Ref<FSMState> state, StateActionType type, float dt = 0);

    std::string name;
    Ref<FSMState> currentState;
    Ref<FSMState> previousState;
    std::map<int, FSMState> stateMap;
};

}  // namespace TessarGame::Core::Runtime::FSM
