/*
 * Adds up the time, and leaves the last TimeUpdated to OnTerminate, which first sets t to the
 * exact duration so that no overshoot shows.
 */
#include "core/process/timed_process.h"

namespace TessarGame::Core::Runtime::Process {

void TimedProcess::Update(float dt) {
    t += dt;
    t >= duration ? Terminate() : TimeUpdated();
}

void TimedProcess::OnTerminate() {
    t = duration;
    TimeUpdated();
}

}  // namespace TessarGame::Core::Runtime::Process
