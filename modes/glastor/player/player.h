#pragma once

#include "engine/anim/animator.h"
#include "modes/glastor/data/enums.h"
#include "modes/shared/ride/seat.h"

namespace Engine {
class Body;
class CapsuleCollider;
class ParticleSystem;
}  // namespace Engine

namespace Glastor {

class BoosterManager;
class Glas_grablingHook;
class PlayerHookController;
class PlayerWeapon;
class glas_CoilController;
class Glas_PlayerSkin;
class PlayerCar;
class PlayerCarry;
class PlayerHold;
class PlayerAnimator;
class PlayerHealth;
class PlayerMove;

/// The player's body: dressed in the hub's worn skin, steered by `PlayerMove`, killed by traps and guards and brought
/// back at the saved checkpoint. There are no lives: a death costs three seconds.
class Player : public Component {
public:
    bool isGrounded = false;
    bool isMoving = false;
    bool isJumping = false;
    int jumpCount = 0;
    bool isCannotMove = false;  // hits, death, rides and the hook take control away
    bool isWind = false;        // a fan lifts it
    bool isDie = false;
    bool isHook = false;
    bool IsExternallyControlled = false;

    Ref<Body> rb;
    Ref<CapsuleCollider> collider;
    Ref<Transform> pointLookAt;  // what the camera follows and guards aim at
    Ref<PlayerAnimator> playerAnimator;
    Ref<PlayerMove> playerMove;
    Ref<Glastor::PlayerHealth> PlayerHealth;
    Ref<Glastor::PlayerCar> PlayerCar;
    Ref<Glastor::PlayerCarry> PlayerCarry;
    Ref<PlayerHold> playerHold;
    Ref<BoosterManager> boosterManager;
    Ref<Glastor::PlayerWeapon> PlayerWeapon;
    Ref<glas_CoilController> coilController;
    Ref<Glas_grablingHook> hookgun;  // while the hook is the equipped slap
    Ref<PlayerHookController> playerHook;
    Ref<ParticleSystem> effRespawn;
    Ref<Transform> skinContainer;
    Ref<Glas_PlayerSkin> currentSkinInstance;
    CharacterType currentSkinType{};

    /// The one seat of whatever ride it is on.
    Shared::Seat seat;

    /// Everything fresh: skin, movement, health, camera. After a chapter has loaded and on every revival.
    void SetInfo();

    void LoadCurrentSkin();
    void LoadCurrentWeapon();

    /// A slap: it plays the hit and takes control away for a moment; it takes no health.
    void TakeDamage(EffectType effectType);
    void ChangeSkin(CharacterType skinType);

    void Die();
    void Revive();

    /// Off any ride, rope or pull, upright and free to fall: before it is put somewhere else.
    void ReleaseFromRides();

    void OnHook() { isHook = true; }
    void OnEndHook() { isHook = false; }

private:
    void ApplyControlStatus(EffectType effect);
    void ApplyPhysicsPull();

    Tween reviveCall;
    Tween controlLock;
    bool animationFrozen = false;  // by a freeze or a root, until its lock ends
    Tween respawnEffectEnd;
};

/// A small pool of hit points: guards' shots take them, and at none the player dies.
class PlayerHealth : public Component {
public:
    Ref<Glastor::Player> Player;
    int health = 20;
    int healthCur = 20;

    void SetInfo();
    void TakeDamage(int damage);
};

/// A skin as the mode wears it: the figure and where its weapons hang.
class Glas_PlayerSkin : public Component {
public:
    CharacterType skinType{};
    Ref<Transform> CosmicSlapHolder, InfinitySlapHolder, NormalSlapHolder, HookHolder;
    Ref<Animator> skinAnimator;

    /// Where a weapon of that kind hangs; the skin itself when that holder is missing.
    Transform& GetWeaponHolder(SlapType weaponID);

    /// The skin that an object's name stands for ("Kitty_Skin_02", "KittyOnMap"); `Default` when it names none.
    static CharacterType ParseCharacterTypeFromName(std::string objName);
};

}  // namespace Glastor
