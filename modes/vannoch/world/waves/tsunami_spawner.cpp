/*
 * Runs a loop that picks a kind of wave by weight, takes one from the pool and sends it from the
 * map's spawn point to its finish. Each wave is also noted in `activeEnemies`, which the two
 * clearing methods empty after they stop the loop.
 */
#include "modes/vannoch/world/waves/tsunami_spawner.h"

#include "core/weighted_randomizer.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {

void Vh_TsunamSpawnController::StartSpawning() {
    // A second start replaces the running loop; otherwise two loops would send waves side by side.
    StopSpawning();
    loop = RunRoutine(SpawnLoop());
}

Task Vh_TsunamSpawnController::SpawnLoop() {
    constexpr float ShortestLull = 10, LongestLull = 15;  // seconds
    const auto map = Level().mapController;
    while (true) {
        SpawnRandomEnemy(map->posSpawnEnemy->position(), map->posFinishPoint->position());
        co_await Seconds(Random().Range(ShortestLull, LongestLull));
    }
}

void Vh_TsunamSpawnController::SpawnRandomEnemy(Vec3 start, Vec3 end) {
    WeightedRandomizer<const VhRawEnemyData*> kinds;
    // The loop takes each row by reference, so the stored pointers lead into the table and outlive
    // the loop.
    for (const auto& row : Game().rawEnemyDataData.vhRawEnemyDatas) kinds.AddOrUpdateValue(&row, row.RateAppear);
    const auto* kind = kinds.GetRandom();
    if (!kind) return;
    const auto wave = Pool().InstantiateEnemyController(kind->EnemyType, start);
    if (!wave) return;

    wave->Init(static_cast<float>(kind->EnenmySpeed), kind->EnemyDamage, end);
    Hud().ShowSpawnAnnouncement(kind->Name);
    PlaySound(SoundType::Wave);
    // The pool can hand out a wave that is already listed, and it must stay listed once.
    if (std::ranges::count(activeEnemies, wave) == 0) activeEnemies.push_back(wave);
}

void Vh_TsunamSpawnController::ClearAllEnemies() {
    StopSpawning();
    // The list is emptied before the first wave goes back, so nothing that happens during the loop
    // can disturb the iteration.
    for (const auto& wave : std::exchange(activeEnemies, {})) Pool().DestroyEnemyTsunami(wave);
}

void Vh_TsunamSpawnController::HardClearEnemies() {
    StopSpawning();
    for (const auto& wave : std::exchange(activeEnemies, {})) {
        if (wave && wave->object().IsActive()) wave->object().Destroy();
    }
}

}  // namespace Vannoch
