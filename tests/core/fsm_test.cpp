/*
 * Drives a state machine of two states and reads the order of its calls from a trace. `Say` marks
 * entering with "+", leaving with "-", a fixed update with "f" and destruction with "x". The last
 * test lets time pass without updating the machine, to see which delayed calls and tasks outlive a
 * visit to a state.
 */
#include "core/fsm/fsm.h"

#include "tests/core/core_test.h"

namespace Core {
namespace {

// Starts at 1 because the machine reports 0 while it has no current state.
enum class Mood { Idle = 1, Chase };
constexpr int Spotted = 7;

struct Say : FSMAction {
    Say(FSMState& state, std::string& trace, std::string name)
        : FSMAction(state), trace(trace), name(std::move(name)) {}
    void OnEnter() override { trace += "+" + name; }
    void OnExit() override { trace += "-" + name; }
    void OnFixUpdate(float) override { trace += "f" + name; }
    void OnDestroy() override { trace += "x" + name; }
    void OnUpdate(float) override {
        trace += name;
        // Changes the state from within the update, if a transition for the event exists.
        if (spots) GetOwner().SendEvent(Spotted);
    }

    std::string& trace;
    std::string name;
    bool spots = false;
};

struct Machines : CoreTest {
    FSM fsm{"Guard"};
    // The machine must be declared before the states, and these before their actions, since
    // members are initialised in that order.
    Ref<FSMState> idle = fsm.AddState(Mood::Idle), chase = fsm.AddState(Mood::Chase);
    Say& a = idle->Add<Say>(trace, "a");
    Say& b = idle->Add<Say>(trace, "b");
    Say& c = chase->Add<Say>(trace, "c");
};

TEST_F(Machines, AnActionThatChangesTheStateCutsTheRestShort) {
    idle->AddTransition(Spotted, chase);
    // Before the start an update reaches no action, so the trace below begins with "+a".
    fsm.Update(1);
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    fsm.Start(Mood::Idle);
    fsm.Update(1);
    EXPECT_EQ(Traced(), "+a+bab");

    a.spots = true;
    fsm.Update(1);
    // `a` updates and sends the event. Both actions of the old state exit and `c` enters at once,
    // while the update of `b` is dropped.
    EXPECT_EQ(Traced(), "a-a-b+c");
    EXPECT_EQ(fsm.GetCurrentState<Mood>(), Mood::Chase);
    EXPECT_EQ(fsm.GetPreviousState<Mood>(), Mood::Idle);

    // Changing to the current state leaves and enters it again, which also makes it the previous
    // state.
    fsm.ChangeToState(chase);
    fsm.FixUpdate(1);
    fsm.Destroy();
    // `Destroy` gives "x" to the current state's action without a "-" first. The actions of the
    // idle state leave no mark.
    EXPECT_EQ(Traced(), "-c+cfcxc");
    EXPECT_EQ(fsm.GetPreviousState<Mood>(), Mood::Chase);
}

TEST_F(Machines, MistakesAreLoggedAndChangeNothing) {
    EXPECT_FALSE(fsm.AddState(Mood::Idle));
    fsm.Start(Mood::Idle);
    // An unknown state is refused and the machine stays in idle, as the next message about its
    // missing transition shows.
    fsm.Start(9);
    fsm.SendEvent(Spotted);
    idle->AddTransition(Spotted, chase);
    idle->AddTransition(Spotted, idle);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"The FSM already contains: 1", "The FSM doesn't contain: 9",
                                                   "The current state has no transition for event 7",
                                                   "state 1 already contains transition for 7"}));
    // The first transition for an event stays; the second is refused.
    EXPECT_EQ(idle->GetTransition(Spotted), chase);

    idle->AddAction(a);
    idle->AddAction(c);
    EXPECT_TRUE(log.Has("This state already contains Core::") && log.Has("This state doesn't own Core::"));
    fsm.Update(1);
    // `c` belongs to the other state, so adding it is logged, yet it is updated after `a` and `b`.
    // There is no "+c", because idle had been entered before.
    EXPECT_EQ(Traced(), "+a+babc");
}

/// Starts a delayed call and a task on entering, as a bot that gives up a chase after a while does.
struct GiveUpLater : FSMAction {
    GiveUpLater(FSMState& state, std::string& trace) : FSMAction(state), trace(trace) {}
    void OnEnter() override {
        After(1, [this] { trace += "!"; });
        Run(Later());
    }
    Task Later() {
        co_await Seconds(1);
        trace += "?";
    }

    std::string& trace;
};

TEST_F(Machines, WhatAVisitStartsEndsWhenTheStateIsLeft) {
    chase->Add<GiveUpLater>(trace);
    fsm.Start(Mood::Chase);
    RunSeconds(0.5f);
    fsm.ChangeToState(idle);
    fsm.ChangeToState(chase);  // a second visit, half a second into the first one's wait
    // Throws away the marks of entering and leaving, so that only delayed marks can show up next.
    Traced();
    // The clock goes from 0.5 to 1.2. The first visit's call was due at 1.0, the second's is due
    // at 1.5 and comes within the next half second.
    RunSeconds(0.7f);
    EXPECT_EQ(Traced(), "");  // the first visit's call would have cut this one short here
    RunSeconds(0.5f);
    EXPECT_EQ(Traced(), "?!");

    fsm.ChangeToState(chase);  // entering the current state again is a new visit too
    RunSeconds(0.5f);
    fsm.ChangeToState(chase);
    Traced();
    // Again 0.7 seconds pass: enough for the wait of the visit before, which had half a second
    // behind it, but not for the new one.
    RunSeconds(0.7f);
    EXPECT_EQ(Traced(), "");
}

}  // namespace
}  // namespace Core
