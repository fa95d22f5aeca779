/*
 * Hands out pooled players, zibbit figures and damage effects by type, and gives players and
 * figures back through the shared pool. A type without a template is logged and yields an empty
 * reference, so callers test the result before using it. Players and figures stay out until their
 * destroy call, while an effect has its return scheduled as soon as it is taken. The effect
 * sequence plays two single effects and needs the game manager's timer for the second.
 */
#include "modes/quarrow/pool.h"

#include "art/effects/effects.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/progress/zibbit_model.h"
#include "modes/quarrow/world/traps.h"

namespace Quarrow {

bool ObjectPool::TryGetPlayerPrefab(CharacterType type) {
    if (Players.Has(type)) return true;
    Log::Info("object pool missing player prefab: {}", type);
    return false;
}

Ref<PlayerController> ObjectPool::InstantiatePlayerController(CharacterType type, Vec3 position, Quat rotation) {
    if (!TryGetPlayerPrefab(type)) return {};
    const auto player = Players.Take(type, position, rotation);
    if (player) player->CharacterType = type;
    return player;
}

void ObjectPool::DestroyPlayerController(CharacterType /*type*/, Ref<PlayerController> player) {
    if (!player) return Log::Info("object pool missing destroyed player");
    Shared::ReturnToPool(player);
}

void ObjectPool::InstantiatePlayerSpawnEffect(Vec3 position) {
    Art::PlayEffect("spawn", position);
}

Ref<ZibbitModel> ObjectPool::InstantiateZibbitModel(ZibbitType type, Vec3 position) {
    if (!_ZibbitModels.Has(type)) {
        Log::Info("object pool missing zibbit model: {}", static_cast<int>(type));
        return {};
    }
    return _ZibbitModels.Take(type, position);
}

void ObjectPool::DestroyZibbitModel(ZibbitType /*type*/, Ref<ZibbitModel> model) {
    Shared::ReturnToPool(model);
}

Ref<Effect> ObjectPool::InstantiateEffect(DamageEffectType type, Vec3 position, Ref<Transform> parent) {
    if (!effects.Has(type)) {
        Log::Info("object pool missing effect prefab");
        return {};
    }
    const Vec3 at = parent ? parent->position() + Axis::Up : position;
    const auto effect = effects.Take(type, at, Euler(270, 0, 0));
    if (!effect) return {};
    effect->ScheduleReturn([](Effect& done) { Shared::ReturnToPool(Ref<Effect>(done)); });
    return effect;
}

void ObjectPool::SpawnEffectSequence(DamageEffectType hit, DamageEffectType explosion, Vec3 position, float delay,
                                     Ref<Transform> parent) {
    // The hit does not depend on the game manager: without one it still shows, and only the burst
    // is dropped.
    InstantiateEffect(hit, position, parent);
    const auto game = GameManager::Instance();
    if (!game) return;
    // The callback keeps a bare `this`, so the pool must live at least as long as the timer.
    game->After(delay,
                [this, explosion, position, parent] {
                    // The parent is judged when the timer fires, not when the hit lands, so an
                    // inactive one no longer draws the burst to itself.
                    if (parent && parent->object().IsActive()) {
                        InstantiateEffect(explosion, parent->position() + Axis::Up, parent);
                    } else {
                        // This is the caller's point without the lift: with parent and `position`
                        // both at height 2, the hit shows at 3 and this burst at 2.
                        InstantiateEffect(explosion, position, {});
                    }
                })
        .Unscaled();
}

}  // namespace Quarrow
