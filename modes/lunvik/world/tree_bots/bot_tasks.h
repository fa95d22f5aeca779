/*
 * Declares the leaf nodes that steer one tree rival: tasks that may run over several ticks, and
 * questions that gate them. They pass results on through the blackboard's flags, the controller's
 * fields and, for a purchase, BotBuyZibbit's public fields. The flag questions fail when their
 * flag is set, and the tree's Ask guard opens its branch on exactly that failure. Ask updates its
 * question with a time step of 0, so a question used there cannot count time by it.
 */
#pragma once

#include "core/behaviour_tree/behaviour_tree.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"

namespace Lunvik {
class House;
class ZibbitMonster;
}  // namespace Lunvik

// The tasks that a tree rival's tree is made of. Each reads and writes its rival and the tree's shared variables:
// "isDetectedPlayer", "canAttack", "target", "IsHit" and "_IsReachTarget". How they are put together is the tree's.
namespace Lunvik::BotTasks {

using Core::Bt::Node;
using Core::Bt::Status;

/// A task of one rival.
class BaseBotAction : public Node {
public:
    explicit BaseBotAction(BotController& bot) : _botController(bot) {}

protected:
    // The rival needs its _botAction before any task runs, because it is dereferenced here without
    // a test.
    BotAction& Action() const { return *_botController->_botAction; }
    // Gives a reference into the blackboard, so an assignment through it is seen by every node
    // that binds the same name. ForgetPlayer clears "isDetectedPlayer" this way, and
    // IsPlayerVisible then succeeds again.
    bool& Shared(std::string_view name) const { return blackboard().Bind<bool>(name); }
    void WalkTo(Vec3 where) const;
    float DistanceTo(Vec3 where) const;

    Ref<BotController> _botController;
};

/// A question about one rival.
using BaseBotConditional = BaseBotAction;

/// Its own house of the road mode's kind: the one whose id it carries, among those loaded.
Ref<Lunvik::House> OwnHouse(const BotController& bot);

class BotAttack final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    float attackRange = 2, cooldown = 2;  // metres, seconds
    // Starts far in the past so that no cooldown holds back the first attack: at clock 0 the time
    // since it is 1e9 seconds, against a cooldown of 2.
    double lastAttackTime = -1e9;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

// Runs in parallel with TakeBoughtZibbit, which reads this node's fields through a reference and
// takes the zibbit once the rival is in reach. Whichever of the two ends first ends the walk, so
// the fields are shared state and not private to the purchase.
class BotBuyZibbit final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    Ref<ZibbitMonster> zibbitMonster;  // set in the tree, may be none
    // Still read after this node has ended: CarryBoughtHome fails unless it is the slot that the
    // rival's action carries for. Clearing it in OnEnd would break the carrying home.
    Ref<Slot> targetSlot;
    Vec3 spawnPosition{};
    int slotId = -1;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

// Its success lets BotAttack start, and the two together have 8 seconds. When they end or the time
// runs out, ForgetPlayer clears the sighting and blocks a new chase for 10 seconds: one begun at
// 100 and given up at 108 leaves the rival blind until 118.
class BotChase final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    float stopChaseRange = 2;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

/// Stands for two to nine whole seconds, then fails; it needs no rival.
class BotIdle final : public Node {
public:
    float idleTimer = 0, idleTime = 0;

private:
    void OnStart() override;
    // The failure at the end matters: the selector around it then moves on to BotPatrol, so a rest
    // is followed by a stroll.
    Status OnTick(float dt) override;
};

// LockOnArrival drives this as its child and returns its status while the rival is on the way. It
// has to stay Running until then, or the decorator ends before it reaches its own SetLockDoor
// call.
class BotLockHouse final : public BaseBotAction {
public:
    BotLockHouse(BotController& bot, Ref<Transform> lockTrans) : BaseBotAction(bot), _lockTrans(lockTrans) {}
    Ref<Transform> _lockTrans;

    void CheckSellZibbit() {}

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

class LookAround final : public BaseBotAction {
public:
    LookAround(BotController& bot, Ref<Transform> eye, LayerMask playerLayer)
        : BaseBotAction(bot), eye(eye), playerLayer(playerLayer) {}
    float viewRange = 10, viewAngle = 120;  // metres, degrees
    Ref<Transform> eye;
    LayerMask playerLayer;

    /// The angle in degrees between the eye's forward and the way to a point; 0 for a point at the eye.
    static float AngleTo(Vec3 forward, Vec3 direction);

private:
    void OnStart() override;
    // Runs in parallel with all the rival's other behaviour, and that parallel ends with its first
    // child, so any status but Running would cut the rest short.
    Status OnTick(float dt) override;
};

class BotPatrol final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    // MakeRivalTree adds no waypoints, so the patrol has to cope with an empty list.
    std::vector<Ref<Transform>> waypoints;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
};

class BotStandUp final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    float timeToStandUp = 3, timer = 0;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

// Success leads straight to BotStealZibbitToHouse. If the way home is interrupted, a branch placed
// above the theft finds _StealSlot still set and resumes the carrying.
class BotStealZibbit final : public BaseBotAction {
public:
    BotStealZibbit(BotController& bot, Ref<Lunvik::House> house) : BaseBotAction(bot), house(house) {}
    Ref<Lunvik::House> house;
    Ref<Slot> targetSlot;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
};

// On failure the tree turns to GiveBack, which calls RestoreStealSlot if something is still
// carried.
class BotStealZibbitToHouse final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    Ref<Slot> targetSlot;
    int slotId = -1;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

class BotStun final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    float _stunDuration = 0;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

class BotWait final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;
    float minWaitTime = 1, maxWaitTime = 5, waitTime = 0, startTime = 0;
    bool isWaiting = false;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
    void OnEnd(bool aborted) override;
};

class ResetCheckReachTarget final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;

private:
    Status OnTick(float dt) override;
};

// Questions.

class BotRandomChance final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;
    float chance = 0.3f, valueRandom = 0;

private:
    // Drawn once per start, so repeated ticks of one run agree. With a chance of 0.3, a draw of
    // 0.25 succeeds and one of 0.31 fails.
    void OnStart() override { valueRandom = Random().Value(); }
    Status OnTick(float) override { return valueRandom <= chance ? Status::Success : Status::Failure; }
};

class CheckBotMoveTargetComplete final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;
    bool _IsFirtOnStart = false;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
};

/// Success while its flag is clear, failure while it is set.
class FlagClear : public BaseBotConditional {
public:
    FlagClear(BotController& bot, std::function<bool(BotController&)> flag)
        : BaseBotConditional(bot), flag(std::move(flag)) {}

private:
    Status OnTick(float) override { return flag(*_botController) ? Status::Failure : Status::Success; }

    // Called on every tick, never cached, so a change of the flag shows at the next update. It
    // must hold a callable, since an empty std::function throws when called.
    std::function<bool(BotController&)> flag;
};

class CheckBuyZibbit final : public FlagClear {
public:
    explicit CheckBuyZibbit(BotController& bot) : FlagClear(bot, [](BotController& b) { return b._canBuyZibbit; }) {}
};

class CheckStealZibbit final : public FlagClear {
public:
    explicit CheckStealZibbit(BotController& bot)
        : FlagClear(bot, [](BotController& b) { return b._canStealZibbit; }) {}
};

// Answers the reverse of its name: a stunned rival gives Failure, which is what opens the BotStun
// branch.
class IsStun final : public FlagClear {
public:
    explicit IsStun(BotController& bot) : FlagClear(bot, [](BotController& b) { return b._isStunned; }) {}
};

class IsHit final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;

private:
    Status OnTick(float) override { return Shared("IsHit") ? Status::Failure : Status::Success; }
};

class CheckReturnToLock final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;

private:
    void OnStart() override;
    // The status carries no decision. The guard that follows in GoLock reads _isReturningToLock to
    // choose whether the rival walks to its pad, and LockOnArrival clears that flag on arrival.
    Status OnTick(float) override { return Status::Success; }
};

class IsBotIdle final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;
    bool isIdleState = false;

private:
    void OnStart() override;
    Status OnTick(float) override { return isIdleState ? Status::Success : Status::Failure; }
};

/// Whether the player is within a couple of metres; it needs no rival.
class IsDetectPlayer final : public Node {
public:
    explicit IsDetectPlayer(Ref<Transform> self) : self(self) {}
    float viewDistance = 2;
    Ref<Transform> self;

private:
    Status OnTick(float dt) override;
};

class IsPlayerVisible final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;
    bool _IsNotStart = false;

private:
    void OnStart() override;
    // Fails once the player has been seen. Ask tests the blind time first, so during it this
    // question is not even updated.
    Status OnTick(float) override { return Shared("isDetectedPlayer") ? Status::Failure : Status::Success; }
};

class IsRangeAttack final : public BaseBotConditional {
public:
    using BaseBotConditional::BaseBotConditional;
    float attackRange = 2;

private:
    void OnStart() override;
    Status OnTick(float dt) override;
};

}  // namespace Lunvik::BotTasks
