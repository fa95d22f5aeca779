#pragma once

#include "core/weighted_randomizer.h"
#include "modes/dravik/data/tables.h"

namespace Dravik {

class DkZibbit;

/// The numbered spots where standing zibbits wait: a row's `IdSpawn` is the number of its spot.
class ListPointSpawnRandom : public Component {
public:
    std::vector<Ref<Transform>> spawnPoints;
};

/// Puts the zibbits on the map: one at the spot of each kind not found yet, a walker on a lane every `timeSpawn`
/// seconds, and a VIP when the coin machine or the rocket asks for one.
class SpawnManager : public Component {
public:
    Ref<ListPointSpawnRandom> allPointSpawnRandom;
    Ref<Transform> parent;  // of every zibbit
    WeightedRandomizer<DKZibbitType> spawnLoop;
    std::vector<Ref<DkZibbit>> allZibbits;    // every one spawned since the start, back in the pool or not
    float timeSpawn = 4;                      // seconds between walkers
    std::array<Ref<Transform>, 4> pointLoop;  // lane 0 runs from 0 to 2, lane 1 from 1 to 3
    bool spawnLane0Next = true;

    void InitSpawnLoop();
    void SpawnRandom();
    void SpawnLoop();

    /// A VIP of a kind not found yet, or none when every one is found.
    Ref<DkZibbit> SpawnFromRocket(Vec3 spawnPos, bool useGravity);

    void OnHome();
    void DestroyAllZibbits();

private:
    void OnStart() override;
    Task StartUp();
    Task WalkLanes();

    TaskHandle startUp, loopCoroutine;
};

}  // namespace Dravik
