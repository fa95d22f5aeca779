#pragma once

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/world/knockback.h"
#include "modes/shared/combat/weapon.h"

namespace Lunvik {

class LVHouseManager;
class LVSlot;
class LvBotAction;
class LvBotController;
class LvBotHome;
class LvSlotBot;
class ZibbitChar;

/// One thing a rival can be doing. A new one is made for every change.
class IBotState {
public:
    virtual ~IBotState() = default;
    virtual std::string_view Name() const = 0;
    virtual void Enter(LvBotController& bot) = 0;
    virtual void Update(LvBotController& /*bot*/) {}
    virtual void Exit(LvBotController& /*bot*/) {}
};

using BotState = std::shared_ptr<IBotState>;

/// On a rival's model: the weapons it may hold, live during the strikes of its clips.
using LvBotAnim = Shared::WeaponRack;

/// A rival: it catches wild zibbits and robs homes for its own, fights whoever comes near, and locks its door.
class LvBotController : public Component, public IKnockbackable {
public:
    BotState currentState;
    Ref<NavAgent> agent;
    Bounds mapArea;  // where it wanders
    Ref<Animator> anim;
    float idleDurationMin = 1.5f, idleDurationMax = 4;  // seconds
    Vec3 randomDestination{};
    Ref<Transform> FlyPoint;
    Ref<Object> effStun;
    Ref<WorldText> txtName;
    Ref<LvBotHome> myBotHome;
    Ref<Transform> pointZibbit;
    Ref<Transform> targetPoint;
    bool isChangingState = false;
    float lucbayxa = 1;
    Ref<LvBotAnim> botAnimation;
    Ref<LvBotAction> lvBotAction;
    Ref<ZibbitChar> curZibbit;
    bool stealing = false;
    bool stealedNotDrop = false;
    Ref<LVHouseManager> targetHousePlayer;  // the home chosen to rob: the player's,
    Ref<LvBotHome> targetHouseBot;          // or a rival's
    Ref<LVSlot> targetSlotPlayer;
    Ref<LvSlotBot> targetSlotBot;
    int streng = 0;
    float orginalSpeed = 0;
    Ref<Transform> attackTarget;
    float detectRadius = 10;  // metres
    bool isAttacking = false;
    std::string currentStateName = "None";
    bool isShuttingDown = false;
    bool beingSentOut = false;  // put out of a locked home, and about to idle
    bool bodyThrown = false;    // a giant's throw moves the body, not the walker
    float speedFactor = 1;      // the freeze video's slow-down

    void ChangeState(BotState next);
    void SetMoveAnim(bool moving);
    void SetHitAnim(bool hit);
    void SetCarryAnim(bool carrying);
    Vec3 GetRandomPointInCollider() const;
    bool HasReachedDestination() const;
    bool IsAgentUsable() const;
    void ResetStealState();

    /// Loses a zibbit caught in the wild, where it stands.
    void OnDropZibbit();

    /// Out of a locked home, with whatever it took put back.
    void ForceExitHouse(Vec3 exitPos);

    void KnockBack(float force, float height, float duration) override;
    void StopKnockBackAsync() { knockBack.Stop(); }

    /// The agent's own speed, cut by a load and by the freeze.
    void SetSpeed(float speed);

    /// Stops whatever its states have running.
    void StopRoutines() { routines.Cancel(); }
    CancelToken routines;  // what the states start: every change of state ends it

    void LandOnMesh();

    /// Puts a zibbit into its home's first free slot, or down beside it.
    void PutDownAtHome(ZibbitChar& zibbit);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    Task Thrown(float force, float height, float duration);
    void HandleHomeOpened();

    TaskHandle knockBack;
};

/// Takes a rival's hits: a stun as long as the player's weapon says, and perhaps a throw.
class LvBotAction : public Component, public ITarget {
public:
    Ref<LvBotController> lvBotController;
    std::vector<Ref<Object>> fxHits;
    std::vector<Ref<Shared::Weapon>> weapons;
    bool isBeingKnockedBack = false;
    float knockbackDistance = 13;    // metres
    float knockbackDuration = 0.4f;  // seconds
    bool isDisabled = false;
    bool isHit = false;

    bool IsHitAttack() const override { return false; }
    void SetHitAttack(bool) override {}
    void TakeDamage(Ref<Transform> attacker, bool isFromPlayer) override;
    void InterruptAndIdle();
    void SetRandomWeapon();

    /// The stun and the throw that a weapon gives.
    struct Reaction {
        float stun = 0;  // seconds
        bool thrown = false;
        bool reacts = false;
    };
    static Reaction ReactionTo(WeaponType weapon);

private:
    void OnStart() override;
    Task ApplyEffectAndKnockback(Ref<Transform> attacker, Reaction reaction);
    Task Knockback2(Vec3 direction);
};

/// Chooses a rival's next behaviour.
class BotBehaviorSelector {
public:
    static BotState ChooseBehavior(LvBotController& bot);
};

/// One rival for each rival home, as the map starts.
class SpawnBotManager : public Component {
public:
    std::vector<Ref<LvBotHome>> pointBotSpawns;
    int countBot = 3;
    std::vector<Ref<LvBotController>> ListBot;

    void SpawnBotAi();
    void SetSpeedFactor(float factor);

private:
    void OnStart() override { SpawnBotAi(); }
};

// The states.
BotState MakeIdleState();
BotState MakeMoveState();
BotState MakeLockHomeState();
BotState MakeCatchState();
BotState MakeStealState();
BotState MakeAttackState(float attackRange = 2.5f);

}  // namespace Lunvik
