#include "modes/vannoch/pool.h"

#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/offers/map_offers.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/melee_weapon.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/world/waves/tsunami_controller.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

Vh_pool& Pool() {
    return *Game().Pool;
}

Ref<ZibBitController> Vh_pool::InstantiateZibbitMonster(ZibbitType type, Vec3 position, Quat rotation,
                                                        bool randomRotationY) {
    if (randomRotationY) rotation = Yaw(Random().Range(0.0f, 360.0f));
    return ZibbitMonsters.Take(type, position, rotation, Level().ZibBitHolder);
}

void Vh_pool::DestroyZibbitMonster(Ref<ZibBitController> zibbit) {
    Shared::ReturnToPool(zibbit);
}

Ref<Player> Vh_pool::InstantiatePlayerController(CharacterType type, Vec3 position) {
    return Players.Take(type, position, {}, Level().PlayerHolder);
}

void Vh_pool::DestroyPlayerController(Ref<Player> player) {
    Shared::ReturnToPool(player);
}

Ref<TsunamiController> Vh_pool::InstantiateEnemyController(EnemyType type, Vec3 position) {
    return TsunamiControllers.Take(type, position, {}, Level().EnemyHolder);
}

void Vh_pool::DestroyEnemyTsunami(Ref<TsunamiController> wave) {
    Shared::ReturnToPool(wave);
}

Ref<Vh_MeleeWeapon> Vh_pool::InstantiateMeleeWeapon(SlapType type, Ref<Transform> holder) {
    return MeleeWeapons.TakeInto(type, holder);
}

Ref<Coil> Vh_pool::InstantiateCoil(CoilType type, Ref<Transform> holder) {
    return coils.TakeInto(type, holder);
}

void Vh_pool::DestroyMeleeWeapon(Ref<Vh_MeleeWeapon> weapon) {
    Shared::ReturnToPool(weapon);
}

void Vh_pool::DestroyCoil(Ref<Coil> coil) {
    Shared::ReturnToPool(coil);
}

Ref<SkinRewardOnMap> Vh_pool::InstantiateCharacter(CharacterType type, Vec3 position, Quat rotation) {
    return CharacterSpawns.Take(type, position, rotation, Level().SkinRewardHolder);
}

Ref<Object> Vh_pool::InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) {
    const auto effect = effects.Take(type, position, {}, parent);
    if (!effect) return {};
    if (parent) effect->transform().SetLocalPose({});
    effect->transform().SetLocalScale(1);
    return effect->object();
}

}  // namespace Vannoch
