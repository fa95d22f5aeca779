/*
 * Draws the next connection from a waypoint by weight, and builds and searches the list of a map's
 * waypoints.
 */
#include "modes/shared/node_graph/agent_node.h"

namespace Shared {

std::optional<NodeConnection> AgentNode::GetNextConnectionByWeight() const {
    if (connections.empty()) return {};
    float total = 0;
    for (const NodeConnection& each : connections) total += each.destinationNode ? each.traversalWeight : 0;
    // With weights 1 and 0.04 the total is 1.04: a draw of 0.5 takes the first, and 1.02 the
    // second.
    const float drawn = Random().Value() * total;
    float sum = 0;
    for (const NodeConnection& each : connections) {
        if (each.destinationNode && (sum += each.traversalWeight) >= drawn) return each;
    }
    // Reached when no link is usable, or when rounding leaves the sum short, so the result may
    // have no destination.
    return connections.back();
}

AgentNode& AgentNodeController::AddNode(Vec3 position, NodeSetting setting) {
    auto& node = object().AddChild(fmt::format("Node{}", nodes.size())).Add<AgentNode>();
    node.transform().SetPosition(position);
    node.nodeSetting = setting;
    nodes.emplace_back(node);
    return node;
}

Ref<AgentNode> AgentNodeController::Nearest(Vec3 position) const {
    const auto nearest = std::ranges::min_element(
        nodes, {}, [&](const auto& node) { return node ? LengthSquared(node->position() - position) : Infinity; });
    return nearest == nodes.end() ? nullptr : *nearest;
}

}  // namespace Shared
