#pragma once

#include <memory>
#include <vector>

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::Process {

enum class ProcessState { CREATED, STARTED, TERMINATED, CANCELLED };

/// A small task that a `ProcessManager` advances until it terminates or is cancelled.
class Process {
public:
    virtual ~Process() = default;

    ProcessState State = ProcessState::CREATED;
    Signal<> TerminateCallback;

    /// Launched, in this order, each time this one finishes.
    std::vector<std::shared_ptr<Process>> Attached;

    void Start();

    /// The manager's next pass updates it once more, and then finishes it.
    void Terminate() { State = ProcessState::TERMINATED; }

    /// The manager's next pass drops it without finishing it.
    void Cancel();

    void InvokeTerminateCallback() const { TerminateCallback(); }
    void Attach(std::shared_ptr<Process> follow) { Attached.push_back(std::move(follow)); }

    virtual void Update(float dt) = 0;

    /// The application was paused or resumed.
    virtual void Pause(bool /*isPause*/) {}
    virtual void OnBegin() {}

    /// Comes before the terminate callback.
    virtual void OnTerminate() {}
};

}  // namespace TessarGame::Core::Runtime::Process
