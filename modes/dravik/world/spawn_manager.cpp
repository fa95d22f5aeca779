/*
 * Puts zibbits on the map in three ways: once at fixed spots, in an endless timed walk along two
 * lanes, and on request for the rocket and the coin machine. The first and the last pass over
 * kinds the profile has unlocked, while the lanes draw by weight alone. Each zibbit made goes into
 * `allZibbits`, through which `OnHome` clears them after stopping both coroutines.
 */
#include "modes/dravik/world/spawn_manager.h"

#include "modes/dravik/game_manager.h"
#include "modes/dravik/world/zibbit.h"

namespace Dravik {

void SpawnManager::OnStart() {
    startUp = Run(StartUp());
}

Task SpawnManager::StartUp() {
    // The weights must be in before `SpawnLoop` makes its first draw.
    InitSpawnLoop();
    co_await Seconds(0.1);
    SpawnRandom();
    SpawnLoop();
}

void SpawnManager::InitSpawnLoop() {
    const int kinds = EnumCount<DKZibbitType>();
    // Every kind starts at weight 0, and one without a row keeps it.
    spawnLoop = WeightedRandomizer<DKZibbitType>(kinds, 0);
    const auto& rows = Game().rawSpawnLoopData.rawSpawnLoops;
    if (rows.empty()) return Log::Error("rawLVZibbits list is null or empty!");
    // Row i weighs kind number i, whatever kind it names.
    for (int i = 0; i < std::min(kinds, static_cast<int>(rows.size())); ++i)
        spawnLoop.AddOrUpdateValue(static_cast<DKZibbitType>(i), rows[i].ApearRate);
    if (std::ssize(rows) < kinds)
        Log::Warning("rawLVZibbits count ({}) < enum count ({}). Some enum values have no weight!", rows.size(), kinds);
}

void SpawnManager::SpawnRandom() {
    const auto& spots = allPointSpawnRandom->spawnPoints;
    for (const RawSpawnRandomOnMap& row : Game().rawSpawnRandomOnMapData.rawSpawnRandomOnMaps) {
        if (Profile().IsDkZibbitUnlocked(static_cast<int>(row.DKZibbitType))) continue;
        // `IdSpawn` is an index into the spots: with five of them, 0 to 4 are valid, and other
        // rows are skipped with a warning.
        if (row.IdSpawn < 0 || row.IdSpawn >= std::ssize(spots)) {
            Log::Warning("idSpawn out of range: {}", row.IdSpawn);
            continue;
        }
        const auto zibbit = Pool().InstantiateZibbit(spots[row.IdSpawn]->position(), parent);
        if (!zibbit) continue;
        zibbit->SetInfoRandom(row);
        allZibbits.push_back(zibbit);
    }
}

void SpawnManager::SpawnLoop() {
    // A second call replaces the running loop, so the lanes don't fill at double rate.
    loopCoroutine.Stop();
    loopCoroutine = Run(WalkLanes());
}

Task SpawnManager::WalkLanes() {
    const auto& rows = Game().rawSpawnLoopData.rawSpawnLoops;
    while (!rows.empty()) {
        const DKZibbitType type = spawnLoop.GetRandom();
        const RawSpawnLoop* row = Game().rawSpawnLoopData.Find(type);
        if (row) {
            // The lanes take turns: one zibbit goes from point 0 to point 2, the next from 1 to 3.
            // `pointLoop` needs all four.
            const auto& [from, to] =
                spawnLane0Next ? std::pair{pointLoop[0], pointLoop[2]} : std::pair{pointLoop[1], pointLoop[3]};
            // Flipped only when a row was found, so a draw without one doesn't use up a lane's
            // turn.
            spawnLane0Next = !spawnLane0Next;
            if (const auto zibbit = Pool().InstantiateZibbit(from->position(), parent)) {
                zibbit->SetInfoLoop(*row, from->position(), to->position());
                allZibbits.push_back(zibbit);
            }
        } else {
            Log::Warning("No RawSpawnLoop found for type: {}", type);
        }
        // Stands outside the branches so that a failed draw waits too; otherwise repeated failures
        // would hold the frame.
        co_await Seconds(timeSpawn);
    }
}

Ref<DkZibbit> SpawnManager::SpawnFromRocket(Vec3 spawnPos, bool useGravity) {
    const auto& rows = Game().rawSpawnZibbitVipData.rawSpawnZibbitVips;
    if (rows.empty()) {
        Log::Warning("No VIP Zibbit data!");
        return {};
    }
    // As many tries as there are rows, each at any row: near the end of the hunt a machine can come up empty
    // although a kind is still missing, and the player tries again.
    const RawSpawnZibbitVip* drawn = nullptr;
    // Rows can be picked more than once. With four rows and one kind locked, each try hits it one
    // time in four, so all four miss in about 32 cases of 100.
    for (std::size_t attempt = 0; attempt < rows.size() && !drawn; ++attempt) {
        const RawSpawnZibbitVip& row = Random().Pick(rows);
        if (!Profile().IsDkZibbitUnlocked(static_cast<int>(row.DKZibbitType))) drawn = &row;
    }
    if (!drawn) {
        Log::Info("[SpawnManager] All VIP zibbits are unlocked -> no spawn");
        return {};
    }
    const RawSpawnZibbitVip& row = *drawn;
    const auto zibbit = Pool().InstantiateZibbit(spawnPos, parent);
    // Null has three causes for the caller: no table rows, no locked kind drawn, or nothing from
    // the pool.
    if (!zibbit) return {};
    zibbit->SetInfoVip(row, useGravity);
    allZibbits.push_back(zibbit);
    return zibbit;
}

void SpawnManager::OnHome() {
    // Stopped first: start-up may still be in its short wait, and would start the lanes after they
    // had been stopped.
    startUp.Stop();
    loopCoroutine.Stop();
    DestroyAllZibbits();
}

void SpawnManager::DestroyAllZibbits() {
    for (auto zibbit = allZibbits.rbegin(); zibbit != allZibbits.rend(); ++zibbit)
        if (*zibbit && (*zibbit)->object().IsActive()) Pool().DestroyZibbit(*zibbit);
    // Inactive entries are passed over above and simply dropped from the list here.
    allZibbits.clear();
}

}  // namespace Dravik
