#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "hub/profile/equip_profile.h"
#include "modes/quarrow/data/config.h"
#include "modes/quarrow/data/enums.h"

namespace Engine {
class CharacterController;
class MeshRenderer;
}  // namespace Engine

namespace Quarrow {

class AgentController;
class ObjectPool;

/// Hands the motion that the animator gives its rig on to the character's root: a rig nested under the player then
/// moves the whole player, through its character controller, as in the hook's flight.
class CharacterRootMotionRedirect : public Component {
public:
    Ref<Animator> animator;
    Ref<Transform> rootMotionTarget;
    Ref<CharacterController> targetController;
    bool applyRootMotion = false;  // the animator's switch

    void SetTarget(Ref<Animator> targetAnimator, Ref<Transform> targetRoot);
    /// What the animator's motion moves now: the target while root motion is on, else the rig itself.
    Ref<Transform> MotionRoot() const;
};

/// The front of a character's animator: one state at a time, an action over it, and the victory dance that locks out
/// the rest until the character is set up again.
class CharacterHumanoidAnimation : public Component {
public:
    Ref<Animator> animator;
    Ref<CharacterRootMotionRedirect> motionRedirect;

    CharacterState currentState() const { return _currentState; }
    bool isVictoryLocked() const { return victoryLocked; }

    void Initialize();
    /// False when nothing changed: no animator, the same state, or a dance in the way.
    bool TrySetState(CharacterState state);
    void SetIdle() { TrySetState(CharacterState::Idle); }
    void SetRun() { TrySetState(CharacterState::Run); }
    void SetJump() { TrySetState(CharacterState::Jump); }
    void SetAction(CharacterAction action);
    /// Ends nothing when false: the swing plays to its end on its own layer.
    void SetAttack(bool isAttacking);
    void SetHit(bool isHit);
    void SetDead();
    /// Back to the first states, as after a fresh start.
    void ForcePlayIdle();
    void SetStrafe(bool isStrafe);
    void SetJumpSubstate(JumpSubstate substate);
    void SetVictoryDance();
    void ApplyRootMotion(bool active);
    bool appliesRootMotion() const { return motionRedirect && motionRedirect->applyRootMotion; }

private:
    void Show(CharacterState state);

    CharacterState _currentState = CharacterState::None;
    bool victoryLocked = false;
};

/// The simpler front for a rig without the humanoid's states: a pet, say.
class CharacterGenericAnimation : public Component {
public:
    Ref<Animator> animator;

    void Initialize() { SetIdle(); }
    void SetIdle();
    void SetRun();
    void JumpTrigger();
    void SetJump();
    void Die();
    void GetHit();
    void SetAttack(bool isAttacking);
};

/// Where a character's own attack would go; the player's slap is its controller's.
class CharacterAttack : public Component {
public:
    void Initialize() {}
    void OnAttack() {}
};

/// Hit points, and a short flash of colour on every hit. It dies once, until it is set up again.
class CharacterHealth : public Component {
public:
    float maxHealth = 100;
    float damageFlashDuration = 0.08f;  // seconds
    Color damageFlashColor{1, 0, 0, 1};
    float CurrentHealth = 100;
    bool isDead = false;
    Signal<> OnDied;
    Signal<float, float> OnChanged;  // current, maximum

    float MaxHealth() const { return maxHealth; }
    float GetCurrentHealth() const { return CurrentHealth; }

    void Initialize();
    void ResetFlash();
    /// A negative value kills; more than the maximum fills it.
    void SyncHealth(float value);
    /// Nothing for damage of 0 or less.
    void OnBeingAttacked(float damage, std::optional<Color> overrideFlashColor = {});
    void TriggerDamageFlash(std::optional<Color> color = {});

private:
    struct FlashRenderer {
        Ref<MeshRenderer> Renderer;
        Color OriginalColor;
    };

    void OnWake() override { CacheRenderers(); }
    void CacheRenderers();
    void Changed() { OnChanged(CurrentHealth, maxHealth); }

    std::vector<FlashRenderer> flashRenderers;
    CancelToken flash;
};

/// What the equipped coils make of a character.
class CharacterStatsBonus : public Component {
public:
    float SpeedMultiplier = 1;
    float JumpHeightMultiplier = 1;
    int AirJumpBonus = 0;
    bool EnableDoubleJump = false;

    void ApplyCoilEffects(const CommonEquipProfile& equipProfile, const CoilConfig& coilConfig);
};

/// A held weapon. A melee one hits each runner at most once while its window is open.
class WeaponItem : public Component {
public:
    WeaponType weaponType = WeaponType::Melee;
    Ref<Collider> meleeCollider;
    float baseDamage = 10;
    Ref<Transform> ShootPoint;  // the hook's: where its rope starts
    SlapType damageType = SlapType::None;

    void Initialize(SlapType type);
    void SetDamageActive(bool isActive);

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<AgentController>> hitTargets;
};

/// The weapons in a character's hand, one shown at a time.
class CharacterVisual : public Component {
public:
    struct WeaponContainer {
        SlapType damageType = SlapType::None;
        Ref<WeaponItem> items;
    };
    std::vector<WeaponContainer> weapons;

    void Initialize();
    void SetActiveWeapon(SlapType type);
    Ref<WeaponItem> GetWeapon(SlapType type) const;
};

/// What a slap looks like on the runner it hits: a first effect at once, and its burst a little later.
class CharacterEffectsController : public Component {
public:
    float iceEffectDelay = 0.2f;   // seconds
    float pullEffectDelay = 1.5f;  // seconds

    void Initialize() {}
    void HandleEffectCombo(SlapType damageType, Ref<AgentController> target);
    /// The same, standing where a character was: for one that a hit has just taken away.
    void HandleEffectComboAt(SlapType damageType, Vec3 where);
    float GetEffectDelay(SlapType damageType) const;
};

/// The events of a character's clips, for whoever listens: the swing's hit window and its end, and a hit.
class AnimatorEventListener : public Component, public ClipListener {
public:
    Signal<> DealDamage;
    Signal<> EndAttack;
    Signal<> GetHit;

    void OnDealDamage() { DealDamage(); }
    void OnEndAttack() { EndAttack(); }
    void OnGetHit() { GetHit(); }

    void OnClipEvent(std::string_view name) override;
};

}  // namespace Quarrow
