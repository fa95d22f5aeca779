/*
 * Walks the processes in launch order, finishes those that have terminated and lets go of those
 * that were cancelled or threw. Removals and follow-ups are collected during the walk and carried
 * out after it, so the indexes stay valid throughout.
 */
#include "core/process/process_manager.h"

namespace TessarGame::Core::Runtime::Process {

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
    processes.push_back(process);
    process->Start();
}

void ProcessManager::UpdateProcesses(float dt) {
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const auto process = processes[i];  // a copy: the list may grow meanwhile
        try {
            Advance(process, dt);
        } catch (...) {
            // Dropped, or it would fail again in every frame.
            Faults::ReportCurrent(typeid(Process));
            toRemove.push_back(process);
        }
    }
    for (const auto& process : toRemove) processes.erase(std::ranges::find(processes, process));
    toRemove.clear();
    // The walk is over by now, so a follow-up begins here but gets its first update in the next
    // pass.
    for (const auto& follow : std::exchange(toStart, {})) LaunchProcess(follow);
}

void ProcessManager::Advance(const std::shared_ptr<Process>& process, float dt) {
    process->Update(dt);
    const bool finishes = process->State == ProcessState::TERMINATED;
    if (finishes) process->OnTerminate();  // which may find its target gone, and cancel
    // A cancelled process leaves without its terminate callback, and its follow-ups are not
    // launched.
    if (process->State == ProcessState::CANCELLED) return toRemove.push_back(process);
    if (!finishes) return;

    process->InvokeTerminateCallback();
    if (process->State == ProcessState::TERMINATED) toRemove.push_back(process);  // unless that started it again
    std::ranges::copy(process->Attached, std::back_inserter(toStart));
}

void ProcessManager::PauseProcesses(bool isPause) {
    // An index still holds if a Pause launches another process, while growth of the list could
    // invalidate iterators.
    for (std::size_t i = 0; i < processes.size(); ++i) {
        Process& process = *processes[i];
        // An ended process stays listed until the next pass removes it, and has nothing left to
        // pause.
        if (process.State != ProcessState::TERMINATED && process.State != ProcessState::CANCELLED)
            process.Pause(isPause);
    }
}

}  // namespace TessarGame::Core::Runtime::Process
