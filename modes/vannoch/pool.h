#pragma once

#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/pool/template_pool.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

class Coil;
class Player;
class SkinRewardOnMap;
class TsunamiController;
class Vh_MeleeWeapon;
class Vh_CollectionZibBitPanel;
class Vh_RebirthPanel;
class Vh_ShopUpgradePanel;
class Vh_ShopSkinPanel;
class ZibBitController;

/// The mode's templates: everything that it spawns comes from here. Whatever has no template gives an empty `Ref`.
/// A copy knows its own pool, so `Shared::ReturnToPool` takes any of them back.
class Vh_pool : public Component, public Pavrel::IEffectPool {
public:
    // Filled by content/templates.cpp.
    Shared::TemplatePool<EnemyType, TsunamiController> TsunamiControllers;
    Shared::TemplatePool<CharacterType, Player> Players;
    Shared::TemplatePool<SlapType, Vh_MeleeWeapon> MeleeWeapons;
    Shared::TemplatePool<CoilType, Coil> coils;
    Shared::TemplatePool<EffectType, Component> effects;
    Shared::TemplatePool<ZibbitType, ZibBitController> ZibbitMonsters;
    Template<Vh_RebirthPanel> rebirthPanel;
    Template<Vh_ShopUpgradePanel> shopUpgradePanel;
    Template<Vh_CollectionZibBitPanel> collectionPanel;
    Shared::TemplatePool<CharacterType, SkinRewardOnMap> CharacterSpawns;
    Template<Vh_ShopSkinPanel> shopSkinPanel;

    /// The zibbit is wild, with its whole life ahead of it, and tiny until it is grown or scaled.
    Ref<ZibBitController> InstantiateZibbitMonster(ZibbitType type, Vec3 position, Quat rotation = {},
                                                   bool randomRotationY = false);
    void DestroyZibbitMonster(Ref<ZibBitController> zibbit);

    Ref<Player> InstantiatePlayerController(CharacterType type, Vec3 position);
    void DestroyPlayerController(Ref<Player> player);

    Ref<TsunamiController> InstantiateEnemyController(EnemyType type, Vec3 position);
    void DestroyEnemyTsunami(Ref<TsunamiController> wave);

    /// Both sit right on their holder.
    Ref<Vh_MeleeWeapon> InstantiateMeleeWeapon(SlapType type, Ref<Transform> holder);
    Ref<Coil> InstantiateCoil(CoilType type, Ref<Transform> holder);
    void DestroyMeleeWeapon(Ref<Vh_MeleeWeapon> weapon);
    void DestroyCoil(Ref<Coil> coil);

    /// The pad that offers that outfit.
    Ref<SkinRewardOnMap> InstantiateCharacter(CharacterType type, Vec3 position, Quat rotation);

    Ref<Object> InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) override;
};

Vh_pool& Pool();

}  // namespace Vannoch
