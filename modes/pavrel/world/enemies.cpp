/*
 * Runs the enemies from spawn to return: a looping routine draws a kind from the current world's
 * rows, gets an instance from the pool, sends it towards the end point and records it, and arrival
 * or a clear hands it back. On contact an enemy hurts the player, subject to a cooldown for that
 * victim, while its growl follows the distance to the player.
 */
#include "modes/pavrel/world/enemies.h"

#include "core/weighted_randomizer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "hub/sound/audio_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/pool.h"

namespace Pavrel {

void Enemy67Controller::OnArrived() {
    GamePool().DestroyEnemy67(EnemyType, this);
}

void Enemy67Controller::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const Ref<Object> victim = other.object();
    if (IsCoolingDown(victim)) return;
    const auto health = other.object().Find<PlayerHealth>();
    if (!health) return;
    health->TakeDamage(damage);
    StartCooldown(victim);
    Log::Info("Enemy hit player! Next hit possible in {}s", DAMAGE_COOLDOWN);
}

void EnemyGrowl::OnUpdate() {
    const auto player = Pz_GameController::Instance() ? Level().player : nullptr;
    const float distance = player ? Distance(player->transform().position(), transform().position()) : Infinity;
    // Nearness falls off linearly and is then squared: at 60 of 120 metres it is 0.5 and the
    // volume 0.25. With no player the infinite distance clamps to 0, which is silence.
    const float near = std::clamp(1 - distance / HearingDistance, 0.0f, 1.0f);
    growl->volume = near * near;
}

void pz_EnemyController::StartSpawning() {
    // Ends a loop that is already running, so a second start never leaves two of them spawning.
    StopSpawning();
    loop = RunRoutine(IEDoSpawn());
}

Task pz_EnemyController::IEDoSpawn() {
    constexpr float ShortestLull = 10, LongestLull = 20;  // seconds of game time
    const auto map = Pz_GameController::Instance() ? Level().MapController : nullptr;
    if (!map) co_return;
    // Tested again after each wait, so the loop ends by itself once the course is gone.
    while (map) {
        SpawnRandomEnemy(map->wordType, map->posSpawnEnemy->position(), map->posFinishPoint->position());
        co_await Seconds(Random().Range(ShortestLull, LongestLull));
    }
}

void pz_EnemyController::SpawnRandomEnemy(WordType world, Vec3 start, Vec3 end) {
    const auto& rows = Game().rawEnemyDataData.rawEnemyDatas;
    WeightedRandomizer<const RawEnemyData*> kinds;
    for (const auto& row : rows) {
        if (row.WordType == world) kinds.AddOrUpdateValue(&row, row.RateAppear);
    }
    const auto* kind = kinds.GetRandom();
    if (!kind) return;
    const auto enemy = GamePool().InstantiateEnemyController(kind->EnemyType, start);
    if (!enemy) return;

    enemy->Init(static_cast<float>(kind->EnenmySpeed), kind->EnemyDamage, end);
    if (const auto audio = AudioManager::Instance()) audio->PlayGameSound(kind->pz67_SoundType);
    if (const auto ui = UIManager::Instance(); ui && ui->ingamePanel)
        ui->ingamePanel->ShowSpawnAnnouncement(kind->Name);
    activeEnemies.push_back(enemy);
}

void pz_EnemyController::ClearAllEnemies() {
    StopSpawning();
    // The list is emptied before the walk, so it already stands clear while the enemies are being
    // handed back.
    for (const auto& enemy : std::exchange(activeEnemies, {})) {
        // An enemy that ran to its end is back in its pool yet still listed; the activity check
        // keeps it from being returned twice.
        if (enemy && enemy->object().IsActive()) GamePool().DestroyEnemy67(enemy->EnemyType, enemy);
    }
}

void pz_EnemyController::ClearAllEnemiesSetting() {
    StopSpawning();
    for (const auto& enemy : std::exchange(activeEnemies, {})) {
        // No activity check here: enemies resting in the pool are destroyed too.
        if (enemy) enemy->object().Destroy();
    }
}

}  // namespace Pavrel
