#pragma once

#include <map>
#include <vector>

#include "engine/physics/collide/space.h"
#include "engine/physics/contact.h"

namespace Engine::Collide {

/// Turns the touches that movers report over and over into one contact each.
class ContactLog {
public:
    struct Entry {
        Ref<Collider> mover;
        Contact contact;
    };

    void Note(const Proxy& mover, const Proxy& other, Vec3 point, Vec3 normal);

    /// Ends a physics step: gives the contacts that have begun since the last.
    std::vector<Entry> TakeBegun();

private:
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> stepsSinceTouch;
    std::vector<Entry> begun;
};

}  // namespace Engine::Collide
