/*
 * Checks how a rival picks the next node of its path, how start nodes are grouped for the spawner,
 * and how the spawner keeps the player's stretch. Nodes and spawners are made in the scene through
 * Build, after Enter. Saved progress passes through Store, so a test can set it beforehand and
 * read it back.
 */
#include "engine/platform/store.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/ai_player_manager.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

class RivalsTest : public GlastorTest {
protected:
    AgentNode& AddNode(int stretch, bool isStart = false) {
        AgentNode* node = nullptr;
        Build([&] {
            node = &Scenes::Current().Add("Node").Add<AgentNode>();
            node->nodeCheckpointID = stretch;
            node->isStartNode = isStart;
        });
        return *node;
    }
};

TEST_F(RivalsTest, AWayIsChosenAsOftenAsItsWeight) {
    Enter();
    AgentNode& from = AddNode(0);
    AgentNode& light = AddNode(0);
    AgentNode& heavy = AddNode(0);
    // The weights 1 and 3 make 4 in all, so the heavy way is due 3 / 4 = 0.75 of the draws.
    from.connections = {{light, NodeTraversalType::Walk, 1}, {heavy, NodeTraversalType::Jump, 3}};
    int heavyCount = 0;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) heavyCount += from.GetNextConnection()->destinationNode.Get() == &heavy;
    // Over 4000 draws the share strays by about 0.007 (one standard deviation), so 0.03 leaves
    // room for chance.
    EXPECT_NEAR(heavyCount / double(Draws), 0.75, 0.03);
    EXPECT_FALSE(light.GetNextConnection().has_value());  // the end of a path
}

TEST_F(RivalsTest, StartNodesAreTabledByStretchAndAKnownStretchKeepsItsList) {
    Enter();
    AgentNode& first = AddNode(0, true);
    AddNode(0, false);
    AgentNode& later = AddNode(2, true);
    const std::vector<Ref<AgentNode>> nodes{first, later};
    StartNodes table = AIPathProvider::StartNodesOf(nodes);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FALSE(table.contains(1));

    AIPlayerManager* spawner = nullptr;
    Build([&] { spawner = &Scenes::Current().Add("Spawner").Add<AIPlayerManager>(); });
    RunFrames();
    spawner->RegisterPaths(table);
    // Stretch 0 is known already and keeps first; stretch 3 is new and is added.
    spawner->RegisterPaths({{0, {later}}, {3, {later}}});
    EXPECT_EQ(spawner->checkpointPaths.at(0).front().Get(), &first);
    EXPECT_TRUE(spawner->checkpointPaths.contains(3));
}

TEST_F(RivalsTest, ThePlayersStretchForTheBotsOnlyMovesOnAndIsSaved) {
    Store::SetInt(AIPlayerManager::SavedCheckpointKey, 3);
    Enter();
    AIPlayerManager* spawner = nullptr;
    Build([&] { spawner = &Scenes::Current().Add("Spawner").Add<AIPlayerManager>(); });
    RunFrames();
    EXPECT_EQ(spawner->CurrentPlayerCheckpointID, 3);
    // 2 lies behind the saved 3, so neither the field nor the store may change.
    spawner->UpdatePlayerCheckpoint(2);
    EXPECT_EQ(Store::GetInt(AIPlayerManager::SavedCheckpointKey, 0), 3);
    spawner->UpdatePlayerCheckpoint(5);
    EXPECT_EQ(spawner->CurrentPlayerCheckpointID, 5);
    EXPECT_EQ(Store::GetInt(AIPlayerManager::SavedCheckpointKey, 0), 5);
    spawner->StartAutoSpawning(1);  // a start replaces it without saving
    EXPECT_EQ(spawner->CurrentPlayerCheckpointID, 1);
    EXPECT_EQ(Store::GetInt(AIPlayerManager::SavedCheckpointKey, 0), 5);
}

}  // namespace
}  // namespace Glastor
