#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/effects/pooled_effect.h"
#include "modes/shared/pool/template_pool.h"

namespace Glastor {

class Glas_PlayerSkin;
class ball;
class AIPlayer;
class AllyPlayer;
class Glas_ShopSkinPanel;
class Glas_CashPanel;
class ballShot;
class Glas_grablingHook;
class MeleeWeapon;

/// A hit effect of the mode's pool. It goes back to its pool ten seconds of real time after it was taken, and a bot
/// sent back to its pool and taken again brings no old effect back with it.
class Effect : public Shared::PooledEffect {
public:
    EffectType EffectType{};  // under which it was spawned
};

/// The templates that the mode spawns while it runs, and their pools. The recipes fill it as the scene is built.
class Pooling {
public:
    Shared::TemplatePool<CharacterType, Glas_PlayerSkin> playerSkins;
    Template<Glastor::ball> ball;            // thrown from the hand
    Template<Glastor::AIPlayer> aiPlayer;    // the enemy bot
    Template<Glastor::AllyPlayer> AIPlayer;  // the ally, whatever the field's name says
    Shared::TemplatePool<EffectType, Effect> effects;
    Shared::TemplatePool<SlapType, MeleeWeapon> MeleeWeapons;  // the hook is no melee weapon and has none
    Template<Glas_grablingHook> hookGun;
    Template<Glastor::ballShot> ballShot;  // duels' shots
    Template<Glastor::ballShot> roket;     // the robot's
    Template<Glas_ShopSkinPanel> shopSkinPanel;
    Template<Glas_CashPanel> cashPanel;  // the weapon shop

    /// A skin of that type, or nothing when it has no template.
    Ref<Glas_PlayerSkin> InstantiateSkin(CharacterType type);
    void DestroySkin(CharacterType type, Ref<Object> skin);

    Ref<Glastor::AIPlayer> InstantiateAIPlayer();
    void DestroyAIPlayer(Ref<Object> copy) { Shared::ReturnToPool(copy); }
    Ref<Glastor::AllyPlayer> InstantiateAllyPlayer();
    void DestroyAllyPlayer(Ref<Object> copy) { Shared::ReturnToPool(copy); }

    /// Nothing for a kind without a template. Under a parent it sits at the parent, upright on it.
    void InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent = {});

    /// A hit now and its burst after `delay` seconds, at the parent's place then, or at `position` once it is gone.
    void SpawnEffectSequence(EffectType hit, EffectType burst, Vec3 position, float delay, Ref<Transform> parent);

    /// On the holder, or nothing for a slap without a model.
    Ref<MeleeWeapon> InstantiateMeleeWeapon(SlapType type, Ref<Transform> holder);
    void DestroyMeleeWeapon(SlapType, Ref<Object> copy) { Shared::ReturnToPool(copy); }

    /// The gun comes from a pool of its own, at a tenth of its size in the hand.
    Ref<Object> InstantiateHookGun(Ref<Transform> holder);
    void DestroyHookGun(Ref<Object> copy) { Shared::ReturnToPool(copy); }

    Ref<Glastor::ballShot> InstantiateBallShot(Vec3 position);
    void DestroyBallShot(Ref<Object> copy) { Shared::ReturnToPool(copy); }
    Ref<Glastor::ballShot> InstantiateRoket(Vec3 position);
    void DestroyRoket(Ref<Object> copy) { Shared::ReturnToPool(copy); }

    Ref<Glastor::ball> InstantiateBall(Vec3 position);
    void DestroyBall(Ref<Object> copy) { Shared::ReturnToPool(copy); }
};

}  // namespace Glastor
