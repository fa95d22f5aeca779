/*
 * Hands out the mode's objects by type or look and takes them back through the Destroy methods.
 * Callers reach the pool through Pool() and must be ready for an empty reference where a template
 * is missing. Returned objects are used again, so whatever still runs on one has to be ended
 * first, as is done for a zibbit's tweens.
 */
#include "modes/lunvik/world/pool.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/zibbit_model.h"
#include "modes/lunvik/world/effects/effect.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/lunvik/world/zone/zone_steal.h"

namespace Lunvik {

// The manager must exist and its object must hold a pool: the result is a reference and cannot
// report that either is absent.
ObjectPool& Pool() {
    return *GameManager02::Instance()->object().Find<ObjectPool>();
}

Ref<Effect> ObjectPool::InstantiateEffect(EffectType type, Vec3 position) {
    return effects.Take(type, position);
}

void ObjectPool::DestroyEffect(EffectType /*type*/, Ref<Effect> effect) {
    Shared::ReturnToPool(effect);
}

Ref<pThirdPersonController> ObjectPool::InstantiatePlayer(CharacterType type, Vec3 position, Quat rotation,
                                                          Ref<Transform> parent) {
    // Checked first so that a missing template is logged with its type and the caller gets an
    // empty reference.
    if (!players.Has(type)) {
        Log::Error("[InstantiatePlayer] No player template for character type {}", type);
        return {};
    }
    return players.Take(type, position, rotation, parent);
}

void ObjectPool::DestroyPlayer(Ref<pThirdPersonController> player) {
    if (!player) return Log::Error("[DestroyPlayer] destroyedGo is NULL");
    Shared::ReturnToPool(player);
}

Ref<ZibbitChar> ObjectPool::InstantiateZibbitChar(LVZibbitType type, Vec3 position, Ref<Transform> parent) {
    if (!zibbits.Has(type)) {
        Log::Error("Không tìm thấy ZibbitChar với type: {}", type);
        return {};
    }
    return zibbits.Take(type, position, {}, parent);
}

void ObjectPool::DestroyZibbitChar(Ref<ZibbitChar> zibbit) {
    // Ended before the return, or a tween could go on moving the zibbit after it has been taken
    // out again.
    if (zibbit) KillTweens(zibbit->transform());
    Shared::ReturnToPool(zibbit);
}

Ref<StealDetectingRange> ObjectPool::InstantiateStealDetect(Vec3 position) {
    if (!stealDetect) return {};
    return Shared::TakeFromPool(stealDetect, position).Find<StealDetectingRange>();
}

Ref<LvBotController> ObjectPool::InstantiateLvBot(Vec3 position) {
    // Looks are numbered from 0, so a count of 0 leaves nothing to draw from.
    if (botLookCount <= 0) return {};
    return bots.Take(Random().Range(0, botLookCount), position);
}

void ObjectPool::DestroyLvBot(Ref<LvBotController> bot) {
    Shared::ReturnToPool(bot);
}

Ref<LvModelZibbit> ObjectPool::InstantiateLvModelZibbit(LVZibbitType type, Ref<Transform> holder) {
    const auto model = models.TakeInto(type, holder);
    // Turned once it is in the holder, because the half turn is relative to that parent.
    if (model) model->transform().SetLocalRotation(Yaw(180));
    return model;
}

void ObjectPool::DestroyLvModelZibbit(Ref<LvModelZibbit> model) {
    Shared::ReturnToPool(model);
}

void ObjectPool::DestroyStealDetect(Ref<StealDetectingRange> ring) {
    Shared::ReturnToPool(ring);
}

Ref<ZibbitModel> ObjectPool::InstantiateZibbitModel(ZibbitType type, Vec3 position) {
    return _ZibbitModels.Take(type, position);
}

void ObjectPool::DestroyZibbitModel(ZibbitType /*type*/, Ref<ZibbitModel> model) {
    Shared::ReturnToPool(model);
}

}  // namespace Lunvik
