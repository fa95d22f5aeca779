#include "modes/shared/node_graph/route.h"

namespace Shared {

void AddRoundTrip(AgentNodeController& graph, std::span<const Waypoint> route) {
    constexpr float TurningWeight = 0.04f;  // against 1 for going on
    if (route.size() < 2) return;
    // The way out comes first, so that it is the one that a lost bot finds nearest. The two ends serve both ways.
    std::vector<Ref<AgentNode>> out;
    for (const Waypoint& step : route) out.emplace_back(graph.AddNode(step.position));
    std::vector<Ref<AgentNode>> back = out;
    for (std::size_t i = 1; i + 1 < route.size(); ++i) back[i] = graph.AddNode(route[i].position);

    for (std::size_t i = 1; i < route.size(); ++i) {
        const NodeTraversalType leg = route[i].reachedBy;
        back[i]->connections.push_back({back[i - 1], leg});
        const Waypoint& from = route[i - 1];
        if (from.seats.empty()) out[i - 1]->connections.push_back({out[i], leg});
        for (const Vec3& place : from.seats) {
            AgentNode& seat = graph.AddNode(place, {from.waitTime});
            out[i - 1]->connections.push_back({seat, NodeTraversalType::Walk});
            seat.connections = {{out[i], leg}, {back[i - 1], NodeTraversalType::Walk, TurningWeight}};
        }
    }
}

}  // namespace Shared
