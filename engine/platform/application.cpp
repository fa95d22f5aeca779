/*
 * Keeps the application's life cycle in one record per run and turns its changes into notices to
 * the world. Repeated reports of the same focus or pause are dropped. When focus is lost, a pause
 * begins or the game quits, the store is flushed after the components have heard, so that what
 * they save in response is written too.
 */
#include "engine/platform/application.h"

#include "engine/platform/store.h"
#include "engine/scene/world.h"

namespace Engine::Application {
namespace {

struct LifeCycle {
    bool focused = true;
    bool suspended = false;
    bool paused = false;  // as the components last heard it
    bool quit = false;
    Ref<Object> cover;
    bool reachable = true;
    int frameRate = 60;
};

void RefreshPause() {
    auto& state = PerRun<LifeCycle>();
    // Two causes share one pause: uncovering while still suspended, or resuming while still
    // covered, changes nothing and sends no notice.
    const bool paused = state.suspended || state.cover;
    // The new value is stored before the notice goes out, so a component that asks IsPaused while
    // being told gets the new answer.
    if (std::exchange(state.paused, paused) == paused) return;
    TheWorld().NotifyPause(paused);
    if (paused) Store::Flush();
}

}  // namespace

void SetFocused(bool focused) {
    if (std::exchange(PerRun<LifeCycle>().focused, focused) == focused) return;
    TheWorld().NotifyFocus(focused);
    if (!focused) Store::Flush();
}

void SetSuspended(bool suspended) {
    PerRun<LifeCycle>().suspended = suspended;
    RefreshPause();
}

bool IsSuspended() {
    return PerRun<LifeCycle>().suspended;
}

void SetInBackground(bool inBackground) {
    if (inBackground) SetFocused(false);
    SetSuspended(inBackground);
    if (!inBackground) SetFocused(true);
}

void Cover(Object& screen) {
    PerRun<LifeCycle>().cover = screen;
    RefreshPause();
}

void Uncover() {
    PerRun<LifeCycle>().cover = {};
    RefreshPause();
}

Ref<Object> CoveringScreen() {
    return PerRun<LifeCycle>().cover;
}
bool IsPaused() {
    return PerRun<LifeCycle>().paused;
}

void Quit() {
    // Set before the components are told, so one that calls Quit from its handler returns here
    // instead of starting a second round.
    if (std::exchange(PerRun<LifeCycle>().quit, true)) return;
    TheWorld().NotifyQuit();
    Store::Flush();
}

bool HasQuit() {
    return PerRun<LifeCycle>().quit;
}

bool IsNetworkReachable() {
    return PerRun<LifeCycle>().reachable;
}

void SetNetworkReachable(bool reachable) {
    PerRun<LifeCycle>().reachable = reachable;
}

int TargetFrameRate() {
    return PerRun<LifeCycle>().frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so the rate can be used as a divisor.
    PerRun<LifeCycle>().frameRate = std::max(framesPerSecond, 1);
}

}  // namespace Engine::Application
