#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

namespace Engine {

class Task;
class TaskHandle;
class Tween;

namespace Detail {
/// The current generation of every slot. Slot 0 never matches, so a default `Lifetime` is over.
extern const std::uint32_t* generations;
}  // namespace Detail

/// Names one life of one `Owner`. Cheap to copy and safe to ask at any time.
struct Lifetime {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsOver() const { return Detail::generations[index] != generation; }
    bool operator==(const Lifetime&) const = default;
};

/// Anything that a `Ref` can point to and that tasks, tweens, delayed calls and callbacks can belong to.
/// Objects and components are owners; a plain class becomes one by deriving from this.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifetime lifetime() const { return life; }

    /// Runs the task up to its first wait now, and the rest on the frame loop until this owner ends.
    TaskHandle Run(Task task);

    /// Calls `action` after `seconds` of unscaled time, unless this owner has ended. Deactivation does not stop it.
    Tween After(float seconds, std::function<void()> action);

protected:
    /// Empties every `Ref` to this owner and ends all that belongs to it.
    void EndLife();
    void BeginLife();

private:
    Lifetime life;
};

/// An owner that can be ended on demand and used again: `Cancel` ends whatever was started on it so far.
///
///     filling.Cancel();
///     filling.Run(Fill());
class CancelToken final : public Owner {
public:
    void Cancel() {
        EndLife();
        BeginLife();
    }
};

}  // namespace Engine
