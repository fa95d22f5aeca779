#pragma once

#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/pool/template_pool.h"

namespace Pavrel {

class BotController;
class Enemy67Controller;
class MeleeWeapon;
class Player;
class RebirthPanel;
class ShopSkinPanel;
class SkinOnMapController;
class ShopUpgradePanel;
class WordPanel;

/// A rival on the course, and where it came from and stands.
struct SpawnedBot {
    Ref<BotController> bot;
    Template<BotController> pool;  // the template whose copies it is among; empty for one made without
    Ref<Object> spawnPoint;
};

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
    std::vector<Template<BotController>> bots;
    Template<ShopSkinPanel> shopSkinPanel;
    Template<RebirthPanel> rebirthPanel;
    Template<ShopUpgradePanel> shopUpgradePanel;
    Template<WordPanel> wordPanel;

    Ref<Enemy67Controller> InstantiateEnemyController(EnemyType type, Vec3 position);
    void DestroyEnemy67(EnemyType type, Ref<Enemy67Controller> enemy);

    Ref<Player> InstantiatePlayerController(CharacterType type, Vec3 position);
    void DestroyPlayerController(CharacterType type, Ref<Player> player);

    /// A skin pad, turned side-on to the lane.
    Ref<SkinOnMapController> InstantiateCharacter(CharacterType type, Vec3 position);
    void DestroyCharacter(CharacterType type, Ref<SkinOnMapController> pad);

    /// In the holder's hand, at its origin.
    Ref<MeleeWeapon> InstantiateMeleeWeapon(SlapType type, Ref<Transform> holder);
    void DestroyMeleeWeapon(SlapType type, Ref<MeleeWeapon> weapon);

    Ref<Object> InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) override;
    /// A kind without a template destroys the effect, for nothing could take it back.
    void DestroyEffect(EffectType type, Ref<Object> effect);

    /// A rival of a random look, set up to race from there and named. Empty when there are no rivals to copy.
    SpawnedBot SpawnRandomBot(Vec3 position, Quat rotation, Ref<Object> spawnPoint);
    /// Stops it and gives it back to its pool, or destroys it when it has none.
    void DestroyBot(const SpawnedBot& record);
};

Pool& GamePool();

}  // namespace Pavrel
