#pragma once

#include "modes/shared/shared.h"

namespace Shared {

class AgentNode;

NAMED_ENUM(NodeTraversalType, std::uint8_t, Walk, Jump, Climb);

struct NodeSetting {
    Vec2 waitTime{};  // seconds: the shortest and the longest pause

    bool IsRestingPlace() const { return waitTime.y > 0; }
};

/// A one-way path to another node of a graph, and how it is travelled. A graph with ways of its own names them in its
/// own `Traversal`.
template <class Node, class Traversal>
struct NodeLink {
    Ref<Node> destinationNode;  // none makes the link unusable
    Traversal traversalType = Traversal::Walk;
    float traversalWeight = 1;
};

using NodeConnection = NodeLink<AgentNode, NodeTraversalType>;

/// A waypoint for bots that go where no navigation mesh does.
class AgentNode : public Component {
public:
    NodeSetting nodeSetting;
    std::vector<NodeConnection> connections;

    Vec3 position() const { return transform().position(); }

    /// One of the connections that lead somewhere, each as often as its weight; failing that the last one, if any.
    std::optional<NodeConnection> GetNextConnectionByWeight() const;
};

/// The waypoints of a map.
class AgentNodeController : public Component {
public:
    const std::vector<Ref<AgentNode>>& Nodes() const { return nodes; }

    AgentNode& AddNode(Vec3 position, NodeSetting setting = {});

    /// Of equally near ones, the first.
    Ref<AgentNode> Nearest(Vec3 position) const;

private:
    std::vector<Ref<AgentNode>> nodes;
};

}  // namespace Shared
