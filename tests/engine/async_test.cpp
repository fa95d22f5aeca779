/*
 * Checks how waiting code behaves as time is stepped by hand: tasks, routines, tweens, sequences,
 * delayed calls, signal listeners and the frame clock. The fixture's tests start work on an object
 * or on the fixture's owner, move time with RunFrames or RunSeconds at 60 frames a second, and
 * then read flags and counters that the work has set. What a piece of work was started on decides
 * what ends it, so the choice of owner matters as much as the timing.
 */
#include "engine/async/frame_clock.h"
#include "engine/scene/scene_loading.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

/// A floor tile that drops away soon after it is stepped on, then grows back.
struct CrumblingTile : Component {
    Ref<Object> floor;
    int drops = 0;

    Task Crumble() {
        // The shake takes 0.5 s, so the floor is down from 0.5 s to 1.5 s after the start; the
        // tests choose their moments by these times.
        co_await Shake(transform(), 0.5f);
        floor->SetActive(false);
        ++drops;
        co_await Seconds(1);
        floor->SetActive(true);
    }
};

/// Waits for the tile to crumble and grow back, and then goes on.
Task AfterCrumbling(Ref<CrumblingTile> tile, bool& wentOn) {
    // The reference to the tile is kept by value in the task, while wentOn belongs to the caller
    // and must outlast the wait.
    co_await tile->Crumble();
    wentOn = true;
}

/// Loads the hub again while the panel of the first load swells, and hides the new one once the load is let through.
Task ReloadBehind(Ref<Object>& panel) {
    const auto load = Scenes::Load(1, LoadMode::Single).Hold();
    co_await ScaleTo(*panel, 2, 1);
    // Building the new scene writes to the caller's panel through this same reference, so the next
    // line reaches the new object and not the one that was scaled.
    co_await load.Hold(false);
    panel->SetActive(false);
}

struct Async : EngineTest {
    Ref<CrumblingTile> NewTile() {
        auto& tile = NewObject("Tile").Add<CrumblingTile>();
        tile.floor = NewObject("Floor");
        return tile;
    }

    /// Notes the frame after each kind of wait, then ends itself in the middle of one.
    Task NoteFrames(std::vector<int>& frames) {
        frames.push_back(Time::Frame());
        co_await Seconds(1);
        frames.push_back(Time::Frame());
        co_await UnscaledSeconds(1);
        co_await EndOfFrame();
        co_await Until([] { return true; });
        frames.push_back(Time::Frame());
        co_await Frames(2);
        frames.push_back(Time::Frame());
        // Cancelled from within, the body runs on to its next wait and does not come back from it,
        // so the failure below is not reached.
        owner.Cancel();
        co_await NextFrame();
        ADD_FAILURE();
    }
};

TEST_F(Async, ATaskOutlivesDeactivationAndARoutineDoesNot) {
    const auto withTask = NewTile(), withRoutine = NewTile();
    withTask->Run(withTask->Crumble());
    withRoutine->RunRoutine(withRoutine->Crumble());
    withTask->object().SetActive(false);
    // Switching the object off ends the routine for good; switching it on again does not resume
    // it.
    withRoutine->object().SetActive(false).SetActive(true);
    RunSeconds(0.6f);
    EXPECT_EQ(withTask->drops, 1);
    EXPECT_EQ(withRoutine->drops, 0);
    EXPECT_TRUE(IsNear(withTask->transform().position(), {}));
}

TEST_F(Async, DestroyingAnObjectEndsItsTaskTweenCallAndListenerAndFreesWhoeverAwaitsThem) {
    const auto tile = NewTile();
    const Ref<Object> floor = tile->floor;
    int calls = 0;
    bool wentOn = false;
    Signal<> signal;
    signal.Add(&owner, [&] { tile->object().DestroyNow(); });
    signal.Add(tile.Get(), [&] { ++calls; });
    tile->After(0.3f, [&] { ++calls; });
    MoveTo(tile->transform(), Axis::Up, 0.3f).OnComplete(&owner, [&] { ++calls; });
    owner.Run(AfterCrumbling(tile, wentOn));
    RunFrames(5);
    signal();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    // Had Crumble run on, the floor would still be down now, at about 1.08 s. It stopped inside
    // the shake, yet its awaiter resumed.
    EXPECT_TRUE(floor->IsActive() && wentOn);
    EXPECT_EQ(Tasks::Count() + Tweens::Count(), 0);
}

TEST_F(Async, AFaultEndsTheWholeChain) {
    const auto tile = NewTile();
    tile->floor->DestroyNow();
    bool wentOn = false;
    const TaskHandle task = owner.Run(AfterCrumbling(tile, wentOn));
    RunSeconds(1);
    // After the shake Crumble touches the destroyed floor. Unlike the end of a destroyed tile,
    // this fault stops the awaiting task too.
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_FALSE(task.IsRunning() || wentOn);
}

TEST_F(Async, ASequenceOnALastingOwnerOutlivesTheSceneThatBeganIt) {
    Ref<Object> panel;
    Scenes::SetCatalogue({{"Hub", 1, "", [&](Scene& scene) { panel = scene.Add("Loading"); }}});
    Scenes::Load(1, LoadMode::Single);
    RunFrames();
    const Ref<Object> oldPanel = panel;
    owner.Run(ReloadBehind(panel));
    RunSeconds(0.9f);
    EXPECT_TRUE(oldPanel);
    RunSeconds(0.2f);
    EXPECT_TRUE(!oldPanel && !panel->IsActive());
}

TEST_F(Async, WaitsCountTheirOwnClocksAndATokenCancelsThem) {
    std::vector<int> frames;
    Time::SetScale(0.5f);
    owner.Run(NoteFrames(frames));
    RunSeconds(4);
    // At half speed a scaled second takes 120 frames and an unscaled one 60. The end of the frame
    // and a condition already true add none.
    EXPECT_EQ(frames, (std::vector{0, 120, 180, 182}));
}

TEST_F(Async, DelayedCallsIgnoreTheTimeScaleAndKeepTheirOrder) {
    std::string order;
    Time::SetScale(0);
    owner.After(0.1f, [&] { order += 'a'; });
    owner.After(0.09f, [&] { order += 'b'; });
    KillTweens(owner);
    RunFrames(5);
    EXPECT_EQ(order, "");
    RunFrames();
    // 0.1 s is 6 frames and 0.09 s is 5.4, so both fall due on the sixth frame and run in the
    // order they were added.
    EXPECT_EQ(order, "ab");
}

TEST_F(Async, ASequenceMayGrowFromItsOwnCallback) {
    int calls = 0;
    const Sequence sequence(owner);
    sequence.AppendCallback([&] {
        // These land behind the 1 s interval appended below, so they run after it: 1 + 20 calls by
        // 1.1 s.
        for (int i = 0; i < 20; ++i) sequence.AppendCallback([&] { ++calls; });
    });
    sequence.AppendCallback([&] { ++calls; }).AppendInterval(1);
    RunSeconds(1.1f);
    EXPECT_EQ(calls, 21);
}

TEST_F(Async, SequencesLoopAndTweensCompleteByTarget) {
    Object& block = NewObject();
    int laps = 0;
    Sequence(block)
        .Append(MoveTo(block, {4, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(ScaleTo(block, 2, 0.5f))
        .Append(JumpTo(block, {4, 0, 4}, 3, 1, 1))
        .AppendCallback([&] { ++laps; })
        .SetLoops(3);
    RunSeconds(1.5f);
    // A lap lasts 2 s. At 1.5 s the jump of height 3 is at its top, halfway from z = 0 to z = 4.
    EXPECT_TRUE(IsNear(block.position(), {4, 3, 2}));
    RunSeconds(1);
    // At 2.5 s the second lap is halfway through its move, which began again from the origin.
    EXPECT_TRUE(IsNear(block.position(), {2, 0, 0}));
    EXPECT_EQ(laps, 1);
    CompleteTweens(block);
    EXPECT_TRUE(IsNear(block.position(), {4, 0, 4}));

    const Tween bob = MoveTo(block, {4, 2, 4}, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    RunSeconds(1.75f);
    KillTweens(block);
    RunFrames(10);
    // After 1.75 s the block is three quarters of the way back down from 2, at 0.5, and stays
    // there once killed.
    EXPECT_TRUE(IsNear(block.position(), {4, 0.5f, 4}));
    EXPECT_FALSE(bob.IsActive());
}

TEST(FrameClock, AJitteringDisplayGetsOneStepAFrameAndAStallIsClamped) {
    FrameClock clock;
    // The times average 16.5 ms. Against a step of 1/60 s, simply adding them up would miss a step
    // about every hundred frames.
    for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(clock.Advance(frame % 3 ? 0.0155f : 0.0185f), 1);
    EXPECT_LE(clock.Advance(30), 6);
}

}  // namespace
}  // namespace Engine
