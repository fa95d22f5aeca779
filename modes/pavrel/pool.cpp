/*
 * Lends out copies of the race's templates and takes them back when their users are done. A take
 * sets the copy at a position under a holder of the current level, or into a hand or under an
 * effect's parent; a return passes only the copy on, so most kinds given to the return methods go
 * unread. Effects check their kind before a return. Rivals are drawn at random from a list, and
 * their `SpawnedBot` record carries what `DestroyBot()` needs later.
 */
#include "modes/pavrel/pool.h"

#include "engine/nav/nav_agent.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/pavrel/rivals/bot_controller.h"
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

Ref<SkinOnMapController> Pool::InstantiateCharacter(CharacterType type, Vec3 position) {
    if (!CharacterSpawns.Has(type)) {
        Log::Error("Character type {} not found in Dictionary!", type);
        return {};
    }
    return CharacterSpawns.Take(type, position, Yaw(90), Level().SkinRewardHolder);
}

void Pool::DestroyCharacter(CharacterType, Ref<SkinOnMapController> pad) {
    Shared::ReturnToPool(pad);
}

Ref<MeleeWeapon> Pool::InstantiateMeleeWeapon(SlapType type, Ref<Transform> holder) {
    return MeleeWeapons.TakeInto(type, holder);
}

void Pool::DestroyMeleeWeapon(SlapType, Ref<MeleeWeapon> weapon) {
    Shared::ReturnToPool(weapon);
}

Ref<Object> Pool::InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) {
    const auto effect = effects.Take(type, position, {}, parent);
    if (!effect) return {};
    // Under a parent the effect sits at the parent's own origin, so `position` counts only for an
    // effect without one.
    if (parent) effect->transform().SetLocalPose({});
    // Set on every take, so that a scale left over from an earlier use does not stay.
    effect->transform().SetLocalScale(1);
    return effect->object();
}

void Pool::DestroyEffect(EffectType type, Ref<Object> effect) {
    if (!effect) return;
    if (!effects.Has(type)) {
        Log::Warning("No effect template for {}", type);
        return effect->Destroy();
    }
    Shared::ReturnToPool(effect);
}

SpawnedBot Pool::SpawnRandomBot(Vec3 position, Quat rotation, Ref<Object> spawnPoint) {
    if (bots.empty()) {
        Log::Error("[Pool] No rivals to copy");
        return {};
    }
    // The upper bound is exclusive, as an index needs: with 3 templates the draw is 0, 1 or 2.
    const auto& source = bots[Random().Range(0, static_cast<int>(bots.size()))];
    const auto bot = Shared::TakeFromPool(source, position, rotation, Level().BotHolder).Find<BotController>();
    if (!bot) return {};
    if (bot->navAgent) bot->navAgent->SetEnabled(true);
    bot->InitializeBot(position, rotation);
    if (bot->botName) bot->botName->SetText(Level().GetRandomBotName());
    return {bot, source, spawnPoint};
}

void Pool::DestroyBot(const SpawnedBot& record) {
    const auto bot = record.bot;
    if (!bot) return;
    // The agent goes off and the routines end before the copy is given back, so that neither moves
    // it while it waits in the pool. `SpawnRandomBot()` turns the agent on again.
    if (bot->navAgent) bot->navAgent->SetEnabled(false);
    bot->StopRoutines();
    if (record.pool) return Shared::ReturnToPool(bot);
    bot->object().Destroy();
}

}  // namespace Pavrel
