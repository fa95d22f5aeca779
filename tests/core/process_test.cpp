/*
 * Runs timed processes through a manager that the tests step by hand, so every time step is exact
 * and no frames are needed. Countdowns trace their numbers and a "!" on completion, while fades
 * and moves are checked through the object they change. Launching starts a process, each update
 * advances it, and the manager drops those that are finished, cancelled or without a target.
 */
#include "core/process/count_down_process.h"
#include "core/process/delayed_processes.h"
#include "core/process/moving_processes.h"
#include "core/process/process_manager.h"
#include "engine/platform/clock.h"
#include "engine/render/world_sprite.h"
#include "engine/ui/image.h"
#include "tests/core/core_test.h"

namespace Core {
namespace {

struct Processes : CoreTest {
    template <class T = CountDownProcess>
    std::shared_ptr<T> Countdown(int from) {
        const auto made = std::make_shared<T>(from, 0);
        // The callbacks are tied to the owner and write into the fixture's trace. The start number
        // is reported at launch already, before any update.
        made->TimeUpdateCallback = {&owner, [this](int number) { trace += std::to_string(number); }};
        made->TerminateCallback.Add(Done());
        return made;
    }
    Callback<> Done() {
        return {&owner, [this] { trace += "!"; }};
    }
    void Pass(std::initializer_list<float> steps) {
        for (const float dt : steps) manager.UpdateProcesses(dt);
    }

    ProcessManager manager;
};

// The launch writes 2. The step of 2.5 seconds counts down once, to 1, and its surplus is not
// carried over, so it takes both halves of a second to reach 0. The follow-up then starts in that
// same pass and writes its 7.
TEST_F(Processes, ACountdownStepsOnceAPassAndThenStartsItsFollowUp) {
    const auto first = Countdown(2);
    first->Attach(Countdown(7));
    manager.LaunchProcess(first);
    Pass({2.5f, 0.5f});
    EXPECT_EQ(Traced(), "21");
    Pass({0.5f});
    EXPECT_EQ(Traced(), "0!7");
    EXPECT_EQ(manager.count(), 1);
}

// The launches write 5 and 1. The cancelled one still counts to 4 in the pass that removes it, but
// neither completes nor starts its follow-up 9. The other reaches 0, writes "!" and starts over
// from 1 within its own callback, so the manager must not drop it as finished.
TEST_F(Processes, ACancelledOneIsDroppedAndARestartedOneStays) {
    const auto cancelled = Countdown(5), restarted = Countdown(1);
    cancelled->Attach(Countdown(9));
    restarted->TerminateCallback.Add(&owner, [&] { restarted->Start(); });
    manager.LaunchProcess(cancelled);
    manager.LaunchProcess(restarted);
    cancelled->Cancel();
    Pass({1});
    EXPECT_EQ(Traced(), "5140!1");
    EXPECT_EQ(manager.count(), 1);
}

TEST_F(Processes, TimePausedComesOffACountdownButAChangedClockDoesNot) {
    const auto plain = Countdown(10);
    const auto patient = Countdown<CountDownProcessPause>(10);
    manager.LaunchProcess(plain);
    manager.LaunchProcess(patient);
    for (const auto& [seconds, left] : {std::pair{4, 6}, {15, 0}}) {
        manager.PauseProcesses(true);
        Clock::Pass(seconds);
        // Moving the clock forward by an hour must not count as time passed. Only the 4 seconds
        // before it come off, leaving 6, and the later 15 stop at 0.
        Clock::PutForward(std::chrono::hours(1));
        manager.PauseProcesses(false);
        EXPECT_EQ(plain->Current(), left);
    }
    Pass({0});
    // Both launches write 10. The time lost in the pauses comes off without any number being
    // reported, and the update with 0 seconds is enough to complete the plain countdown.
    EXPECT_EQ(Traced(), "1010!");
    EXPECT_EQ(patient->Current(), 10);
}

TEST_F(Processes, FadesGoBetweenTheAlphasOfTheirConstructor) {
    Image& image = NewObject().Add<Image>(Colors::White.WithAlpha(0.8f));
    // A fade in lowers the alpha and a fade out raises it. With true, the start is the alpha at
    // construction, here 0.8, whatever earlier cases have done to the image since: 0.8 to 0 gives
    // 0.6 after a quarter, and 0.8 to 0.4 gives 0.7.
    const std::tuple<std::shared_ptr<Process>, float, float> cases[] = {
        {std::make_shared<FadeInProcess>(1, image), 0.75f, 0},
        {std::make_shared<FadeOutProcess>(1, image), 0.25f, 1},
        {std::make_shared<FadeInProcess>(1, image, true), 0.6f, 0},
        {std::make_shared<FadeOutProcess>(1, image, 0.4f), 0.1f, 0.4f},
        {std::make_shared<FadeInProcess>(1, image, 0.4f, true), 0.7f, 0.4f},
        {std::make_shared<FadeOutProcess>(1, image, 0.2f, 0.6f), 0.3f, 0.6f},
    };
    for (const auto& [fade, atAQuarter, atTheEnd] : cases) {
        manager.LaunchProcess(fade);
        Pass({0.25f});
        EXPECT_NEAR(image.alpha(), atAQuarter, 1e-5f);
        Pass({5});
        EXPECT_NEAR(image.alpha(), atTheEnd, 1e-5f);
    }
}

TEST_F(Processes, ADelayedMoveWaitsEasesAndCompletesOnce) {
    Object& box = NewObject("Box", {9, 9, 9});
    const auto move = std::make_shared<TransformInterpolateProcess>();
    move->SetInfo(box, {}, {8, 0, 0}, 2, true, 1, [](float t) { return t * t; }, Done());
    manager.LaunchProcess(move);
    Pass({0.5f, 0.5f});
    // The box is not even put at its starting point until the delay of 1 second is over.
    EXPECT_TRUE(IsNear(box.position(), {9, 9, 9}));
    Pass({1});
    // Half of the 2 seconds, squared by the easing, is a quarter of the way: 8 * 0.25 = 2.
    EXPECT_TRUE(IsNear(box.position(), {2, 0, 0}));
    Pass({3, 1});
    EXPECT_TRUE(IsNear(box.position(), {8, 0, 0}));
    EXPECT_EQ(Traced(), "!");
}

TEST_F(Processes, ThoseWhoseTargetIsDestroyedNeverComplete) {
    auto& sprite = NewObject().Add<WorldSprite>();
    const auto fade = std::make_shared<SpriteFadeProcess>();
    const auto grow = std::make_shared<TransformScaleProcess>();
    fade->SetInfo(sprite, 0, 4, 0, Done());
    grow->SetInfo(sprite.transform(), Vec3(1), Vec3(3), 2, 0, {}, Done());
    manager.LaunchProcess(fade);
    manager.LaunchProcess(grow);
    Pass({1});
    EXPECT_FLOAT_EQ(sprite.color().a, 0.75f);
    EXPECT_TRUE(IsNear(sprite.transform().localScale(), Vec3(2)));
    sprite.object().DestroyNow();
    // Without the destruction, the scaling would have reached its 2 seconds here and reported its
    // completion.
    Pass({1, 1});
    EXPECT_EQ(manager.count(), 0);
    EXPECT_EQ(Traced(), "");
}

TEST_F(Processes, MoversArriveEvenWithLongSteps) {
    Object &slider = NewObject("Slider", {0, 1, 2}), &flyer = NewObject();
    const auto slide = std::make_shared<TransformMoveXProcess>(slider, 0, 1, 3);
    slide->SetInfo(5, -2);
    const auto fly = std::make_shared<TranformInterpolateProcess>();
    // The 4 is distance per second here, not a duration: after 1 second the flyer is at 4, and the
    // third step would reach 12 but stops at 10. The slider likewise goes 5, 2, -1 and then stops
    // at -2.
    fly->SetInfo(flyer, {}, {0, 0, 10}, 4);
    manager.LaunchProcess(slide);
    manager.LaunchProcess(fly);
    Pass({1});
    EXPECT_TRUE(IsNear(slider.position(), {2, 1, 2}));
    EXPECT_TRUE(IsNear(flyer.position(), {0, 0, 4}));
    Pass({1, 1, 1});
    EXPECT_TRUE(IsNear(slider.position(), {-2, 1, 2}));
    EXPECT_TRUE(IsNear(flyer.position(), {0, 0, 10}));
    EXPECT_EQ(manager.count(), 0);
}

}  // namespace
}  // namespace Core
