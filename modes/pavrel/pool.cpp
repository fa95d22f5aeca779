#include "modes/pavrel/pool.h"

#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/world/enemies.h"

namespace Pavrel {

Pool& GamePool() {
    return *Game().Pool;
}

Ref<Enemy67Controller> Pool::InstantiateEnemyController(EnemyType type, Vec3 position) {
    return Enemy67Controllers.Take(type, position, {}, Level().EnemyHolder);
}

void Pool::DestroyEnemy67(EnemyType, Ref<Enemy67Controller> enemy) {
    Shared::ReturnToPool(enemy);
}

Ref<Player> Pool::InstantiatePlayerController(CharacterType type, Vec3 position) {
    return Players.Take(type, position, {}, Level().PlayerHolder);
}

void Pool::DestroyPlayerController(CharacterType, Ref<Player> player) {
    Shared::ReturnToPool(player);
}

Ref<Object> Pool::InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) {
    const auto effect = effects.Take(type, position, {}, parent);
    if (!effect) return {};
    if (parent) effect->transform().SetLocalPose({});
    effect->transform().SetLocalScale(1);
    return effect->object();
}

}  // namespace Pavrel
