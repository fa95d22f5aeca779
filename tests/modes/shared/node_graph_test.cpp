/*
 * Checks how a graph of nodes under an AgentNodeController is built and walked. Nodes added by
 * hand test the weighted draw and the nearest search; routes laid by AddRoundTrip are followed
 * connection by connection. The fixture gives each test an empty graph.
 */
#include "modes/shared/node_graph/route.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

class NodeGraphTest : public EngineTest {
protected:
    AgentNodeController& graph = NewObject().Add<AgentNodeController>();
};

TEST_F(NodeGraphTest, ConnectionsAreTakenByWeightAndThoseThatLeadNowhereOnlyAsALastResort) {
    AgentNode &from = graph.AddNode({}), &rare = graph.AddNode({}), &common = graph.AddNode({});
    EXPECT_FALSE(from.GetNextConnectionByWeight());
    from.connections = {{.traversalWeight = 100}};
    EXPECT_FALSE(from.GetNextConnectionByWeight()->destinationNode);

    from.connections.push_back({.destinationNode = rare, .traversalWeight = 1});
    from.connections.push_back({.destinationNode = common, .traversalWeight = 3});
    // With live ways at hand the dead end of weight 100 drops out, leaving 1 against 3: 2000 * 3/4
    // = 1500, with a standard deviation near 19.
    int commons = 0;
    for (int i = 0; i < 2000; ++i) commons += from.GetNextConnectionByWeight()->destinationNode == common;
    EXPECT_NEAR(commons, 1500, 80);
}

TEST_F(NodeGraphTest, OfEquallyNearNodesTheFirstIsTheNearest) {
    EXPECT_FALSE(graph.Nearest({}));
    // These lie 5, 2 and 2 away, so index 1 must win the tie with index 2.
    for (const Vec3& place : {Vec3{0, 5, 0}, Vec3{2, 0, 0}, Vec3{-2, 0, 0}}) graph.AddNode(place);
    EXPECT_EQ(graph.Nearest({}), graph.Nodes()[1]);
}

TEST_F(NodeGraphTest, ARoundTripComesBackTheWayThatItWent) {
    using enum NodeTraversalType;
    const Waypoint route[] = {{{0, 0, 0}}, {{0, 0, 5}, Jump}, {{0, 6, 5}, Climb}};
    AddRoundTrip(graph, route);
    Ref<AgentNode> node = graph.Nodes().front();
    // The draw is by weight, so this order is certain only if no node on the way offers two live
    // ways.
    for (const auto& [stop, leg] : {std::pair{1, Jump}, {2, Climb}, {1, Climb}, {0, Jump}, {1, Jump}}) {
        const NodeConnection way = node->GetNextConnectionByWeight().value();
        node = way.destinationNode;
        EXPECT_EQ(way.traversalType, leg);
        EXPECT_TRUE(IsNear(node->position(), route[stop].position));
    }
}

TEST_F(NodeGraphTest, OnTheWayOutABotRestsOnASeatAndNeverOnTheWayItself) {
    const Waypoint route[] = {
        {{0, 0, 0}}, {.position = {0, 0, 5}, .seats = {{3, 0, 4}, {3, 0, 6}}, .waitTime = {1, 2}}, {{0, 0, 9}}};
    AddRoundTrip(graph, route);
    const Ref<AgentNode> stop = graph.Nearest(route[1].position);
    EXPECT_FALSE(stop->nodeSetting.IsRestingPlace());
    // One way for each seat; with none, the loop below would check nothing.
    ASSERT_EQ(stop->connections.size(), 2u);
    for (const NodeConnection& way : stop->connections) {
        EXPECT_TRUE(way.destinationNode->nodeSetting.IsRestingPlace());
        EXPECT_TRUE(IsNear(way.destinationNode->connections.front().destinationNode->position(), route[2].position));
    }
}

}  // namespace
}  // namespace Shared
