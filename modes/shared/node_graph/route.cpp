#include "modes/shared/node_graph/route.h"

namespace Shared {

Ref<AgentNode> AddRoute(AgentNodeController& graph, std::span<const Waypoint> route, Ref<AgentNode> from) {
    for (const Waypoint& step : route) {
        AgentNode& node = graph.AddNode(step.position, {step.waitTime});
        if (from) from->connections.push_back({node, step.reachedBy});
        from = node;
    }
    return from;
}

}  // namespace Shared
