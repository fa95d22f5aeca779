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

void Enemy67Controller::Init(float newSpeed, int newDamage, Vec3 target) {
    speed = newSpeed;
    damage = newDamage;
    targetPos = target;
}

bool Enemy67Controller::TryHitTarget(Ref<Object> target) {
    if (std::ranges::count(_hitVictims, target) > 0) return false;
    _hitVictims.push_back(target);
    return true;
}

void Enemy67Controller::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    _hitVictims.clear();
}

void Enemy67Controller::OnTickableUpdated(float dt) {
    constexpr float ArrivalDistance = 0.1f;  // metres
    const Vec3 position = transform().position();
    transform().SetPosition(MoveTowards(position, {targetPos.x, position.y, targetPos.z}, speed * dt));
    std::erase_if(_hitCooldowns, [dt](Cooldown& cooldown) { return (cooldown.secondsLeft -= dt) <= 0; });
    if (FlatDistance(transform().position(), targetPos) < ArrivalDistance) GamePool().DestroyEnemy67(EnemyType, this);
}

void Enemy67Controller::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const Ref<Object> victim = other.object();
    if (std::ranges::count(_hitCooldowns, victim, &Cooldown::victim) > 0) return;
    const auto health = other.object().Find<PlayerHealth>();
    if (!health) return;
    health->TakeDamage(damage);
    _hitCooldowns.push_back({victim, DAMAGE_COOLDOWN});
    Log::Info("Enemy hit player! Next hit possible in {}s", DAMAGE_COOLDOWN);
}

void EnemyGrowl::OnUpdate() {
    const auto player = Pz_GameController::Instance() ? Level().player : nullptr;
    const float distance = player ? Distance(player->transform().position(), transform().position()) : Infinity;
    const float near = std::clamp(1 - distance / HearingDistance, 0.0f, 1.0f);
    growl->volume = near * near;
}

void pz_EnemyController::StartSpawning() {
    StopSpawning();
    loop = RunRoutine(IEDoSpawn());
}

Task pz_EnemyController::IEDoSpawn() {
    constexpr float ShortestLull = 10, LongestLull = 20;  // seconds of game time
    const auto map = Pz_GameController::Instance() ? Level().MapController : nullptr;
    if (!map) co_return;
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
    for (const auto& enemy : std::exchange(activeEnemies, {})) {
        if (enemy && enemy->object().IsActive()) GamePool().DestroyEnemy67(enemy->EnemyType, enemy);
    }
}

void pz_EnemyController::ClearAllEnemiesSetting() {
    StopSpawning();
    for (const auto& enemy : std::exchange(activeEnemies, {})) {
        if (enemy) enemy->object().Destroy();
    }
}

}  // namespace Pavrel
