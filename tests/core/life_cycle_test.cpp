/*
 * Drives singletons and ticked behaviours through scene loads and frames, and compares the letters
 * they leave in a shared trace with the expected text. Each object appends its own name, so a
 * trace shows who ran, in which order and how often. Reading the trace through Traced() also
 * empties it, which lets one test check several passes in a row.
 */
#include "core/tick/tick_manager.h"
#include "tests/core/core_test.h"

namespace Core {
namespace {

// The flag makes Manager<false> and Manager<true> separate classes, each with an Instance() of its
// own. Init() writes the name and OnStart() a "!", so "a!" proves that a was set up and started
// and that no other copy got as far as either.
template <bool Lasting>
struct Manager : Singleton<Manager<Lasting>> {
    static constexpr SingletonAttribute Attribute{"Manager", Lasting};
    Manager(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void Init() override { trace += name; }
    void OnStart() override { trace += "!"; }

    std::string& trace;
    std::string name;
};

using Singletons = CoreTest;

TEST_F(Singletons, OfTwoCopiesInOneLoadTheFirstIsKeptUntilItsSceneGoes) {
    EXPECT_FALSE(Manager<false>::Instance());
    LoadScene([&](Scene& scene) {
        for (const char* name : {"a", "b"}) scene.Add(name).Add<Manager<false>>(trace, name);
    });
    EXPECT_EQ(Traced(), "a!");
    EXPECT_EQ(Manager<false>::Instance()->name, "a");
    // The turned away copy takes its whole object with it, not just the component.
    EXPECT_EQ(Scenes::Current().rootCount(), 1);
    EXPECT_TRUE(log.Has("Keeping the first. Destroying the others."));

    LoadScene([](Scene&) {});
    EXPECT_FALSE(Manager<false>::Instance());
}

// Each copy comes in a load of its own. The one from the first load survives the second, and b is
// turned away on arrival. The kept one no longer counts among the roots of the current scene,
// hence 0.
TEST_F(Singletons, ALastingOneTurnsLaterCopiesAway) {
    for (const char* name : {"a", "b"})
        LoadScene([&](Scene& scene) { scene.Add(name).Add<Manager<true>>(trace, name); });
    EXPECT_EQ(Traced(), "a!");
    EXPECT_EQ(Manager<true>::Instance()->name, "a");
    EXPECT_EQ(Scenes::Current().rootCount(), 0);
}

TEST_F(Singletons, WakingTurnsAwayOnlyActiveCopiesOfLoadedScenes) {
    LoadScene([&](Scene& scene) {
        Object& first = scene.Add("a");
        first.Add<Manager<false>>(trace, "a");
        first.AddChild("under").Add<Manager<false>>(trace, "under");
        Object& asleep = scene.Add("asleep");
        asleep.Add<Manager<false>>(trace, "asleep");
        // Switched off while the scene is still being put together, so it is not among the active
        // copies when the scene wakes and keeps its object.
        asleep.SetActive(false);
        for (const char* name : {"b", "c"}) scene.Add(name).Add<Manager<false>>(trace, name);
    });
    EXPECT_EQ(Manager<false>::Instance()->name, "a");
    const Scene& scene = Scenes::Current();
    ASSERT_EQ(scene.rootCount(), 2) << "b and c are gone, with nothing of theirs left";
    EXPECT_EQ(scene.root(1).name(), "asleep");
    EXPECT_EQ(scene.root(0).childCount(), 0) << "a copy below the kept one goes with its own object";
}

struct Walker : TickableBehaviour {
    Walker(std::string& trace, std::string name, int group) : trace(trace), name(std::move(name)), group(group) {}
    int GetId() const override { return group; }
    void OnTickableFixedUpdated(float dt) override { stepped += dt; }
    void OnTickableUpdated(float) override {
        trace += name;
        // The action is swapped for an empty one before it is called, so it runs once and may
        // safely set a new one. The name is traced first, so a walker whose action throws still
        // shows up in the trace.
        std::exchange(once, [] {})();
    }

    std::string& trace;
    std::string name;
    int group;
    float stepped = 0;
    // An empty lambda instead of a null function, because calling a null std::function throws.
    std::function<void()> once = [] {};
};

struct Ticks : CoreTest {
    Walker& Add(std::string name, int group = 0) { return NewObject().Add<Walker>(trace, name, group); }
    std::string Pass() {
        RunFrames();
        return Traced();
    }
};

// Group 5 goes before group 1, so x comes last although it was added second. Switching b off and
// on again puts it at the end of its own group, behind c.
TEST_F(Ticks, ComeByGroupAndThenInTheOrderOfEnabling) {
    Walker& a = Add("a", 5);
    Add("x", 1);
    Walker& b = Add("b", 5);
    Add("c", 5);
    EXPECT_EQ(Pass(), "abcx");
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_EQ(Pass(), "acbx");
    RunSeconds(1);
    EXPECT_NEAR(a.stepped, 1, 0.06f);
}

// When a leaves during its own tick, b moves into its place, and a walk that simply stepped on
// would skip b. The expected "abc" rules that out. A walker removed before its turn is left out at
// once ("ac"), and one that joins is still reached in the same pass ("abcd").
TEST_F(Ticks, APassWalksTheLiveListAndALeaverCostsNoOtherItsTick) {
    struct Case {
        const char* what;
        int actor;  // whose tick does it
        std::function<void(Ticks&, std::vector<Walker*>&)> change;
        const char* first;
        const char* second;
    };
    const auto leaves = [](int who) { return [who](Ticks&, std::vector<Walker*>& w) { w[who]->SetEnabled(false); }; };
    const std::vector<Case> cases{
        {"one leaves in its own tick", 0, leaves(0), "abc", "bc"},
        {"one ahead leaves", 2, leaves(0), "abc", "bc"},
        {"one behind leaves", 0, leaves(1), "ac", "ac"},
        {"the last one leaves", 2, leaves(2), "abc", "ab"},
        {"one joins", 1, [](Ticks& t, std::vector<Walker*>&) { t.Add("d"); }, "abcd", "abcd"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Walker*> walkers;
        for (const char* name : {"a", "b", "c"}) walkers.push_back(&Add(name));
        walkers[test.actor]->once = [&] { test.change(*this, walkers); };
        EXPECT_EQ(Pass(), test.first);
        EXPECT_EQ(Pass(), test.second);
        // Clears the field for the next case. The d that joins is not in this list, so its case
        // has to stay the last one.
        for (Walker* walker : walkers) walker->object().DestroyNow();
    }
}

TEST_F(Ticks, AFaultOrADestroyedTickableDoesNotDisturbTheOthers) {
    Add("a").once = [] { throw Fault("broken"); };
    Walker& b = Add("b");
    Add("c");
    TickManager::Instance()->AddTickable(b);  // a registration that disabling does not take back
    b.object().DestroyNow();
    EXPECT_EQ(Pass(), "ac");
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(Ticks, GoOnAcrossSceneLoads) {
    LoadScene([&](Scene&) { Add("a").object().KeepAcrossLoads(); });
    LoadScene([&](Scene&) { Add("b"); });
    // Drops what was traced during the loads, so that the check below sees a single pass.
    Traced();
    EXPECT_EQ(Pass(), "ab");
}

}  // namespace
}  // namespace Core
