/*
 * Runs coroutines as chains: a started task, plus whatever it is awaiting, is one stack of frames
 * that the chain owns. Owner::Run makes the chain and drives it to its first wait; Tasks::Resume
 * later asks that wait whether it is over and drives the chain on. Stopping or losing an owner
 * only marks a chain as ended. Its frames are destroyed in Drive, Resume or Sweep, between resumes
 * and never while the frame itself is executing.
 */
#include "engine/async/task.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/async/time.h"
#include "engine/base/fault.h"
#include "engine/base/per_run.h"

namespace Engine {

/// A started task and the tasks that it is awaiting, outermost first. Only the last one can be resumed.
struct Detail::TaskChain {
    Lifetime runner;
    const std::type_info* culprit = nullptr;
    std::vector<Task::Frame> frames;
    Wait* wait = nullptr;  // lives in the last frame
    bool stopped = false;

    ~TaskChain() { Unwind(0); }

    // An orphan at the front ends the whole chain, since nobody is awaiting it. An orphan further
    // in takes down just itself and what it awaits.
    bool IsRunning() const { return !stopped && !runner.IsOver() && !frames.empty() && !IsOrphan(frames.front()); }

    static bool IsOrphan(Task::Frame frame) {
        const auto& promise = frame.promise();
        return std::ranges::any_of(std::span(promise.owners).first(promise.ownerCount), &Lifetime::IsOver);
    }

    void Push(Task::Frame frame) {
        frame.promise().chain = this;
        frames.push_back(frame);
    }

    // Destroys the innermost frame first, as the outer ones may hold locals that it refers to.
    // `wait` is cleared beforehand because it points into the last frame.
    void Unwind(std::size_t depth) {
        for (; frames.size() > depth; frames.pop_back()) {
            wait = nullptr;
            frames.back().destroy();
        }
    }

    // Cuts at the outermost orphan. With frames A, B, C and B orphaned, C and B are destroyed and
    // A, now without a wait, can go on.
    void DropOrphans() { Unwind(std::ranges::find_if(frames, IsOrphan) - frames.begin()); }

    /// Runs until the chain waits or ends.
    void Drive() {
        while (IsRunning()) {
            DropOrphans();
            if (wait) return;
            const Task::Frame current = frames.back();
            // Comes back in one of three ways: a Wait has set `wait`, an awaited task has been
            // pushed and is resumed by the next turn of the loop, or the frame is done and is
            // popped so that its awaiter continues.
            current.resume();
            if (current.done()) Unwind(frames.size() - 1);
        }
    }
};

namespace {

using Detail::TaskChain;

struct Scheduler {
    std::vector<std::shared_ptr<TaskChain>> chains;
};

/// Frame times are sums of floats: without some slack, one second would take 61 frames.
constexpr double Slack = 1e-5;

}  // namespace

// The exception does not reach an awaiting task: the whole chain stops, and Sweep frees the frames
// that are left.
void Task::promise_type::unhandled_exception() {
    Faults::ReportCurrent(*chain->culprit);
    chain->stopped = true;
}

void Task::await_suspend(Frame waiting) {
    // The chain takes over the frame. Leaving null behind keeps ~Task from destroying it a second
    // time.
    waiting.promise().chain->Push(std::exchange(frame, {}));
}

void Wait::await_suspend(Task::Frame waiting) {
    waiting.promise().chain->wait = this;
}

TaskHandle Owner::Run(Task task) {
    const auto chain = std::make_shared<TaskChain>();
    chain->runner = life;
    chain->culprit = &typeid(*this);
    chain->Push(std::exchange(task.frame, {}));
    PerRun<Scheduler>().chains.push_back(chain);
    chain->Drive();
    return TaskHandle(chain);
}

bool TaskHandle::IsRunning() const {
    const auto live = chain.lock();
    return live && live->IsRunning();
}

void TaskHandle::Stop() {
    if (const auto live = chain.lock()) live->stopped = true;
}

Seconds::Seconds(double seconds) : end(Time::Now() + seconds - Slack), firstFrame(Time::Frame()) {}
bool Seconds::IsOver() {
    return Time::Now() >= end && Time::Frame() > firstFrame;
}

UnscaledSeconds::UnscaledSeconds(double seconds)
    : end(Time::UnscaledNow() + seconds - Slack), firstFrame(Time::Frame()) {}
bool UnscaledSeconds::IsOver() {
    return Time::UnscaledNow() >= end && Time::Frame() > firstFrame;
}

Frames::Frames(int count) : end(Time::Frame() + count) {}
bool Frames::IsOver() {
    return Time::Frame() >= end;
}

void Tasks::Resume(Wait::Point point) {
    const auto& chains = PerRun<Scheduler>().chains;
    // Tasks started in this pass have had their first step already.
    for (std::size_t i = 0, count = chains.size(); i < count; ++i) {
        TaskChain& chain = *chains[i];
        // A chain can be running without a wait when Sweep has dropped the orphan that held it.
        // Its awaiter then goes on at AfterUpdate.
        if ((chain.wait ? chain.wait->point : Wait::Point::AfterUpdate) != point || !chain.IsRunning()) continue;
        // Before the wait is asked, because a condition in an orphaned frame could touch an owner
        // that is gone.
        chain.DropOrphans();
        try {
            if (chain.wait && !chain.wait->IsOver()) continue;
        } catch (...) {
            Faults::ReportCurrent(*chain.culprit);
            chain.stopped = true;
        }
        // Drive returns at once while a wait is set.
        chain.wait = nullptr;
        chain.Drive();
    }
}

void Tasks::Sweep() {
    auto& chains = PerRun<Scheduler>().chains;
    // By index: the destructor of a task's local may start another task.
    for (std::size_t i = 0; i < chains.size(); ++i) {
        TaskChain& chain = *chains[i];
        chain.IsRunning() ? chain.DropOrphans() : chain.Unwind(0);
    }
    // The frames are already destroyed here, so no task's destructor can add to the vector while
    // it is being compacted.
    std::erase_if(chains, [](const auto& chain) { return chain->frames.empty(); });
}

void Tasks::StopAll() {
    for (const auto& chain : PerRun<Scheduler>().chains) chain->stopped = true;
    Sweep();
}

int Tasks::Count() {
    return static_cast<int>(PerRun<Scheduler>().chains.size());
}

}  // namespace Engine
