#pragma once

#include "core/process/process.h"

namespace TessarGame::Core::Runtime::Process {

/// Runs processes in the order in which they were launched. Its owner advances it and tells it of pauses.
class ProcessManager {
public:
    /// It begins at once. Launched during a pass, it is updated in that pass.
    void LaunchProcess(std::shared_ptr<Process> process);

    /// One pass. The follow-ups of what finished begin at its end.
    void UpdateProcesses(float dt);
    void PauseProcesses(bool isPause);

    int count() const { return static_cast<int>(processes.size()); }

private:
    void Advance(const std::shared_ptr<Process>& process, float dt);

    std::vector<std::shared_ptr<Process>> processes;
    std::vector<std::shared_ptr<Process>> toRemove;
    std::vector<std::shared_ptr<Process>> toStart;
};

/// A component with a process manager of its own.
class ProcessRythmer : public Component {
public:
    bool useEngineTime = true;  // off: the owner advances the manager itself

    ProcessManager& processManager() { return manager; }

private:
    void OnUpdate() override {
        if (useEngineTime) manager.UpdateProcesses(Time::Delta());
    }

    ProcessManager manager;
};

}  // namespace TessarGame::Core::Runtime::Process
