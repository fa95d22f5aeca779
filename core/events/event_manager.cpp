/*
 * Keeps a list of listeners per event type and calls that list when an event is raised. Ids are
 * held in a lookup beside the lists, which catches double adds and removals of unknown listeners
 * early. A raise holds its list by shared pointer, so a change made meanwhile goes into a copy.
 * Destroyed owners are skipped during a raise and swept out at later changes.
 */
#include "core/events/event_manager.h"

namespace TessarGame::Core::Runtime::EventManager {
namespace {

/// False when the id is already there. Drops the ids of destroyed owners on the way.
bool Insert(std::vector<ListenerId>& ids, const ListenerId& id) {
    std::erase_if(ids, [](const ListenerId& each) { return each.owner.IsOver(); });
    if (std::ranges::find(ids, id) != ids.end()) return false;
    ids.push_back(id);
    return true;
}

}  // namespace

void EventManager::Add(const Listener& listener) {
    if (Insert(delegateLookup, listener.id)) Rebuild(listener.kind).push_back(std::make_shared<Listener>(listener));
}

void EventManager::Remove(const Listener& listener) {
    if (std::erase(delegateLookup, listener.id) == 0) return;
    std::erase_if(Rebuild(listener.kind), [&](const auto& each) { return each->id == listener.id; });
}

void EventManager::AddWhileEnabled(Component& component, const Listener& listener) {
    if (component.IsActiveAndEnabled()) Add(listener);
    // A second call with the same id stops here, so runningChanged gets one subscription per
    // listener.
    if (!Insert(followingComponents, listener.id)) return;
    component.runningChanged().Add(&component,
                                   [this, listener](bool running) { running ? Add(listener) : Remove(listener); });
}

EventManager::List& EventManager::Rebuild(std::type_index kind) {
    auto& list = delegates[kind];
    // The count is 0 for a new kind, 1 when only the map holds the list, and 2 or more while a
    // raise holds it too. Only at 1 is the list edited in place.
    if (list.use_count() != 1) list = list ? std::make_shared<List>(*list) : std::make_shared<List>();
    std::erase_if(*list, [](const auto& each) { return each->id.owner.IsOver(); });
    return *list;
}

void EventManager::Deliver(std::type_index kind, const void* event) const {
    const auto found = delegates.find(kind);
    if (found == delegates.end()) return;
    const auto kept = found->second;
    for (const auto& listener : *kept) {
        if (!listener->id.owner.IsOver()) listener->call(event);
    }
}

void EventManager::RemoveAllListener() {
    // followingComponents stays, so a following component's listener comes back when the component
    // is next enabled.
    delegates.clear();
    delegateLookup.clear();
}

int EventManager::DelegateLookupCount() const {
    return static_cast<int>(std::ranges::count_if(delegateLookup, [](const auto& id) { return !id.owner.IsOver(); }));
}

}  // namespace TessarGame::Core::Runtime::EventManager
