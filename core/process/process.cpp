/*
 * Sets the started state before OnBegin runs, so a process may end or cancel itself there.
 */
#include "core/process/process.h"

namespace TessarGame::Core::Runtime::Process {

void Process::Start() {
    State = ProcessState::STARTED;
    OnBegin();
}

void Process::Cancel() {
    Log::Info("count down Cancel");
    State = ProcessState::CANCELLED;
}

}  // namespace TessarGame::Core::Runtime::Process
