#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "modes/dravik/dravik.h"
#include "modes/shared/combat/target.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/hook/grappling_hook.h"

namespace Engine {
class WorldText;
}

namespace Dravik {

class DkBotAction;
class DkBotAnim;
class DkBotController;

/// One of a bot's behaviours. A new one is made for every change.
class IBotState {
public:
    virtual ~IBotState() = default;
    virtual void Enter(DkBotController& boss) = 0;
    virtual void Update(DkBotController& boss) = 0;
    virtual void Exit(DkBotController& /*boss*/) {}
    virtual std::string_view Name() const = 0;
};

/// Stands for a while, then chooses again.
class BotIdleState final : public IBotState {
public:
    explicit BotIdleState(float duration) : idleDuration(duration) {}
    void Enter(DkBotController& boss) override;
    void Update(DkBotController& boss) override;
    std::string_view Name() const override { return "BotIdleState"; }

    float idleDuration;
    float timer = 0;
};

/// Walks to a random point on the mesh nearby.
class BotRunState final : public IBotState {
public:
    void Enter(DkBotController& boss) override;
    void Update(DkBotController& boss) override;
    std::string_view Name() const override { return "BotRunState"; }

    Vec3 targetPoint{};
    bool hasPoint = false;
    float stuckTimer = 0;

private:
};

/// Chases the player and swings once when it is close.
class BotAttackState final : public IBotState {
public:
    void Enter(DkBotController& boss) override;
    void Update(DkBotController& boss) override;
    void Exit(DkBotController& boss) override;
    std::string_view Name() const override { return "BotAttackState"; }

    float attackTimer = 0;
    bool hasAttacked = false;
};

/// What a bot does next.
struct BotBehaviorSelector {
    static std::unique_ptr<IBotState> ChooseBehavior(DkBotController& bot);
    static bool CanAttack(const DkBotController& bot);
    static bool CanRun(const DkBotController& bot);
};

/// A rival that roams the mesh, sometimes chases the player and swings at it, and jumps the links.
class DkBotController : public Component {
public:
    std::unique_ptr<IBotState> currentState;
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    Ref<DkBotAction> botAction;
    Ref<DkBotAnim> botAnimation;
    float randomMoveRadius = 15;  // metres
    float minIdleTime = 1, maxIdleTime = 2.5f;
    float detectRange = 10, chaseRange = 15, attackRange = 2.2f;
    float attackCooldown = 1.2f, attackDuration = 0.8f;  // seconds
    bool useCustomJump = true;
    float jumpHeight = 2, jumpDuration = 0.5f;
    std::string currentStateName;
    bool isAttacking = false;
    bool isTraversingLink = false;
    bool isChangingState = false;
    float lastAttackTime = -999;
    float RandomPointOffset = 0.5f;
    Ref<Object> effStun;
    bool IsInterrupted = false;

    /// The live player, whoever it is now: an outfit change makes a new one.
    Ref<Transform> target() const;

    void ChangeState(std::unique_ptr<IBotState> newState);
    void InterruptForHit();
    void ResumeAfterHit();

    void SetMoveAnim(bool moving);
    void SetAttackAnim();
    void UpdateMoveAnimation();
    bool CanAttackNow() const;
    void MarkAttackTime();
    float DistanceToTarget() const;
    bool HasTargetInDetectRange() const;
    float RandomIdleTime() const;

    bool TryGetRandomNavMeshPoint(Vec3& result);
    bool TryGetTargetNavMeshPoint(Vec3& result, float sampleDistance);
    void MoveTo(Vec3 destination);
    void StopMove();
    bool ReachedDestination(float tolerance);
    void FaceTarget(Vec3 lookPos, float rotateSpeed);
    void HandleOffMeshLink();

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    Task CoTraverseOffMeshLink();

    TaskHandle linkJump;
};

/// What a hit does to a bot: effects, a stun for the bigger slaps, and a throw.
class DkBotAction : public Component, public Shared::ITarget {
public:
    Ref<DkBotController> dkBotController;
    std::vector<Ref<Object>> fxHits, fxHit2;  // by weapon type
    std::vector<Ref<Shared::Weapon>> weapons;
    bool isBeingKnockedBack = false;
    float knockbackDistance = 13;                     // metres
    float knockbackDuration = 0.4f;                   // seconds
    float timeIniSlap = 1.5f, timeCosmicSlap = 2.5f;  // seconds of stun
    bool isDisabled = false;
    bool isHit = false;
    bool hitAttack = false;
    Ref<WorldText> txtName;

    bool IsHitAttack() const override { return hitAttack; }
    void SetHitAttack(bool isHit) override { hitAttack = isHit; }
    void TakeDamage(Ref<Transform> attacker, bool isFromPlayer) override;

    void ActivateFxHit(int index);
    void DisableAllFxHit();
    void SetRandomWeapon();
    void AssignRandomName();

private:
    void OnStart() override;
    void OnDisable() override;
    Task ApplyEffectAndKnockback(Vec3 attacker, float effectDuration, bool hasEffect, bool doKnockback);
    Task Knockback2(Vec3 direction);
    void Recover();

    TaskHandle hitSequence;
};

/// The bot's model: it switches the weapon's hit box by the swing's events.
class DkBotAnim : public Shared::WeaponRack {
public:
    Ref<Shared::HookGun> hookGun;  // carried, never shown

    /// A tool for a model maker, as the player's model has it.
    void AddPlayerTakeDamageToFirstChildByName(std::string_view targetName);
};

}  // namespace Dravik
