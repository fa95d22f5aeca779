#include "core/behaviour_tree/behaviour_tree.h"

#include "tests/core/core_test.h"

namespace Core {
namespace {

using namespace Bt;

/// Writes "+name" on starting, "name" on each tick, "-name" on ending and "~name" on an abort. It succeeds after
/// `ticks` ticks, or runs for ever with 0; on starting it asks for a "!" a second later.
struct Step : Node {
    Step(std::string& trace, std::string name, int ticks = 0) : trace(trace), name(std::move(name)), ticks(ticks) {}

    void OnStart() override {
        trace += "+" + name;
        done = 0;
        After(1, [this] { trace += "!"; });
    }
    Status OnTick(float) override {
        trace += name;
        return ticks > 0 && ++done >= ticks ? Status::Success : Status::Running;
    }
    void OnEnd(bool aborted) override { trace += (aborted ? "~" : "-") + name; }

    std::string& trace;
    std::string name;
    int ticks;
    int done = 0;
};

struct Trees : CoreTest {
    Tree tree{"Rival"};

    void Tick(int times = 1) {
        while (times-- > 0) tree.Tick(0.1f);
    }
};

TEST_F(Trees, AGuardThatTurnsFalseAbortsWhatRunsBelowIt) {
    bool hit = true;
    tree.SetRoot(Make<Guard>([&] { return hit; }, Watch::Self, Make<Step>(trace, "a")));
    Tick(2);
    EXPECT_EQ(Traced(), "+aaa");

    hit = false;
    EXPECT_EQ(tree.Tick(0.1f), Status::Failure);
    EXPECT_EQ(Traced(), "~a");
    RunSeconds(1.5f);
    EXPECT_EQ(Traced(), "");  // the delayed call of that run ended with it

    // A guard that looks only when it starts lets its child run on.
    tree.SetRoot(Make<Guard>([&] { return !hit; }, Watch::Once, Make<Step>(trace, "b")));
    Tick();
    hit = true;
    Tick();
    EXPECT_EQ(Traced(), "+bbb");
    tree.Stop();
    EXPECT_EQ(Traced(), "~b");
}

TEST_F(Trees, AGuardAboveARunningBranchTakesOverWhenItHolds) {
    bool seen = false;
    bool stunned = false;
    tree.SetRoot(Make<Selector>(Make<Guard>([&] { return stunned; }, Watch::Both, Make<Step>(trace, "s", 2)),
                                Make<Guard>([&] { return seen; }, Watch::Once, Make<Step>(trace, "c")),
                                Make<Step>(trace, "p")));
    Tick(2);
    EXPECT_EQ(Traced(), "+ppp");

    seen = true;  // watched only once: the patrol goes on
    Tick();
    EXPECT_EQ(Traced(), "p");

    stunned = true;
    Tick();
    EXPECT_EQ(Traced(), "~p+ss");
    stunned = false;  // and the stun watches itself
    Tick();
    EXPECT_EQ(Traced(), "~s+cc");
}

TEST_F(Trees, ARepeaterRunsItsParallelAgainEachTimeItEnds) {
    tree.SetRoot(Make<Repeat>(Make<Parallel>(Until::FirstEnds, Make<Step>(trace, "l"), Make<Step>(trace, "b", 2))));
    Tick(2);
    EXPECT_EQ(Traced(), "+ll+bblb-b~l");
    Tick(3);
    EXPECT_EQ(Traced(), "+ll+bblb-b~l+ll+bb");
    EXPECT_TRUE(tree.IsRunning());

    // Counted, it succeeds after that many rounds, each a tick apart.
    tree.SetRoot(Make<Repeat>(Make<Step>(trace, "r", 1), 2));
    EXPECT_EQ(Traced(), "~l~b");
    EXPECT_EQ(tree.Tick(0.1f), Status::Running);
    EXPECT_EQ(tree.Tick(0.1f), Status::Success);
    EXPECT_EQ(Traced(), "+rr-r+rr-r");
}

TEST_F(Trees, CompositesEndAsTheirChildrenDo) {
    const auto fails = [] { return Make<Condition>([] { return false; }); };
    tree.SetRoot(Make<Sequence>(Make<Step>(trace, "a", 1), fails(), Make<Step>(trace, "b", 1)));
    EXPECT_EQ(tree.Tick(0.1f), Status::Failure);
    EXPECT_EQ(Traced(), "+aa-a");

    tree.SetRoot(Make<Parallel>(Until::AllEnd, Make<Step>(trace, "a", 2), Make<Step>(trace, "b", 1)));
    EXPECT_EQ(tree.Tick(0.1f), Status::Running);
    EXPECT_EQ(tree.Tick(0.1f), Status::Success);
    EXPECT_EQ(Traced(), "+aa+bb-ba-a");

    tree.SetRoot(Make<Parallel>(Until::AllEnd, Make<Step>(trace, "a"), Make<Sequence>(Make<Wait>(0.15f), fails())));
    EXPECT_EQ(tree.Tick(0.1f), Status::Running);
    EXPECT_EQ(tree.Tick(0.1f), Status::Failure);
    EXPECT_EQ(Traced(), "+aaa~a");

    tree.SetRoot(Make<Selector>(fails(), Make<Step>(trace, "c", 1)));
    EXPECT_EQ(tree.Tick(0.1f), Status::Success);
    EXPECT_EQ(Traced(), "+cc-c");
}

/// Counts its ticks into a shared variable.
struct Count : Node {
    Status OnTick(float) override {
        blackboard().Set("ticks", blackboard().Get<int>("ticks") + 1);
        return Status::Success;
    }
};

TEST_F(Trees, NodesShareVariablesByName) {
    tree.blackboard.Set("target", std::string("house 3"));
    tree.SetRoot(Make<Sequence>(Make<Count>(), Make<Count>(),
                                Make<Condition>([this] { return tree.blackboard.Get<int>("ticks") == 2; })));
    EXPECT_EQ(tree.Tick(0.1f), Status::Success);
    EXPECT_EQ(tree.blackboard.Get<int>("ticks"), 2);

    int* ticks = tree.blackboard.Find<int>("ticks");
    ASSERT_TRUE(ticks);
    tree.blackboard.Set("ticks", 5);
    EXPECT_EQ(*ticks, 5);  // the same variable, changed in place
    EXPECT_EQ(tree.blackboard.Get<std::string>("target"), "house 3");

    // Of another type, a variable reads as the fallback until it is set again.
    EXPECT_EQ(tree.blackboard.Get<int>("target", -1), -1);
    EXPECT_EQ(tree.blackboard.Find<float>("ticks"), nullptr);
    tree.blackboard.Set("target", 7);
    EXPECT_EQ(tree.blackboard.Get<int>("target"), 7);
    EXPECT_FALSE(tree.blackboard.Has("missing"));

    // A task binds a variable once and sees what others write into it.
    bool& isHit = tree.blackboard.Bind<bool>("IsHit");
    EXPECT_FALSE(isHit);
    tree.blackboard.Set("IsHit", true);
    EXPECT_TRUE(isHit);
    EXPECT_EQ(&tree.blackboard.Bind<bool>("IsHit"), &isHit);
}

}  // namespace
}  // namespace Core
