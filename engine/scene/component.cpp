/*
 * Passes switching and removal on to the world, and keeps routines under one token made on first
 * use.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool on) {
    if (std::exchange(switchedOn, on) == on) return;
    Component* const self = this;
    TheWorld().Settle({&self, 1});
}

TaskHandle Component::RunRoutine(Task task) {
    // The caller gets an empty handle when the task was not started.
    if (!host->IsActive() || dying) return {};
    if (!routines) routines = std::make_unique<CancelToken>();
    return routines->Run(std::move(task));
}

void Component::StopRoutines() {
    if (routines) routines->Cancel();
}

void Component::Remove() {
    TheWorld().RemoveAtEndOfFrame(*this);
}

}  // namespace Engine
