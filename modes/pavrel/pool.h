#pragma once

#include "hub/kit/hit_effects.h"
#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/pool/template_pool.h"

namespace Pavrel {

class Enemy67Controller;
class MeleeWeapon;
class Player;
class RebirthPanel;
class ShopSkinPanel;
class SkinOnMapController;
class ShopUpgradePanel;
class WordPanel;

/// The race's templates: everything that it spawns comes from here. Whatever has no template gives an empty `Ref`.
/// A copy knows its own pool, so going back to it needs no key.
class Pool : public Component, public IEffectPool {
public:
    // Filled by content/templates.cpp.
    Shared::TemplatePool<EnemyType, Enemy67Controller> Enemy67Controllers;
    Shared::TemplatePool<CharacterType, Player> Players;
    Shared::TemplatePool<SlapType, MeleeWeapon> MeleeWeapons;
    Shared::TemplatePool<EffectType, Component> effects;
    Shared::TemplatePool<CharacterType, SkinOnMapController> CharacterSpawns;
    Template<ShopSkinPanel> shopSkinPanel;
    Template<RebirthPanel> rebirthPanel;
    Template<ShopUpgradePanel> shopUpgradePanel;
    Template<WordPanel> wordPanel;

    Ref<Enemy67Controller> InstantiateEnemyController(EnemyType type, Vec3 position);
    void DestroyEnemy67(EnemyType type, Ref<Enemy67Controller> enemy);

    Ref<Player> InstantiatePlayerController(CharacterType type, Vec3 position);
    void DestroyPlayerController(CharacterType type, Ref<Player> player);

    Ref<Object> InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) override;
};

Pool& GamePool();

}  // namespace Pavrel
