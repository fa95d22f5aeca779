#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class AIHouseGenerator;
class BotController1;
class Vh_MapController;

/// Brings in up to eight rivals, each at a spawn point and with a house of its own, and takes them away again.
class Vh_AIPlayerController : public Component {
public:
    std::vector<Template<BotController1>> bots;  // each rival is one of these

    void SetupAI(Ref<Vh_MapController> map);

    /// One after another.
    void StartSpawningAI() { RunRoutine(SpawnInitialAI()); }
    void SpawnRandomBot();

    /// Also stops the spawning, and makes every spawn point and house available again.
    void ClearAllAI();

    std::vector<Ref<BotController1>> GetActiveBots() const;

private:
    Task SpawnInitialAI();

    /// One that no other rival has, so that the houses can be told apart.
    std::string DrawName() const;

    Ref<Vh_MapController> mapController;
    std::vector<Ref<BotController1>> activeBots;
    std::vector<Ref<Object>> availableSpawnPoints;
    std::vector<Ref<AIHouseGenerator>> availableHouses;
};

}  // namespace Vannoch
