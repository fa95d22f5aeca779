/*
 * Drives a frame in a fixed order and takes the world down when the run ends. RunFrame passes real
 * time to the clock and the audio first, then chooses between a full game frame and a covered one,
 * in which only the interface and the covering screen advance. Both work on the per-run FrameClock
 * and finish with the world's EndFrame.
 */
#include "engine/runtime.h"

#include "engine/anim/animator.h"
#include "engine/async/frame_clock.h"
#include "engine/audio/audio.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/ui/animated_element.h"
#include "engine/ui/pointer.h"

namespace Engine {
namespace {

void RunInterface(const FrameClock& clock) {
    AnimatedElement::AdvanceAll(clock.unscaledDelta);
    Pointers::Dispatch(clock.unscaledDelta);
}

void RunPhysicsStep(FrameClock& clock) {
    clock.inFixedStep = true;
    TheWorld().FixedUpdate();
    Physics::Step();
    clock.inFixedStep = false;
}

void RunGameFrame(FrameClock& clock, float realSeconds) {
    const int physicsSteps = clock.Advance(realSeconds);
    RunInterface(clock);
    Scenes::RunOperations();

    // With 2 steps, two fixed updates, each followed by its physics, finish before the single
    // Update; with 0 the frame goes straight on to it.
    for (int step = 0; step < physicsSteps; ++step) RunPhysicsStep(clock);

    TheWorld().Update();
    Tasks::Resume(Wait::Point::AfterUpdate);
    Tweens::Advance();
    Navigation::AdvanceAgents();

    Animator::AdvanceAll();
    TheWorld().LateUpdate();

    Tasks::Resume(Wait::Point::EndOfFrame);
}

void RunCoveredFrame(FrameClock& clock, float realSeconds, const Object& screen) {
    // Sets the deltas here instead of calling Advance, as no physics steps are run; a longer frame
    // counts as LongestFrame.
    clock.delta = clock.unscaledDelta = std::min(realSeconds, Time::LongestFrame);
    RunInterface(clock);
    TheWorld().UpdateOnly(screen);
}

}  // namespace

Runtime::~Runtime() {
    std::vector<Scene*> all;
    for (const auto& scene : TheWorld().scenes()) all.push_back(scene.get());
    // The lasting scene goes last: its services are used by the others' destroy hooks.
    TheWorld().DestroyScenes({all.begin() + 1, all.end()});
    TheWorld().DestroyScenes({all.front()});
    Tasks::StopAll();
    TheWorld().EndFrame();
    Detail::EndRun();
}

void Runtime::RunFrame(float realSeconds) {
    Clock::Pass(realSeconds);
    Audio::Update();
    // This return skips EndFrame too, so removals put off to the end of the frame wait.
    if (Application::IsSuspended() || Application::HasQuit()) return;
    auto& clock = PerRun<FrameClock>();
    if (const auto screen = Application::CoveringScreen()) {
        RunCoveredFrame(clock, realSeconds, *screen);
    } else {
        if (Application::IsPaused()) Application::Uncover();  // the screen was destroyed
        RunGameFrame(clock, realSeconds);
    }
    TheWorld().EndFrame();
}

}  // namespace Engine
