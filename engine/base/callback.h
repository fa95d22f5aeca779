#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/fault.h"
#include "engine/base/owner.h"

namespace Engine {

/// A stored call that belongs to an owner and does nothing once the owner is gone.
///
///     ShowVideo({this, &Shop::Grant});
///     ShowVideo({this, [this, item] { Grant(item); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> Self, class Action>
    Callback(Self* owner, Action action) : life(static_cast<const Owner*>(owner)->lifetime()), culprit(&typeid(Self)) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            call = std::make_shared<Call>([owner, action](Args... args) { (owner->*action)(args...); });
        } else {
            call = std::make_shared<Call>(std::move(action));
        }
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return !life.IsOver(); }

    bool BelongsTo(const Owner* owner) const { return life == owner->lifetime(); }

    /// A fault inside the call is reported and does not reach the caller. The call may overwrite this callback.
    void operator()(Args... args) const {
        if (life.IsOver()) return;
        Guarded(*culprit, [&, kept = call] { (*kept)(args...); });
    }

    /// Empties this callback, then makes the call: it cannot happen twice.
    void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

private:
    using Call = std::function<void(Args...)>;

    Lifetime life;
    const std::type_info* culprit = nullptr;
    std::shared_ptr<Call> call;
};

}  // namespace Engine
