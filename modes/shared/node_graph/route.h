#pragma once

#include "modes/shared/node_graph/agent_node.h"

namespace Shared {

/// One step of a way through a course.
struct Waypoint {
    Vec3 position;  // in the world, on the floor
    NodeTraversalType reachedBy = NodeTraversalType::Walk;
    std::vector<Vec3> seats;  // off the way, where a bot on its way out rests; not at either end
    Vec2 waitTime{};          // seconds: the shortest and the longest rest
};

/// Adds a loop of nodes that leads along the route and back again. From a seat a bot may also turn round.
void AddRoundTrip(AgentNodeController& graph, std::span<const Waypoint> route);

}  // namespace Shared
