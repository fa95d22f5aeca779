#pragma once

#include "modes/shared/node_graph/agent_node.h"

namespace Shared {

/// One step of a way through a course.
struct Waypoint {
    Vec3 position;  // in the world, on the floor
    NodeTraversalType reachedBy = NodeTraversalType::Walk;
    Vec2 waitTime{};  // seconds: the shortest and the longest pause here
};

/// Adds a loop of nodes that leads along the route and back again. At a resting place a bot may also turn round.
void AddRoundTrip(AgentNodeController& graph, std::span<const Waypoint> route);

}  // namespace Shared
