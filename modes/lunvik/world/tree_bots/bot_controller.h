#pragma once

#include "core/behaviour_tree/behaviour_tree.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/combat/target.h"

// The older kind of rival: a figure run by a behaviour tree that buys and steals zibbits between houses of the road
// mode's kind, locks its own, patrols, chases and strikes. The mode's own rivals are elsewhere; these stand only
// where a map puts one, with its tree.
namespace Lunvik {

class BotController;
class PlayerTakeDamage;
class Slot;

/// Its feet, its hands and what it carries.
class BotAction : public Component {
public:
    Ref<Animator> _Animator;
    bool _IsMove = false, _IsJump = false, _IsAttack = false, _IsAttack2 = false, _IsHit = false;
    int _IdleId = 0, _MoveId = 0, _AttackId = 0;
    float _ViewRange = 10, _AttackRange = 2;  // metres
    Ref<NavAgent> _Agent;
    Ref<BotController> _BotController;
    Ref<PlayerTakeDamage> _SwordGo;  // the default weapon
    SexType _SexType = SexType::Man;
    Ref<Slot> _StealSlot;  // whose zibbit it carries
    Ref<Object> _stunFx;

    void SetInfo();
    void SetAgentSpeedNormal();
    void SetAgentSpeedSteal();
    void SetPlayerAnimationType(PlayerAnimType type) { SetPlayerAnimationType(static_cast<int>(type)); }
    void SetPlayerAnimationType(int type) { _IdleId = _MoveId = type; }

    /// The attack flag of its kind of swing.
    void SetAttack(bool attack);

    void StealZibbit(Slot& targetSlot);

    /// What it carries goes back to the slot that it came from.
    void RestoreStealSlot();

    Task StunAsync();
    void StunComplete();
    void TriggerSpikeTrap();

    void SetAnimation();
    void SetMoveByVehicle();
};

/// The events of its model's clips.
class BotAnimation : public Component, public ClipListener {
public:
    Ref<BotController> _botController;
    Ref<PlayerTakeDamage> _playerTakeDamage;  // of the weapon shown

    void OnEndAttack();
    void OnEndHit();
    void TakeDamage();

private:
    void OnClipEvent(std::string_view name) override;
};

/// The ride under a rival.
class VehicleForBot : public Component {
public:
    Ref<Animator> animator;
    Ref<BotAction> _botAction;

    void SetAnimationMove();
};

/// A marker of a patrol point.
class BotPoint : public Component {};

/// Marks the frozen-floor effect among a rival's children.
class IceFloorFx : public Component {};

/// The patrol points: its object's children.
class BotPointManager : public Component {
public:
    std::vector<Ref<Transform>> _points;

    Ref<Transform> GetRandomPoint() const;
};

class BotController : public TickableBehaviour, public ITarget {
public:
    Core::Bt::Tree _behaviorTree{"TreeRival"};
    int _houseId = 0;
    Ref<WorldText> _nameTxt;
    CharacterType _characterType{};
    Ref<BotAction> _botAction;
    Ref<Object> _vehicle;
    VehicleType _vehicleType{};
    ITarget* _attackTarget = nullptr;
    Ref<Component> _attackTargetOwner;  // keeps `_attackTarget` from outliving it
    bool _isReturningToLock = false, _canBuyZibbit = false, _canStealZibbit = false;
    bool _isStunned = false;
    Ref<Transform> _zibbitPoint;
    Ref<Object> _IceFloorFx;
    std::vector<Ref<Object>> _fxHits, _fxHit2;  // by weapon
    std::vector<Ref<Object>> _weapons;
    Ref<BotAnimation> _botAnimation;
    Ref<VehicleForBot> vehicleForBot;
    float knockbackDistance = 13;
    float knockbackDuration = 0.4f;  // seconds
    bool isBeingKnockedBack = false;
    float timeToStandUp = 3;  // seconds

    /// Nothing assigns it: a chaser of a tree rival finds no object to go to.
    Ref<Object> TargetGameObject() const { return {}; }
    ITarget* AttackTarget() const { return _attackTargetOwner ? _attackTarget : nullptr; }

    void SetInfo(int houseId, std::string_view name);
    void SetRandomWeapon();
    void SetVehicle(Ref<Object> vehicle);
    void SetAttackTarget(ITarget* target);
    void SetTimeToStandUp(float seconds) { timeToStandUp = seconds; }
    Ref<Transform> GetMeshTransform() const;
    void ActivateFxHit(int index);

    bool IsHitAttack() const override;
    void SetHitAttack(bool isHit) override;
    void TakeDamage(Ref<Transform> attacker, bool isFromPlayer) override;

    /// A bullet, or the push out of a locked house.
    void TakeDamage2(Ref<Transform> attacker);

    Task KnockbackAsync(Vec3 direction);
    Task TakeDamageIceSlapAsync();
    Task TakeDamageInfinitySlapAsync(Ref<Transform> attacker);

    void OnTickableUpdated(float dt) override;

private:
    void OnWake() override;
    Vec3 AwayFrom(const Transform& attacker) const;
    void MarkHit();
};

/// For tests of what strikes: a target that only keeps its flag.
class TestEnemy : public Component, public ITarget {
public:
    bool isHit = false;

    bool IsHitAttack() const override { return isHit; }
    void SetHitAttack(bool hit) override { isHit = hit; }
    void TakeDamage(Ref<Transform>, bool) override {}
};

}  // namespace Lunvik
