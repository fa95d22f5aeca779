/*
 * Answers the questions a runner asks of its graph: which way point is nearest, which links lead
 * on, and which of them to take. A node filters its links with `Candidates`, and
 * `SelectWeightedRandomConnection` draws from whatever list it is handed, without checking
 * destinations itself. The nearest node comes from the roster that nodes join when enabled, while
 * the controller's own list is a snapshot, taken when it is asked for.
 */
#include "modes/quarrow/agents/agent_node.h"

#include <limits>

#include "engine/math/random.h"

namespace Quarrow {

float AgentNode::GetTotalWeight() const {
    float total = 0;
    for (const auto& connection : connections) {
        if (connection.destinationNode) total += connection.traversalWeight;
    }
    return total;
}

std::vector<NodeConnection> AgentNode::Candidates() const {
    std::vector<NodeConnection> usable;
    for (const auto& connection : connections) {
        if (connection.destinationNode) usable.push_back(connection);
    }
    return usable;
}

void AgentNodeController::UpdateNodesInMap() {
    // Rebuilt from nothing, so a second call does not list a node twice.
    nodes.clear();
    // Its own object counts whatever its switch: a course waits switched off at its root until it is played.
    const auto collect = [this](auto& self, Object& object, bool root) -> void {
        // A child switched off takes everything below it out of the list too.
        if (!root && !object.activeSelf()) return;
        if (const auto node = object.Find<AgentNode>()) nodes.push_back(node);
        for (int i = 0; i < object.childCount(); ++i) self(self, object.child(i), false);
    };
    collect(collect, object(), true);
}

Ref<AgentNode> FindNearestNode(Vec3 position) {
    Ref<AgentNode> nearest;
    float best = std::numeric_limits<float>::max();
    for (AgentNode* node : Roster<AgentNode>::All()) {
        const float distance = Distance(position, node->position());
        // On a tie the first in the roster stays; with no enabled node the result is empty.
        if (distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

std::optional<NodeConnection> SelectWeightedRandomConnection(const std::vector<NodeConnection>& connections) {
    if (connections.empty()) return std::nullopt;
    if (connections.size() == 1) return connections.front();
    float total = 0;
    for (const auto& connection : connections) total += connection.traversalWeight;
    // Without this, weights summing to zero would draw 0 and the first link would win every time.
    if (total <= 0) return Random().Pick(connections);
    const float r = Random().Range(0.0f, total);
    float sum = 0;
    for (const auto& connection : connections) {
        sum += connection.traversalWeight;
        // Weights 1 and 3 make a total of 4: a draw of 0.5 takes the first link, 2.5 is past 1 but
        // within 4 and takes the second.
        if (r <= sum) return connection;
    }
    return connections.back();
}

}  // namespace Quarrow
