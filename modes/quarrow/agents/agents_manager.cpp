/*
 * Feeds runners from the pool onto the current course and takes them back. `StartSpawnForMap` sets
 * the course and starts a timed loop, and both the loop and `SpawnOneAgent` go through `Spawn`.
 * Two counts are kept: `spawned` sets the pace, while the size of `agents` is held against the
 * ceiling. Returning every runner also lets go of the course, so nothing more comes out until a
 * new start.
 */
#include "modes/quarrow/agents/agents_manager.h"

#include "engine/math/random.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/levels/map_controller.h"

namespace Quarrow {

void AgentsManager::StartSpawnForMap(Ref<MapController> map) {
    if (!map) return Log::Info("agents manager missing map controller");
    currentMap = map;
    spawned = 0;
    // The old loop ends before the new one starts; two at once would double the pace.
    spawnRoutine.Stop();
    spawnRoutine = Run(SpawnLoop());
}

Task AgentsManager::SpawnLoop() {
    if (!GameManager::Instance()) {
        Log::Info("agents manager missing game manager");
        co_return;
    }
    if (Pool().agentTypes.empty()) {
        Log::Info("agents manager missing agent types");
        co_return;
    }
    while (currentMap) {
        // With the defaults, the first five come half a second apart and later ones 5 to 10
        // seconds apart. A runner returned singly lowers `spawned`, which can bring the short
        // interval back.
        const bool few = spawned < maxAgents;
        co_await Seconds(few ? initialSpawnInterval
                             : Random().Range(extraSpawnIntervalRange.x, extraSpawnIntervalRange.y));
        // The pace is kept; a course left running for hours must still not fill up without end.
        if (std::ssize(agents) >= agentCeiling) continue;
        // The course may have been let go during the wait, so it is looked at again. A failed
        // spawn ends the loop for good; it takes another `StartSpawnForMap` to resume.
        if (!currentMap || !Spawn()) co_return;
    }
}

bool AgentsManager::Spawn() {
    Vec3 position;
    Quat rotation;
    if (!currentMap->TryGetRandomAgentSpawn(position, rotation)) return false;
    const CharacterType type = Random().Pick(Pool().agentTypes);
    const auto agent = Pool().Agents.Take(type, position, rotation);
    if (!agent) {
        Log::Info("agents manager failed to spawn agent");
        return false;
    }
    agent->SetInfo();
    agents.push_back(agent);
    ++spawned;
    return true;
}

void AgentsManager::SpawnOneAgent() {
    if (!currentMap) return Log::Info("agents manager missing map controller");
    if (!GameManager::Instance()) return Log::Info("agents manager missing game manager");
    if (Pool().agentTypes.empty()) return Log::Info("agents manager missing agent types");
    Spawn();
}

void AgentsManager::ReturnAllAgentsToPool() {
    spawnRoutine.Stop();
    currentMap = {};
    spawned = 0;
    for (auto it = agents.rbegin(); it != agents.rend(); ++it) {
        // Movement is reset before the runner goes back, so that no route or slap reaction goes
        // with it into the pool.
        if (*it) (*it)->Movement->ResetMovementState();
        Shared::ReturnToPool(*it);
    }
    agents.clear();
}

void AgentsManager::ReturnAgentToPool(AgentController& agent) {
    const auto found = std::ranges::find(agents, Ref<AgentController>(agent));
    // A runner that is not on the list is left alone, so a second return of the same one does not
    // lower the count again.
    if (found == agents.end()) return Log::Info("agents manager missing agent prefab");
    agents.erase(found);
    spawned = std::max(0, spawned - 1);
    if (agent.Movement) agent.Movement->ResetMovementState();
    Shared::ReturnToPool(Ref<AgentController>(agent));
}

}  // namespace Quarrow
