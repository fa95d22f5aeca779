#pragma once

#include <map>
#include <vector>

#include "engine/physics/collide/space.h"

namespace Engine::Collide {

/// Keeps track of what is inside which trigger. Only colliders that have changed are looked at.
class TriggerPairs {
public:
    struct Pair {
        Ref<Collider> trigger;
        Ref<Collider> visitor;  // may be a trigger too
    };

    struct Events {
        std::vector<Pair> exits;
        std::vector<Pair> enters;
        std::vector<Pair> stays;
    };

    /// What has happened since the last step, in an order that depends on nothing but the colliders' ages.
    Events Step();

    /// Nobody listens to this pair's stay: from now on it costs nothing until one of the two changes.
    void Mute(const Pair& pair);

    /// Ends a collider's pairs without an exit.
    void Forget(Proxy& proxy);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    static Key KeyOf(const Proxy& a, const Proxy& b) { return std::minmax(a.serial, b.serial); }

    void FindExits(Proxy& proxy, Events& events);
    void FindEnters(Proxy& proxy, Events& events);
    void Separate(Proxy& a, Proxy& b);

    std::map<Key, Pair> staying;
    std::vector<Key> justLeft;
    std::vector<Proxy*> passedThrough;
    std::map<std::uint64_t, Ref<Collider>> waiting;  // by serial: colliders of scenes that have not woken yet
};

}  // namespace Engine::Collide
