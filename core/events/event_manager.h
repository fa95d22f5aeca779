#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/events/listener.h"

namespace TessarGame::Core::Runtime::EventManager {

/// The one bus on which components that must not know each other meet. Game code mostly needs only `Listen` and
/// `Raise`, below.
///
/// A raise calls the listeners of exactly the event's type, at once, oldest first. It keeps to the listeners that it
/// began with, except those whose owner has been destroyed. A fault in a listener ends the raise and reaches the
/// raiser.
class EventManager {
public:
    static EventManager& Instance() { return PerRun<EventManager>(); }

    /// Listens until it is removed or `self` is destroyed, enabled or not. Adding a listener twice changes nothing.
    template <class Event = void, class Self, class Handler>
    void AddListener(Self* self, Handler handler) {
        Add(MakeListener<EventOf<Event, Handler>>(self, handler));
    }

    template <class Event = void, class Self, class Handler>
    void RemoveListener(Self* self, Handler handler) {
        Remove(MakeListener<EventOf<Event, Handler>>(self, handler));
    }

    template <GameEvent Event>
    void Raise(const Event& event) const {
        Deliver(typeid(Event), &event);
    }

    /// From now on the listener is added whenever the component is enabled and removed whenever it is disabled.
    void AddWhileEnabled(Component& component, const Listener& listener);

    void RemoveAllListener();

    /// The number of listeners over all kinds.
    int DelegateLookupCount() const;

private:
    using List = std::vector<std::shared_ptr<const Listener>>;

    void Add(const Listener& listener);
    void Remove(const Listener& listener);
    void Deliver(std::type_index kind, const void* event) const;
    List& Rebuild(std::type_index kind);

    // A change copies a list that a raise is walking, which leaves that raise on the one it began with.
    std::unordered_map<std::type_index, std::shared_ptr<List>> delegates;
    std::vector<ListenerId> delegateLookup;
    std::vector<ListenerId> followingComponents;
};

/// The component hears that event exactly while it is enabled. Say it once, in the wake or enable hook; there is
/// nothing to remove.
///
///     Listen(this, &CashLabel::OnCashChanged);          // takes the event
///     Listen<RebirthEvent>(this, &CashLabel::Refresh);  // takes nothing
///     Listen<RebirthEvent>(this, [this] { Hide(); });   // one listener for each lambda in the source
template <class Event = void, std::derived_from<Component> Self, class Handler>
void Listen(Self* self, Handler handler) {
    EventManager::Instance().AddWhileEnabled(*self, MakeListener<EventOf<Event, Handler>>(self, handler));
}

/// Like `Listen`, for any owner, and until it is destroyed.
template <class Event = void, std::derived_from<Owner> Self, class Handler>
void ListenAlways(Self* self, Handler handler) {
    EventManager::Instance().AddListener<Event>(self, handler);
}

/// `Raise(CashChangedEvent{cash});`
template <GameEvent Event>
void Raise(const Event& event) {
    EventManager::Instance().Raise(event);
}

}  // namespace TessarGame::Core::Runtime::EventManager
