#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/base/owner.h"

namespace Engine {

namespace Detail {
/// Put a breakpoint here to see who used an empty `Ref`.
[[noreturn]] void ThrowEmptyRef(const char* signature);
}  // namespace Detail

/// A reference to an object, a component or any other `Owner` that reads as empty once its target is destroyed.
/// Going through an empty one throws a `Fault`. `T` may be an interface of the target, and may be incomplete
/// wherever the `Ref` is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* pointer) : target(pointer), life(pointer ? LifetimeOf(*pointer) : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.lifetime()) {}

    /// The target, or null. Do not keep the pointer beyond the current callback.
    T* Get() const { return life.IsOver() ? nullptr : target; }

    explicit operator bool() const { return !life.IsOver(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.IsOver()) [[unlikely]]
            Detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Lifetime lifetime() const { return life; }

    /// Equal when they name the same live target, or are both empty.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    static Lifetime LifetimeOf(const U& target) {
        if constexpr (std::derived_from<U, Owner>) {
            return static_cast<const Owner&>(target).lifetime();
        } else {
            return dynamic_cast<const Owner&>(target).lifetime();
        }
    }

    T* target = nullptr;
    Lifetime life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Owner> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
