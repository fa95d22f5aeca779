/*
 * Lends out the mode's zibbits, models, characters and effects from template pools and resets the
 * zibbits and models that come back. Returned objects are used again, so state left by the last
 * user has to be cleared on the way. Callers reach the pool through Instance, which keeps the one
 * it found.
 */
#include "modes/ormund/interface/pool/object_pool.h"

#include "engine/scene/scene.h"
#include "modes/ormund/interface/display/zibbit_model.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"

using namespace Engine;
using namespace Ormund;

Ref<ZibbitMonster> ObjectPool::InstantiateZibbitMonster(ZibbitType type, Vec3 position) {
    return zibbitMonsters.Take(type, position);
}

Ref<ZibbitMonster> ObjectPool::InstantiateZibbitCubelandMonster(ZibbitType type, Vec3 position) {
    return zibbitCubelandMonsters.Take(type, position);
}

Ref<ZibbitMonster> ObjectPool::InstantiateZibbit(GameMode world, ZibbitType type, Vec3 position) {
    // Only Cubeland has a pool of its own; every other GameMode value uses the normal one.
    return world == GameMode::Cubeland ? InstantiateZibbitCubelandMonster(type, position)
                                       : InstantiateZibbitMonster(type, position);
}

void ObjectPool::DestroyZibbit(Ref<ZibbitMonster> zibbit) {
    if (!zibbit) return;
    zibbit->StopAgent();
    // The next taker can get this same object, so an old slot or free mark would follow it into
    // its new use.
    zibbit->slot = nullptr;
    zibbit->isFree = zibbit->isRate = false;
    zibbit->isMoveToSlot = false;
    zibbit->transform().SetLocalScale(1);
    Shared::ReturnToPool(Ref<Component>(zibbit));
}

Ref<ZibbitModel> ObjectPool::InstantiateZibbitModel(ZibbitType type, Vec3 position) {
    // A type with no model gives an empty Ref, so callers must check.
    if (!zibbitModels.Has(type)) return {};
    return zibbitModels.Take(type, position);
}

void ObjectPool::DestroyZibbitModel(ZibbitType /*type*/, Ref<ZibbitModel> model) {
    if (!model) return;
    model->transform().SetLocalScale(1);
    Shared::ReturnToPool(Ref<Component>(model));
}

Template<pThirdPersonController> ObjectPool::CharacterTemplate(CharacterType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _Characters.size() ? _Characters[index] : Template<pThirdPersonController>{};
}

Ref<pThirdPersonController> ObjectPool::InstantiateCharacter(CharacterType type, Vec3 position) {
    if (!characters.Has(type)) return {};
    return characters.Take(type, position);
}

void ObjectPool::PlayEffect(Ormund::EffectType type, Vec3 position, float scale, Ref<Transform> parent) {
    if (!effects.Has(type)) return;
    // The scale is set on each use, so a reused effect does not keep its last size.
    if (const auto effect = effects.Take(type, position, {}, parent)) effect->transform().SetLocalScale(scale);
}

ObjectPool& ObjectPool::Instance() {
    static Ref<ObjectPool> found;
    // The search runs only while the kept Ref is empty; a pool has to be in the scene by then.
    if (!found) found = Scenes::Find<ObjectPool>();
    return *found;
}
