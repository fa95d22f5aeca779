#pragma once

#include "modes/quarrow/quarrow.h"

namespace Quarrow {

class AgentController;
class MapController;

/// Keeps the course full of runners: quickly at first, then one every few seconds, up to a ceiling.
class AgentsManager : public Component {
public:
    int maxAgents = 5;                    // below this many, spawns come at the short interval
    int agentCeiling = 40;                // never more than this many at once
    float initialSpawnInterval = 0.5f;    // seconds
    Vec2 extraSpawnIntervalRange{5, 10};  // seconds, once `maxAgents` are out

    int spawnedCount() const { return spawned; }
    const std::vector<Ref<AgentController>>& spawnedAgents() const { return agents; }

    void SetInfo() {}
    void StartSpawnForMap(Ref<MapController> map);
    void StopSpawnRoutine() { spawnRoutine.Stop(); }
    /// One more now, whatever the loop is doing.
    void SpawnOneAgent();
    void ReturnAllAgentsToPool();
    void ReturnAgentToPool(AgentController& agent);

private:
    Task SpawnLoop();
    bool Spawn();

    Ref<MapController> currentMap;
    std::vector<Ref<AgentController>> agents;
    int spawned = 0;
    TaskHandle spawnRoutine;
};

}  // namespace Quarrow
