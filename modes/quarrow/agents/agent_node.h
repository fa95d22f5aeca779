#pragma once

#include "engine/scene/roster.h"
#include "modes/quarrow/data/enums.h"
#include "modes/shared/node_graph/agent_node.h"

namespace Quarrow {

class AgentNode;

/// How long a runner that has arrived at a node waits there.
using Shared::NodeSetting;

/// A one-way link to another node, and how it is travelled.
using NodeConnection = Shared::NodeLink<AgentNode, NodeTraversalType>;

/// A way point of a course's graph. Its links lead on towards the finish; the last lies inside it.
class AgentNode : public Component {
public:
    NodeSetting nodeSetting;
    std::vector<NodeConnection> connections;

    Vec3 position() const { return transform().position(); }
    float GetTotalWeight() const;

    /// The links that lead somewhere, in their order.
    std::vector<NodeConnection> Candidates() const;

private:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    Roster<AgentNode> roster;  // a runner that comes out looks for the nearest
};

class AgentMovement;

/// The way points of one course, for whoever lays it out; the runners find theirs among the enabled ones of every
/// scene.
class AgentNodeController : public Component {
public:
    const std::vector<Ref<AgentNode>>& Nodes() const { return nodes; }
    Ref<AgentMovement> agentMovement() const { return movement; }

    /// Every active way point on its object and below it.
    void UpdateNodesInMap();

private:
    std::vector<Ref<AgentNode>> nodes;
    Ref<AgentMovement> movement;
};

/// The nearest enabled node of all loaded scenes. A course that waits switched off has none to offer.
Ref<AgentNode> FindNearestNode(Vec3 position);

/// One of the links, each as often as its weight; with weights of nothing, any one as often as the rest.
std::optional<NodeConnection> SelectWeightedRandomConnection(const std::vector<NodeConnection>& connections);

}  // namespace Quarrow
