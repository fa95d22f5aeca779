#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collide/space.h"

namespace Engine::Collide {

/// Solves the bodies that are free to turn, with Bullet. Its world holds only those bodies and stand-ins for the
/// solids within their reach, so a map costs nothing here, and neither does a step in which nothing tumbles.
class Tumbling {
public:
    Tumbling();
    ~Tumbling();

    /// Enters a body for the coming step, with its forces already applied.
    void Enter(Body& body, std::vector<Proxy*> solids);

    /// Moves the bodies that were entered.
    void Step();

    /// The moment of inertia of a kilogram of that shape, taken to be the same about every axis.
    static float UnitInertia(std::span<Proxy* const> solids);

private:
    struct Entry {
        Body* body;
        std::vector<Proxy*> solids;
    };
    class Simulation;

    std::vector<Entry> entered;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace Engine::Collide
