#include "engine/platform/application.h"

#include "engine/scene/world.h"

namespace Engine::Application {
namespace {

struct LifeCycle {
    bool focused = true;
    bool suspended = false;
    bool paused = false;  // as the components last heard it
    bool quit = false;
    Ref<Object> cover;
};

void RefreshPause() {
    auto& state = PerRun<LifeCycle>();
    const bool paused = state.suspended || state.cover;
    if (std::exchange(state.paused, paused) != paused) TheWorld().NotifyPause(paused);
}

}  // namespace

void SetFocused(bool focused) {
    if (std::exchange(PerRun<LifeCycle>().focused, focused) != focused) TheWorld().NotifyFocus(focused);
}

void SetSuspended(bool suspended) {
    PerRun<LifeCycle>().suspended = suspended;
    RefreshPause();
}

bool IsSuspended() {
    return PerRun<LifeCycle>().suspended;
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
    if (!std::exchange(PerRun<LifeCycle>().quit, true)) TheWorld().NotifyQuit();
}

bool HasQuit() {
    return PerRun<LifeCycle>().quit;
}

}  // namespace Engine::Application
