/*
 * Checks who hears a raised event, in which order, and what happens when listeners change during a
 * raise. Each `Ear` writes its name and the event's number to the shared trace, so one string
 * shows both the order and the values.
 */
#include "tests/core/core_test.h"

namespace Core {
namespace {

struct CashEvent {
    int cash = 0;
};
struct BonusEvent : CashEvent {};
struct RebirthEvent {};

struct Ear : Component {
    Ear(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void OnCash(const CashEvent& event) {
        trace += name + std::to_string(event.cash);
        // Runs after the trace is written, so a test can change listeners or throw in the middle
        // of a raise.
        then();
    }
    void Refresh() { trace += name; }

    std::string& trace;
    std::string name;
    std::function<void()> then = [] {};
};

struct Events : CoreTest {
    EventManager& bus = EventManager::Instance();
    Ear& a = NewObject().Add<Ear>(trace, "a");
    Ear& b = NewObject().Add<Ear>(trace, "b");
};

TEST_F(Events, ListenersHearTheirExactKindOnceInTheOrderOfAdding) {
    for (Ear* ear : {&a, &b, &a}) bus.AddListener(ear, &Ear::OnCash);
    bus.AddListener<BonusEvent>(&a, &Ear::OnCash);  // the same listener again
    Raise(CashEvent{1});
    Raise(BonusEvent{});
    // The second adding of `a` has no effect. No "a0" follows either: a `BonusEvent` does not
    // reach listeners of its base type, and the extra registration was not taken.
    EXPECT_EQ(Traced(), "a1b1");

    bus.RemoveListener(&a, &Ear::OnCash);
    // Removing a listener that is already gone does nothing. Only that of `b` remains, so `a` goes
    // behind it when added again.
    bus.RemoveListener(&a, &Ear::OnCash);
    EXPECT_EQ(bus.DelegateLookupCount(), 1);
    bus.AddListener(&a, &Ear::OnCash);
    Raise(CashEvent{2});
    EXPECT_EQ(Traced(), "b2a2");

    bus.RemoveAllListener();
    Raise(CashEvent{3});
    EXPECT_EQ(Traced(), "");
}

TEST_F(Events, ListenFollowsTheComponentsSwitch) {
    for (Ear* ear : {&a, &b, &a}) Listen(ear, &Ear::OnCash);
    a.object().SetActive(false);
    Raise(CashEvent{1});
    a.object().SetActive(true);
    Raise(CashEvent{2});
    // While switched off, `a` misses the first event. Switched on again, it has lost its place and
    // comes after `b`.
    EXPECT_EQ(Traced(), "b1b2a2");
}

TEST_F(Events, AHandlerWithoutParameterServesSeveralKinds) {
    Listen<CashEvent>(&a, &Ear::Refresh);
    Listen<RebirthEvent>(&a, &Ear::Refresh);
    ListenAlways(&owner, [this](const RebirthEvent&) { trace += "!"; });
    Raise(CashEvent{});
    Raise(RebirthEvent{});
    EXPECT_EQ(Traced(), "aa!");
}

TEST_F(Events, ARaiseKeepsItsListenersUnlessTheyAreDestroyed) {
    Ear& c = NewObject().Add<Ear>(trace, "c");
    Ear& late = NewObject().Add<Ear>(trace, "late");
    for (Ear* ear : {&a, &b, &c}) Listen(ear, &Ear::OnCash);
    // Runs inside the first raise, after `a` has written. `b` still hears that event though
    // disabled, `c` is destroyed and does not, and `late` has to wait for the next raise.
    a.then = [&] {
        b.SetEnabled(false);
        c.object().DestroyNow();
        Listen(&late, &Ear::OnCash);
    };
    Raise(CashEvent{1});
    // Must be cleared, as a second run would use `c` after its destruction.
    a.then = [] {};
    Raise(CashEvent{2});
    EXPECT_EQ(Traced(), "a1b1a2late2");
}

TEST_F(Events, AFaultEndsTheRaiseAndReachesTheRaiser) {
    for (Ear* ear : {&a, &b}) Listen(ear, &Ear::OnCash);
    a.then = [] { throw Fault("broken"); };
    EXPECT_THROW(Raise(CashEvent{1}), Fault);
    // `b` is next in line but hears nothing, because the fault leaves the raise at once.
    EXPECT_EQ(Traced(), "a1");
}

}  // namespace
}  // namespace Core
