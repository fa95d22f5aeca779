#pragma once

#include <map>

#include "core/weighted_randomizer.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

/// A place where zibbits of one rarity appear.
class PosSpawnZibbitType : public Component {
public:
    RarityType zibBitType{};
    Ref<ZibBitController> occupant;  // the zibbit that the spawner put here, for as long as it tracks it
};

/// Keeps wild zibbits standing near the player and the rivals, and nowhere else.
class Vh_ZibBitSpawnController : public Component {
public:
    float spawnRadius = 30;  // metres from somebody
    float despawnRadius = 40;
    float checkInterval = 0.3f;  // seconds between ticks
    int maxSpawnPerTick = 5;
    int maxActiveSpawns = 22;  // of each rarity
    float spawnProbability = 0.9f;
    float startDelay = 1;      // seconds
    float warmupDuration = 5;  // seconds until a tick may spawn its most
    std::vector<Ref<PosSpawnZibbitType>> allSpawnPoints;

    /// Those that it spawned and that can still be picked up.
    std::vector<Ref<ZibBitController>> GetActiveZibBits() const;

    /// Frees the zibbit's point.
    void HandleRemoveMonster(Ref<ZibBitController> zibbit);

private:
    using Anchors = std::vector<Vec3>;

    void OnWake() override;
    void OnStart() override;
    void BuildRandomizers();
    Task TickRoutine();
    Anchors FindAnchors() const;
    void Despawn(const Anchors& anchors);
    void Spawn(const Anchors& anchors, int attempts);
    void SpawnAt(PosSpawnZibbitType& point);

    std::map<RarityType, WeightedRandomizer<ZibbitType>> rarityRandomizers;
};

}  // namespace Vannoch
