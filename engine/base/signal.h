#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace Engine {

/// Any number of callbacks, called in the order in which they were added. A listener leaves with its owner.
/// A call in progress keeps to the listeners that it began with, and may outlive the signal itself.
template <class... Args>
class Signal {
public:
    template <std::derived_from<Owner> Self, class Action>
    void Add(Self* owner, Action action) {
        Add(Callback<Args...>(owner, std::move(action)));
    }

    void Add(Callback<Args...> listener) { Rebuild(nullptr).push_back(std::move(listener)); }

    /// Removes every listener of that owner.
    void Remove(const Owner* owner) { Rebuild(owner); }

    void Clear() { listeners.reset(); }

    void operator()(Args... args) const {
        if (const auto kept = listeners) {
            for (const auto& listener : *kept) listener(args...);
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    List& Rebuild(const Owner* without) {
        listeners = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*listeners, [&](const auto& each) { return !each || (without && each.BelongsTo(without)); });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace Engine
