#pragma once

#include <map>
#include <optional>
#include <vector>

#include "modes/glastor/data/enums.h"

namespace Glastor {

class AgentNode;
class checkPoint;

/// A one-way way on from a node, and how a bot crosses it.
struct NodeConnection {
    Ref<AgentNode> destinationNode;
    NodeTraversalType traversalType = NodeTraversalType::Walk;
    float traversalWeight = 1;  // against the other ways from the same node
};

/// A waypoint of the enemy bots, which go where no navigation mesh does. It belongs to a checkpoint's stretch.
class AgentNode : public Component {
public:
    std::vector<NodeConnection> connections;    // none: the end of a path
    float minWaitTime = 0, maxWaitTime = 1.5f;  // seconds
    int nodeCheckpointID = 0;
    bool isStartNode = false;  // new bots are placed here

    /// One of the ways on, each as often as its weight; the first when rounding leaves none. None without any.
    std::optional<NodeConnection> GetNextConnection() const;
    float GetRandomWaitTime() const;
};

/// Scenery may say what a point of a path is for; nothing reads it.
NAMED_ENUM(PointActionType, std::uint8_t, MoveTo, JumpTo, StartClimb, EndClimb);
class PointAction : public Component {
public:
    PointActionType actionType = PointActionType::MoveTo;
};

using StartNodes = std::map<int, std::vector<Ref<AgentNode>>>;

/// Gathers the start nodes of a chapter's maps, by checkpoint, for the bot spawner.
class AIPathProvider : public Component {
public:
    std::vector<Ref<AgentNode>> allNodes;

    /// Every node of the loaded maps, in the order in which they were built.
    void CollectNodes(std::span<const Ref<Scene>> maps);

    /// The start nodes by checkpoint, handed to the spawner. Nothing for an empty course.
    void MapPathsWithExistingCheckpoints(std::span<const Ref<checkPoint>> checkPoints);

    static StartNodes StartNodesOf(std::span<const Ref<AgentNode>> nodes);
};

}  // namespace Glastor
