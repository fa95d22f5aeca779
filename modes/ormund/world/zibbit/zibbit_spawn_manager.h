#pragma once

#include "core/weighted_randomizer.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"

namespace Ormund {

/// The road: it fills as the mode starts, then sends a new zibbit from the spawn point to the road's end every few
/// seconds. It also puts the player's saved zibbits back into their house.
class ZibbitSpawnManager : public Component {
public:
    Ref<Transform> spawnPoint;
    Ref<Transform> targetPoint;  // the road's end
    Ref<Transform> zibbitParent;
    std::vector<Ref<Transform>> spawnedObjects;  // markers along the road, for the first fill
    std::vector<Ref<ZibbitMonster>> zibbits;     // on the road
    float spawnInterval = 3;                     // seconds

    void SetInfo();

    /// A season begins or ends: the draws follow at once. The second world keeps its own.
    void FollowSeason(GameMode season) {
        if (world != GameMode::Cubeland && season != GameMode::Cubeland) world = season;
    }

    ZibbitType GetZibbitType() const;
    ZibbitType GetRandomZibbitCubelandType() const { return zibbitCubelandTypeRandomizer.GetRandom(); }

    void RemoveZibbit(ZibbitMonster& target);

    /// For a rival that goes shopping: the one on the road nearest the start, 50 to 220 m from it.
    Ref<ZibbitMonster> GetNearestZibbitToSpawnPoint() const;

    /// Rebuilt when the house's luck changes.
    void InitZibbitWeightedRandomizer();

    /// Takes the road's markers away, for laying the road out again.
    void DestroyAllSpawnedObjects();

private:
    Task SpawnRoutine();
    Task SpawnZibbitInit();
    Task SpawnZibbit();
    Task LoadZibbitInventory();
    void SendDownTheRoad(ZibbitMonster& zibbit, ZibbitType type);

    GameMode world = GameMode::Normal;
    std::optional<WeightedRandomizer<ZibbitType>> zibbitTypeRandomizer;  // with the house's luck; rebuilt
    WeightedRandomizer<ZibbitType> zibbitRandomizerLucky, zibbitSeason1Randomizer, zibbitCubelandTypeRandomizer,
        zibbitTypeLegendRandomizer, zibbitTypeMythicRandomizer;
};

}  // namespace Ormund
