#pragma once

#include "core/weighted_randomizer.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"

namespace Lunvik {

/// Places in the zone for one band of rarities. A point is given once between two resets; when every one is taken,
/// a taken one is given again rather than none.
class ListPointSpawn : public Component {
public:
    std::vector<Ref<Transform>> _botPoints;
    std::vector<int> _usedIndices;

    Vec3 SetRandomStartPoint();
    void ResetUsedPoints() { _usedIndices.clear(); }
    bool IsFull() const { return _usedIndices.size() >= _botPoints.size(); }
};

/// Fills the zone with a batch of wild zibbits, and every `TimeDie` seconds sweeps the batch away for a new one.
/// Zibbits carried out of the zone are no longer the batch's.
class SpawnZibbitManager : public Component {
public:
    std::vector<Ref<ListPointSpawn>> listPointSpawns;  // by the bands of `ListIndex`
    std::vector<Ref<ZibbitChar>> listZibbitChars;
    int numberSpawn = 20;
    float timeSpawn = 120;  // seconds to the next sweep
    Ref<Transform> parentZibbit;

    void InitSpawnRandom();
    void SpawnLVZibbit();
    void ClearLVZibbit();
    void HideZibbitWhenStealing();
    void RemoveInList(Ref<ZibbitChar> zibbit);
    bool Contains(const ZibbitChar& zibbit) const;

    Ref<ListPointSpawn> GetPointListByRaritySafe(RarityType rarity) const;
    static int ListIndex(RarityType rarity);
    static bool IsChristmasTreeType(LVZibbitType type) { return IsTree(type); }

private:
    void OnEnable() override { InitSpawnRandom(); }
    void OnStart() override;
    void OnUpdate() override;
    void FreeBotsHoldingTheBatch();

    WeightedRandomizer<LVZibbitType> spawnRandom;
    bool hasRandomizer = false;
};

}  // namespace Lunvik
