/*
 * Lets a bot choose its way through the node graph and prepares the places where bots start.
 * CollectNodes must run first, as it fills the list from which MapPathsWithExistingCheckpoints
 * builds the table of start nodes for the spawner.
 */
#include "modes/glastor/rivals/agent_node.h"

#include "modes/glastor/rivals/ai_player_manager.h"

namespace Glastor {

std::optional<NodeConnection> AgentNode::GetNextConnection() const {
    if (connections.empty()) return std::nullopt;
    float sum = 0;
    for (const auto& way : connections) sum += way.traversalWeight;
    // A point on the summed weights, which the loop below finds again. With weights 1 and 3 the
    // sum is 4; a draw of 0.5 gives 2, which lies past the first way's 1 and within the second's
    // 4. When all weights are 0 the first way is taken.
    const float target = sum * Random().Range(0.0f, 1.0f);
    float running = 0;
    for (const auto& way : connections) {
        running += way.traversalWeight;
        if (target <= running) return way;
    }
    return connections.front();
}

float AgentNode::GetRandomWaitTime() const {
    return Random().Range(minWaitTime, maxWaitTime);
}

void AIPathProvider::CollectNodes(std::span<const Ref<Scene>> maps) {
    // Nodes of maps collected earlier are dropped, so a second call does not list them twice.
    allNodes.clear();
    for (const auto& scene : maps) {
        if (!scene) continue;
        for (int i = 0; i < scene->rootCount(); ++i)
            std::ranges::copy(scene->root(i).FindAllInChildren<AgentNode>(Inactive::Include),
                              std::back_inserter(allNodes));
    }
}

StartNodes AIPathProvider::StartNodesOf(std::span<const Ref<AgentNode>> nodes) {
    StartNodes table;
    for (const auto& node : nodes) {
        // Nodes of one checkpoint keep the order in which they were collected.
        if (node && node->isStartNode) table[node->nodeCheckpointID].push_back(node);
    }
    return table;
}

void AIPathProvider::MapPathsWithExistingCheckpoints(std::span<const Ref<checkPoint>> checkPoints) {
    if (checkPoints.empty()) return;
    StartNodes table = StartNodesOf(allNodes);
    // Counted before the table is moved into the spawner, for it cannot be relied on afterwards.
    std::size_t count = 0;
    for (const auto& [id, nodes] : table) count += nodes.size();
    if (const auto spawner = AIPlayerManager::Instance()) spawner->RegisterPaths(std::move(table));
    Log::Info("<color=green>AIPathProvider:</color> Mapped {} START nodes successfully.", count);
}

}  // namespace Glastor
