#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// One thing that an `Actor` can be doing.
template <class Actor>
class IActorState {
public:
    virtual ~IActorState() = default;

    virtual std::string_view name() const = 0;
    virtual void Enter(Actor& actor) = 0;
    virtual void Update(Actor& /*actor*/, float /*dt*/) {}
    virtual void Exit(Actor& /*actor*/) {}
};

/// The base of an `Actor` that is in one state at a time, or in none. A state may change the state from its `Enter`
/// and its `Update`, and lives until that call returns.
template <class Actor>
class ActorStates {
public:
    using State = std::shared_ptr<IActorState<Actor>>;

    const State& currentState() const { return state; }
    std::string_view currentStateName() const { return state ? state->name() : "None"; }

protected:
    void SwitchTo(State next) {
        if (const State old = std::exchange(state, next)) old->Exit(self());
        if (next) next->Enter(self());
    }

    void UpdateState(float dt) {
        if (const State running = state) running->Update(self(), dt);
    }

private:
    Actor& self() { return static_cast<Actor&>(*this); }

    State state;
};

}  // namespace Shared
