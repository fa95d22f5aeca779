#pragma once

#include <array>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/owner.h"

namespace Engine {

class Wait;

namespace Detail {
struct TaskChain;
}

/// A sequence that waits on the frame loop. It does nothing until it is given to `Run` or awaited by another task.
///
/// A task ends, without resuming, when the owner that runs it ends, or `*this` of a member coroutine, or any owner
/// that it took by reference. A task that was awaiting it then goes on. Take every other parameter by value, and
/// across a wait keep a `Ref`, never a pointer or a reference.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        template <class... Args>
        explicit promise_type(Args&... args) {
            static_assert((0 + ... + std::is_convertible_v<Args*, const Owner*>) <= MostOwners);
            (Adopt(args), ...);
        }

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static constexpr int MostOwners = 4;
        std::array<Lifetime, MostOwners> owners;
        int ownerCount = 0;
        Detail::TaskChain* chain = nullptr;

    private:
        template <class Arg>
        void Adopt(Arg& arg) {
            if constexpr (std::is_convertible_v<Arg*, const Owner*>) {
                owners[ownerCount++] = static_cast<const Owner&>(arg).lifetime();
            }
        }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame waiting);
    void await_resume() const {}

private:
    friend class Owner;
    explicit Task(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A task that was started. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::TaskChain> chain) : chain(std::move(chain)) {}

    bool IsRunning() const;

    /// It will not resume again. A task that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Detail::TaskChain> chain;
};

/// The base of everything that a task can wait for. It is asked once a frame, at its point of the frame.
class [[nodiscard]] Wait {
public:
    enum class Point { AfterUpdate, EndOfFrame };

    explicit Wait(Point point = Point::AfterUpdate) : point(point) {}
    Wait(const Wait&) = default;
    virtual ~Wait() = default;

    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(Task::Frame waiting);
    void await_resume() const {}

    const Point point;
};

/// Waits that much scaled time, and at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double end;
    int firstFrame;
};

/// Waits that much time whatever the time scale, and at least until the next frame.
class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(double seconds);
    bool IsOver() override;

private:
    double end;
    int firstFrame;
};

class Frames : public Wait {
public:
    explicit Frames(int count);
    bool IsOver() override;

private:
    int end;
};

struct NextFrame final : Frames {
    NextFrame() : Frames(1) {}
};

/// Waits until every late update has run.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(Point::EndOfFrame) {}
    bool IsOver() override { return true; }
};

/// Waits until the condition holds; not at all when it already does.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool IsOver() override { return condition(); }
    bool await_ready() { return condition(); }

private:
    std::function<bool()> condition;
};

/// Waits until a task that runs elsewhere has ended.
inline Until operator co_await(TaskHandle task) {
    return Until([task] { return !task.IsRunning(); });
}

namespace Tasks {

/// For the frame loop: resumes the tasks whose wait at that point is over, in the order in which they were started.
void Resume(Wait::Point point);

/// For the frame loop: frees the tasks that have ended, while their owners' memory is still there.
void Sweep();
void StopAll();
int Count();

}  // namespace Tasks
}  // namespace Engine
