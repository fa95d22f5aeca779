#pragma once

#include <vector>

#include "modes/glastor/rivals/agent_node.h"

namespace Glastor {

class AIPlayer;

/// Keeps the enemy bots coming: four to six at the player's checkpoint when play starts, then one more every 5 s.
/// Bots two or more stretches from the player are dropped as it moves on.
class AIPlayerManager : public Singleton<AIPlayerManager> {
public:
    static constexpr const char* SavedCheckpointKey = "SavedCheckpoint";
    static constexpr int TooFar = 2;        // stretches
    static constexpr float SpawnEvery = 5;  // seconds

    StartNodes checkpointPaths;
    std::vector<Ref<AIPlayer>> activeAIPlayers;
    int CurrentPlayerCheckpointID = 0;
    Ref<Transform> botParent;

    void RegisterPaths(StartNodes newPaths);
    void StartAutoSpawning(int startCheckpointID);
    void SpawnAutoAI(int numBots, int checkpointId);
    void UpdatePlayerCheckpoint(int newCheckpointID);
    void CleanupFarBots();
    void DestroyAIPlayers();
    void HardDestroyAIPlayers();
    void ClearPaths() { checkpointPaths.clear(); }

    /// A bot that went back to its pool by itself is no longer counted.
    void Forget(AIPlayer& bot);

private:
    void Init() override;
    Task SpawnPeriodically();

    TaskHandle spawning;
};

}  // namespace Glastor
