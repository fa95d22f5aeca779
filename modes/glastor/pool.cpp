/*
 * Hands out copies of the mode's templates and takes them back. The Instantiate methods first test
 * that a template exists, then take a copy from its pool and return the component the caller works
 * with, so callers must be ready for an empty result. The Destroy methods are the other half: a
 * copy goes back to its pool rather than being destroyed. Effects differ, as nothing here returns
 * them; they go back by themselves.
 */
#include "modes/glastor/pool.h"

#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/rivals/boss.h"
#include "modes/glastor/weapons/hook.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/glastor/world/props.h"

namespace Glastor {

Ref<Glas_PlayerSkin> Pooling::InstantiateSkin(CharacterType type) {
    if (!playerSkins.Has(type)) return {};
    return playerSkins.Take(type, {});
}

void Pooling::DestroySkin(CharacterType, Ref<Object> skin) {
    // The object alone is enough to return a skin, so the type is not looked at.
    Shared::ReturnToPool(skin);
}

Ref<Glastor::AIPlayer> Pooling::InstantiateAIPlayer() {
    // `aiPlayer` is the enemy's template and `AIPlayer` the ally's. The names differ only in the
    // case of their letters, and each must stay paired with the component that Find asks for.
    if (!aiPlayer) return {};
    return Shared::TakeFromPool(aiPlayer, {}).Find<Glastor::AIPlayer>();
}

Ref<Glastor::AllyPlayer> Pooling::InstantiateAllyPlayer() {
    if (!AIPlayer) return {};
    return Shared::TakeFromPool(AIPlayer, {}).Find<Glastor::AllyPlayer>();
}

void Pooling::InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) {
    // A kind without a template is passed over quietly, so callers need not test for it.
    if (!effects.Has(type)) return;
    if (parent && static_cast<Object&>(*parent).IsActive()) {
        // The effects are drawn upright, so on a figure they take its own turn and stand over it.
        if (const auto effect = effects.Take(type, parent->position(), parent->rotation(), parent))
            effect->EffectType = type;
    } else if (const auto effect = effects.Take(type, position)) {
        effect->EffectType = type;
    }
}

void Pooling::SpawnEffectSequence(EffectType hit, EffectType burst, Vec3 position, float delay, Ref<Transform> parent) {
    InstantiateEffect(hit, position, parent);
    // The call belongs to the controller, which outlives whatever was hit.
    Level().After(delay, [this, burst, position, parent] {
        if (parent && static_cast<Object&>(*parent).IsActive()) {
            InstantiateEffect(burst, parent->position() + Axis::Up, parent);
        } else {
            InstantiateEffect(burst, position);
        }
    });
}

Ref<MeleeWeapon> Pooling::InstantiateMeleeWeapon(SlapType type, Ref<Transform> holder) {
    // The hook is turned away even before its template is looked up; it is taken through
    // InstantiateHookGun.
    if (type == SlapType::Hook || !MeleeWeapons.Has(type) || !holder) return {};
    return MeleeWeapons.TakeInto(type, holder);
}

Ref<Object> Pooling::InstantiateHookGun(Ref<Transform> holder) {
    if (!hookGun || !holder) return {};
    return Shared::TakeFromPool(hookGun, holder->position(), holder->rotation(), holder);
}

Ref<Glastor::ballShot> Pooling::InstantiateBallShot(Vec3 position) {
    if (!ballShot) return {};
    // Inside the class `ballShot` means the template field, which hides the type of that name, so
    // the type needs its namespace.
    return Shared::TakeFromPool(ballShot, position).Find<Glastor::ballShot>();
}

Ref<Glastor::ballShot> Pooling::InstantiateRoket(Vec3 position) {
    if (!roket) return {};
    return Shared::TakeFromPool(roket, position).Find<Glastor::roket>();
}

Ref<Glastor::ball> Pooling::InstantiateBall(Vec3 position) {
    if (!ball) return {};
    return Shared::TakeFromPool(ball, position).Find<Glastor::ball>();
}

}  // namespace Glastor
