/*
 * Checks the order in which component hooks run as objects are made, activated, covered, loaded
 * and destroyed, and how references, poses and look-ups behave along the way. Witness components
 * append "name.hook" to one shared string, which a test drains with TakeHeard and compares with
 * the expected sequence. Hooks left over from an earlier step would show up in the next
 * comparison, so the tests drain between steps.
 */
#include "engine/platform/application.h"
#include "engine/scene/scene_loading.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

/// The hooks heard since the last call, as "a.wake a.enable".
std::string& Heard() {
    return PerRun<std::string>();
}
std::string TakeHeard() {
    return std::exchange(Heard(), {});
}

struct Witness : Component {
    std::function<void()> atStart, atDestroy;

    void Note(std::string_view hook) {
        Heard() += fmt::format("{}{}.{}", Heard().empty() ? "" : " ", object().name(), hook);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnStart() override {
        Note("start");
        if (atStart) atStart();
    }
    void OnDestroy() override {
        Note("destroy");
        if (atDestroy) atDestroy();
    }
};

Template<Witness> Pair() {
    return {"a", [](Object& root) -> Witness& {
                auto& first = root.Add<Witness>();
                root.AddChild("b").Add<Witness>();
                EXPECT_EQ(Heard(), "") << "nothing wakes before the tree is built";
                return first;
            }};
}

using LifeCycle = EngineTest;

TEST_F(LifeCycle, HooksComeInOrder) {
    const Ref<Witness> a = Pair().Instantiate();
    EXPECT_EQ(TakeHeard(), "a.wake b.wake a.enable b.enable");
    RunFrames();
    EXPECT_EQ(TakeHeard(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late");

    // b ends up inactive, so it takes no part in the next frame and gets no second disable when it
    // is destroyed with its parent.
    a->object().child(0).SetActive(false).SetActive(true).SetActive(false);
    // Destroy is deferred: a still gets its fixed, update and late in the coming frame, and the
    // Ref empties after them.
    a->object().Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeHeard(), "b.disable b.enable b.disable a.fixed a.update a.late a.disable a.destroy b.destroy");
    EXPECT_FALSE(a);
}

TEST_F(LifeCycle, StartWaitsForActivationAndReachesWhatItMakes) {
    auto& a = Pair().Instantiate({.active = false});
    a.atStart = [] { NewObject("c").Add<Witness>(); };
    // b goes before it has woken, so not even its destroy hook may be heard.
    a.object().child(0).DestroyNow();
    RunFrames();
    EXPECT_EQ(TakeHeard(), "");
    a.object().SetActive(true);
    RunFrames();
    // c is made inside a.start, wakes at once and still gets its own start before the first fixed
    // step of that frame.
    EXPECT_TRUE(TakeHeard().starts_with("a.wake a.enable a.start c.wake c.enable c.start a.fixed c.fixed"));
}

TEST_F(LifeCycle, AnEmptyRefAbandonsOnlyItsOwnCallback) {
    auto& a = Pair().Instantiate();
    const Ref<Object> gone = NewObject();
    gone->DestroyNow();
    // A new object made right after the destruction must not be what the old Ref now finds.
    NewObject("takes the slot");
    a.atStart = [gone] { gone->SetActive(false); };
    RunFrames();
    // a.start breaks off at the fault, yet a goes on to its later hooks in the same frame, and so
    // does b.
    EXPECT_TRUE(TakeHeard().ends_with("a.late b.late"));
    const auto faults = Faults::Take();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("an empty Ref<Engine::Object> was used")) << faults[0];
}

TEST_F(LifeCycle, AHeldSingleLoadDestroysTheOldScenesBeforeTheNewOneWakes) {
    Ref<Witness> hub, mode;
    Scenes::SetCatalogue({{"Hub", 1, "", [&](Scene& scene) { hub = scene.Add("hub").Add<Witness>(); }},
                          {"Mode", 2, "0_Mode", [&](Scene& scene) { mode = scene.Add("mode").Add<Witness>(); }}});
    Scenes::Load(1, LoadMode::Single);
    Scenes::Load("0_Mode", LoadMode::Additive);
    // Index 9 is not in the catalogue: the load ends as failed and, although it is Single, leaves
    // the other scenes standing.
    const auto missing = Scenes::Load(9, LoadMode::Single);
    RunFrames();
    EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
    const Ref<Object> kept = NewObject(), dropped = NewObject();
    kept->KeepAcrossLoads();
    mode->atDestroy = [&] { EXPECT_TRUE(hub) << "what dies together can still be reached"; };

    const auto load = Scenes::Load("Hub", LoadMode::Single).Hold();
    RunFrames(3);
    EXPECT_FALSE(load.IsDone());
    load.Hold(false);
    TakeHeard();
    RunFrames();
    EXPECT_TRUE(TakeHeard().starts_with("hub.disable mode.disable hub.destroy mode.destroy hub.wake"));
    EXPECT_TRUE(load.Succeeded() && kept && !dropped && !mode);
}

TEST_F(LifeCycle, UnderACoverOnlyTheCoverRuns) {
    NewObject("game").Add<Witness>();
    RunFrames();
    bool called = false;
    // Due at once, but scheduled before the cover, so it has to wait until the cover is gone.
    owner.After(0, [&] { called = true; });
    Object& screen = NewObject("video").Add<Witness>().object();
    TakeHeard();
    Application::Cover(screen);
    RunFrames();
    // The cover is paused along with the game, then gets start and update, but neither fixed nor
    // late.
    EXPECT_EQ(TakeHeard(), "game.pause video.pause video.start video.update");
    EXPECT_FALSE(called);
    screen.DestroyNow();
    RunFrames();
    EXPECT_TRUE(TakeHeard().ends_with("game.resume game.fixed game.update game.late"));
    EXPECT_TRUE(called);
}

TEST_F(LifeCycle, ReparentingKeepsThePoseItIsAskedTo) {
    Object& hand = NewObject("hand", {10, 0, 0});
    hand.SetRotation(Yaw(90));
    hand.SetLocalScale(2);
    Object& load = NewObject("load", {12, 0, 0});
    load.SetParent(hand);
    EXPECT_TRUE(IsNear(load.position(), {12, 0, 0}));
    // hand faces along +X after the yaw, so the world offset of 2 along X lies along its local Z,
    // and its scale of 2 halves that to 1.
    EXPECT_TRUE(IsNear(load.localPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(load.scale(), Vec3(1)));
    hand.SetActive(false).Translate(Axis::Up);
    EXPECT_TRUE(IsNear(load.position(), {12, 1, 0}));
    EXPECT_THROW(hand.SetParent(load), Fault);
    // The local pose (0, 0, 1) now becomes the world pose. load was never switched off itself, so
    // without its inactive parent it counts as active again.
    load.SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(IsNear(load.position(), {0, 0, 1}));
    EXPECT_TRUE(load.IsActive());
}

TEST_F(LifeCycle, LookUpsFindInterfacesAndRespectActivity) {
    struct Target {
        virtual ~Target() = default;
    };
    struct Dummy : Component, Target {};
    Object& root = NewObject();
    Object& limb = root.AddChild("limb");
    limb.Add<Dummy>();
    const Ref<Target> target = limb.AddChild("tip").FindInParents<Target>();
    // The upward search from tip meets the Dummy on limb, whereas Find on root looks at root
    // alone.
    EXPECT_TRUE(target && root.FindInChildren<Target>() == target && !root.Find<Target>());
    limb.SetActive(false);
    EXPECT_FALSE(root.FindInChildren<Target>() || Scenes::Find<Target>());
    EXPECT_EQ(root.FindAllInChildren<Target>(Inactive::Include).size(), 1u);
    limb.Get<Dummy>().Remove();
    RunFrames();
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace Engine
