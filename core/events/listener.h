#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::EventManager {

/// Any plain struct is an event, and its type is its kind: `struct CashChangedEvent { double cash; };`
template <class T>
concept GameEvent = std::is_class_v<T>;

/// Which handler of which owner. Two listeners with the same id are the same listener.
struct ListenerId {
    Lifetime owner;
    std::type_index handlerType;
    std::array<std::uintptr_t, 2> method{};  // the bytes of a member pointer; zeros for a lambda

    bool operator==(const ListenerId&) const = default;
};

/// A handler of one kind of event, with its types erased.
struct Listener {
    ListenerId id;
    std::type_index kind;
    std::function<void(const void* event)> call;
};

/// `handler` is a method of `self` or a lambda, and takes the event or nothing.
template <GameEvent Event, std::derived_from<Owner> Self, class Handler>
Listener MakeListener(Self* self, Handler handler) {
    constexpr bool isMethod = std::is_member_function_pointer_v<Handler>;
    constexpr bool takesEvent =
        isMethod ? std::is_invocable_v<Handler, Self*, const Event&> : std::is_invocable_v<Handler, const Event&>;

    // A handler that does not look at the event may serve several kinds, and is a different listener for each.
    using Identity = std::conditional_t<takesEvent, Handler, std::pair<Handler, Event>>;
    ListenerId id{static_cast<const Owner*>(self)->lifetime(), typeid(Identity*)};
    if constexpr (isMethod) {
        static_assert(sizeof handler <= sizeof id.method);
        std::memcpy(id.method.data(), &handler, sizeof handler);
    }

    return {id, typeid(Event), [=]([[maybe_unused]] const void* event) {
                if constexpr (isMethod && takesEvent) {
                    (self->*handler)(*static_cast<const Event*>(event));
                } else if constexpr (isMethod) {
                    (self->*handler)();
                } else if constexpr (takesEvent) {
                    handler(*static_cast<const Event*>(event));
                } else {
                    handler();
                }
            }};
}

namespace Deduce {
template <class Result, class Class, class Event>
std::remove_cvref_t<Event> Parameter(Result (Class::*)(Event));
template <class Result, class Class, class Event>
std::remove_cvref_t<Event> Parameter(Result (Class::*)(Event) const);
template <class Lambda>
auto Parameter(Lambda) -> decltype(Parameter(&Lambda::operator()));

template <class Named, class Handler>
struct Kind {
    using Type = Named;
};
template <class Handler>
struct Kind<void, Handler> {
    using Type = decltype(Parameter(std::declval<Handler>()));
};
}  // namespace Deduce

/// `Named`, or when that is void the event that the handler takes.
template <class Named, class Handler>
using EventOf = typename Deduce::Kind<Named, Handler>::Type;

}  // namespace TessarGame::Core::Runtime::EventManager
