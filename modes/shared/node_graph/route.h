#pragma once

#include "modes/shared/node_graph/agent_node.h"

namespace Shared {

/// One step of a way through a course.
struct Waypoint {
    Vec3 position;  // in the world, on the floor
    NodeTraversalType reachedBy = NodeTraversalType::Walk;
    Vec2 waitTime{};  // seconds: the shortest and the longest pause here
};

/// Adds a node for each waypoint, joined in order and going on from `from`, if given. Returns the last.
Ref<AgentNode> AddRoute(AgentNodeController& graph, std::span<const Waypoint> route, Ref<AgentNode> from = {});

}  // namespace Shared
