#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/rivals/agent_walker.h"

// A rival's mind. At each decision it weighs, in order: getting up after a hit, a stun, taking home what it still
// carries, going home to lock, a theft, a purchase on the road, a fight with the player it has seen, and a pause and a
// stroll. Hit, stun and sight are asked at every tick and take over from what runs below them; the rest are asked
// once, when a decision is made.
namespace Ormund {

namespace {

using Core::Bt::Guard;
using Core::Bt::Make;
using Core::Bt::Node;
using Core::Bt::NodePtr;
using Core::Bt::Parallel;
using Core::Bt::Selector;
using Core::Bt::Status;
using Core::Bt::Watch;
namespace Bt = Core::Bt;

constexpr float PadReach = 1.6f;  // metres on the flat: standing on its lock pad
constexpr float HandReach = 5;    // metres: close enough to buy, take or put down a zibbit

House& HomeOf(const BotController& bot) {
    return *Root()._houseManager->houseList.at(bot._houseId);
}

/// Whether it makes up its mind, at a decision, to go home and lock.
bool DrawLock() {
    return Manager().gameConfig.percentBotLockHouse >= Random().Range(0, 100);
}

/// The same after a deposit.
bool DrawLockAfterDeposit() {
    return Random().Range(0.0f, 100.0f) <= Manager().gameConfig.percentBotLockHouse;
}

/// One in that many.
bool OneIn(int count) {
    return Random().Range(0, count) == 0;
}

/// A full floor 1 makes room: five of its zibbits are sold.
void CheckSellZibbit(House& home) {
    FloorManager& floor = *home.floors[0];
    if (floor.GetSlotEmpty() >= 0) return;
    Log::Info(" <color=red>CheckSellZibbit</color> No empty slot found in the house.");
    floor.SellFiveFullSlots();
}

/// The first empty slot of floor 1 of its house, or none.
Ref<Slot> FirstEmptySlot(House& home) {
    FloorManager& floor = *home.floors[0];
    const int index = floor.GetSlotEmpty();
    return index < 0 ? nullptr : floor.floorSlots[index];
}

/// Walks the rival to a point that may move, for at most `patience` seconds.
class Walk {
public:
    explicit Walk(float patience) : patience(patience) {}

    void Begin() {
        elapsed = 0;
        replan = 0;
    }

    /// Running while on its way; success once within reach (in space, or on the flat and about level), failure
    /// when it took too long.
    Status Toward(BotController& bot, Vec3 target, float reach, float dt, bool onTheFlat = false) {
        elapsed += dt;
        const bool there = onTheFlat ? Distance(Flat(bot.Position()), Flat(target)) <= reach &&
                                           std::abs(bot.Position().y - target.y) < 2.5f
                                     : Distance(bot.Position(), target) <= reach;
        if (there) return Status::Success;
        if (elapsed > patience) return Status::Failure;
        replan -= dt;
        if (replan <= 0) {
            replan = 0.4f;
            Shared::WalkTo(*bot._botAction->_Agent, target);
        }
        return Status::Running;
    }

    void Stop(BotController& bot) {
        if (bot._botAction && bot._botAction->_Agent) Shared::Halt(*bot._botAction->_Agent);
    }

private:
    float patience;
    float elapsed = 0;
    float replan = 0;
};

class BotTask : public Node {
public:
    explicit BotTask(BotController& bot) : bot(bot) {}

protected:
    BotController& bot;
};

/// After a hit: it sits for a while, with whatever it carried given back, then gets up.
class StandUp : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        waited = 0;
        NavAgent& agent = *bot._botAction->_Agent;
        agent.Resume();
        agent.ResetPath();
        bot._botAction->RestoreStealSlot();
    }
    Status OnTick(float dt) override {
        waited += dt;
        if (waited < bot.timeToStandUp) return Status::Running;
        bot.SetHitInTree(false);
        bot._botAction->_IsHit = false;
        return Status::Success;
    }
    void OnEnd(bool) override {
        bot.SetHitInTree(false);
        // It stays where it got up until a lock-up, a stun's end or a trap sets it going again.
        if (const auto& agent = bot._botAction->_Agent; agent && agent->object().IsActive() && agent->IsOnMesh())
            agent->Stop();
    }
    float waited = 0;
};

class StayStunned : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        bot._botAction->RestoreStealSlot();
        Shared::Halt(*bot._botAction->_Agent);
    }
    Status OnTick(float) override { return bot._isStunned ? Status::Running : Status::Success; }
    void OnEnd(bool) override { bot._botAction->_Agent->Resume(); }
};

/// Home to the floor-1 pad, which locks the house.
class LockHouse : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        walk.Begin();
        bot._botAction->_Agent->Resume();
    }
    Status OnTick(float dt) override {
        House& home = HomeOf(bot);
        const auto& lock = home.floors[0]->lockBase;
        if (!lock) return Done(Status::Failure);
        if (!home.IsUnlocked()) {
            CheckSellZibbit(home);
            return Done(Status::Success);
        }
        const Status status = walk.Toward(bot, lock->lockBaseButton->position(), PadReach, dt, true);
        if (status == Status::Running) return status;
        if (status == Status::Success) {
            home.SetLockDoor();
            CheckSellZibbit(home);
        }
        return Done(status);  // a lock that took too long is given up, and drawn again later
    }
    Status Done(Status status) {
        bot._isReturningToLock = false;
        return status;
    }
    void OnEnd(bool) override {
        walk.Stop(bot);
        CheckSellZibbit(HomeOf(bot));
        bot._canStealZibbit = OneIn(4);
    }
    Walk walk{40};
};

/// To an open house of someone else's, and off with one of its zibbits.
class Steal : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        walk.Begin();
        house = Root()._houseManager->GetRandomUnlockedHouseWithZibbit(bot._houseId);
        slot = house ? house->GetRandomSlotWithZibbit() : nullptr;
    }
    Status OnTick(float dt) override {
        if (!house || !slot || !slot->_zibbitMonster || !slot->IsFull()) {
            Log::Info(" <color=red>BotStealZibbit OnUpdate</color> Target slot is null or not full.");
            return Status::Failure;
        }
        if (!house->IsUnlocked()) {
            Log::Info("<color=red>BotStealZibbit OnUpdate</color> Target house is locked.");
            return Status::Failure;
        }
        bot._canStealZibbit = true;
        const Status status = walk.Toward(bot, slot->_zibbitMonster->transform().position(), HandReach, dt);
        if (status != Status::Success) return status;
        return bot._botAction->PickUp(*slot) ? Status::Success : Status::Failure;
    }
    void OnEnd(bool) override { walk.Stop(bot); }
    Walk walk{45};
    Ref<House> house;
    Ref<Slot> slot;
};

/// Home with what it carries, to the first empty slot of floor 1. A full floor sells five and gives up this time;
/// a rival that still carries comes back to it at its next decision.
class GoHome : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        walk.Begin();
        bot._isSeenPlayer = false;
        House& home = HomeOf(bot);
        target = FirstEmptySlot(home);
        if (!target) return home.floors[0]->SellFiveFullSlots();
        Log::Info(" <color=green>BotStealZibbitToHouse OnStart</color> Found empty slot ID: {}", target->_slotID);
    }
    Status OnTick(float dt) override {
        if (!target || !bot._botAction->IsCarrying()) {
            Log::Info(" <color=red>Target slot is null or not full</color> .");
            return Status::Failure;
        }
        const Status status = walk.Toward(bot, target->_zibbitPos->position(), HandReach, dt);
        if (status == Status::Failure) {
            bot._botAction->RestoreStealSlot();
            return status;
        }
        if (status == Status::Running) return status;
        // Filled while it walked: the next empty one, which is near.
        if (!target->IsEmpty()) target = FirstEmptySlot(HomeOf(bot));
        if (!target) return Status::Failure;
        Log::Info("<color=yellow> Steal zibbit to house success! </color>");
        bot._botAction->PlaceStealZibbit(*target);
        return Status::Success;
    }
    void OnEnd(bool) override {
        walk.Stop(bot);
        bot._canStealZibbit = false;
        // Home and empty-handed, it may lock up behind what it brought.
        if (!bot._botAction->IsCarrying() && HomeOf(bot).IsUnlocked()) bot._isReturningToLock = DrawLockAfterDeposit();
    }
    Ref<Slot> target;
    Walk walk{60};
};

/// To the zibbit on the road that is nearest the start, and buys it. Bots pay nothing.
class Buy : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        walk.Begin();
        bot._isReturningToLock = DrawLock();  // for when it has bought
        const auto& spawner = Root()._zibbitSpawnManager;
        target = spawner ? spawner->GetNearestZibbitToSpawnPoint() : nullptr;
        slot = FirstEmptySlot(HomeOf(bot));
        if (!slot) Log::Info(" <color=red>BotBuyZibbit OnStart</color> No empty slot found in the house.");
    }
    Status OnTick(float dt) override {
        if (!slot) return Status::Failure;
        // Bought by someone else, or gone at the road's end: it gives up.
        if (!target || !target->IsForSale()) return Status::Failure;
        const Status status = walk.Toward(bot, target->transform().position(), HandReach, dt);
        if (status != Status::Success) return status;
        // Filled while it walked: the next empty one, or none.
        if (!slot->IsEmpty()) slot = FirstEmptySlot(HomeOf(bot));
        if (!slot) return Status::Failure;
        bot._canBuyZibbit = false;
        Root()._zibbitSpawnManager->RemoveZibbit(*target);
        if (const auto player = Root()._pThirdPersonController) player->_pThirdPersonAction->ForgetBuyTarget(*target);
        target->OnBuy(slot->_zibbitPos->position(), TargetMoveType::Slot, *slot, false);
        return Status::Success;
    }
    void OnEnd(bool) override {
        walk.Stop(bot);
        bot._isSeenPlayer = false;
        bot._canBuyZibbit = false;
    }
    Walk walk{40};
    Ref<ZibbitMonster> target;
    Ref<Slot> slot;
};

/// After the player, swinging when in reach; it gives up beyond its sight or after a while.
class ChaseAndAttack : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        elapsed = 0;
        cooldown = 0;
    }
    Status OnTick(float dt) override {
        constexpr float Patience = 8;   // seconds
        constexpr float SwingTime = 2;  // seconds from one swing to the next
        const auto player = Root()._pThirdPersonController;
        elapsed += dt;
        cooldown -= dt;
        if (!player || elapsed > Patience) return GiveUp();
        const Vec3 target = player->transform().position();
        const float distance = Distance(bot.Position(), target);
        if (distance > bot._botAction->_ViewRange) return GiveUp();  // out of its sight range
        if (distance > bot._botAction->_AttackRange) {
            Shared::WalkTo(*bot._botAction->_Agent, target);
            return Status::Running;
        }
        Shared::Halt(*bot._botAction->_Agent);
        TurnTowards(target, dt);
        // The swing's clip makes the weapon live at its striking moment and lowers the flag at its end.
        if (cooldown <= 0 && !bot._botAction->IsAttacking()) {
            cooldown = SwingTime;
            bot._botAction->SetAttack(true);
        }
        return Status::Running;
    }
    /// Flat, at most a full turn a second.
    void TurnTowards(Vec3 target, float dt) {
        constexpr float TurnSpeed = 360;  // degrees a second
        const Vec3 way = Flat(target - bot.Position());
        if (LengthSquared(way) < 0.01f) return;
        bot.transform().SetRotation(RotateTowards(bot.transform().rotation(), LookRotation(way), TurnSpeed * dt));
    }
    Status GiveUp() {
        bot._isSeenPlayer = false;
        bot.blindUntil = Time::Now() + 12;  // seconds before it looks for a fight again
        return Status::Success;
    }
    void OnEnd(bool) override {
        bot._botAction->SetAttack(false);
        Shared::Halt(*bot._botAction->_Agent);
    }
    float elapsed = 0, cooldown = 0;
};

/// Now and then a pause of one to five seconds. When it ends it may feel like buying (one in six) and, even when
/// cut short, like stealing (one in three).
class Wait : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        waiting = OneIn(2);
        if (!waiting) return;
        waitTime = Random().Range(1.0f, 5.0f);
        waited = 0;
        bot._botAction->_IsMove = false;
        bot._botAction->_Agent->ResetPath();
    }
    Status OnTick(float dt) override {
        if (waiting) {
            waited += dt;
            if (waited < waitTime) return Status::Running;
        }
        bot._canBuyZibbit = OneIn(6);
        return Status::Success;
    }
    void OnEnd(bool) override { bot._canStealZibbit = OneIn(3); }
    bool waiting = false;
    float waitTime = 0, waited = 0;
};

/// A stroll to one of the map's patrol points.
class Patrol : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        walk.Begin();
        const auto& points = Root().botPoints;
        hasPoint = !points.empty();
        if (hasPoint) target = Random().Pick(points)->position();
    }
    Status OnTick(float dt) override {
        if (!hasPoint) {
            Log::Info(" No waypoints available for patrol.");
            return Status::Failure;
        }
        return walk.Toward(bot, target, 2, dt);
    }
    void OnEnd(bool) override { walk.Stop(bot); }
    Walk walk{20};
    Vec3 target{};
    bool hasPoint = false;
};

/// Sees the player when he comes within its sight in front of it, wherever they meet; not just after it gave up a
/// chase.
class LookAround : public BotTask {
public:
    using BotTask::BotTask;

private:
    Status OnTick(float) override {
        const auto player = Root()._pThirdPersonController;
        // Once seen, it stays seen until a purchase, a deposit or a chase given up forgets him.
        if (player && Time::Now() >= bot.blindUntil && bot.CanSee(player->transform().position()))
            bot._isSeenPlayer = true;
        return Status::Running;
    }
};

/// Drawn afresh at each decision: an unlocked house with an empty-handed rival is locked about every third one.
bool WantsToLock(BotController& bot) {
    bot._isReturningToLock = DrawLock();
    return bot._isReturningToLock && HomeOf(bot).IsUnlocked() && !bot._botAction->IsCarrying();
}

bool CanSteal(BotController& bot) {
    return bot._canStealZibbit && Root()._houseManager->GetRandomUnlockedHouseWithZibbit(bot._houseId);
}

bool CanBuy(BotController& bot) {
    return bot._canBuyZibbit && Root()._zibbitSpawnManager &&
           Root()._zibbitSpawnManager->GetNearestZibbitToSpawnPoint();
}

}  // namespace

Core::Bt::NodePtr MakeBotMind(BotController& bot) {
    BotController* self = &bot;
    return Make<Bt::Repeat>(Make<Parallel>(
        Bt::Until::FirstEnds, Make<LookAround>(bot),
        Make<Selector>(Make<Guard>([self] { return self->IsHitInTree(); }, Watch::Lower,
                                   Make<Bt::Sequence>(Make<StandUp>(bot), Make<LockHouse>(bot))),
                       Make<Guard>([self] { return self->_isStunned; }, Watch::Lower, Make<StayStunned>(bot)),
                       Make<Guard>([self] { return self->_botAction->IsCarrying(); }, Watch::Once, Make<GoHome>(bot)),
                       Make<Guard>([self] { return WantsToLock(*self); }, Watch::Once, Make<LockHouse>(bot)),
                       Make<Guard>([self] { return CanSteal(*self); }, Watch::Once,
                                   Make<Bt::Sequence>(Make<Steal>(bot), Make<GoHome>(bot))),
                       Make<Guard>([self] { return CanBuy(*self); }, Watch::Once, Make<Buy>(bot)),
                       Make<Guard>([self] { return self->_isSeenPlayer; }, Watch::Both, Make<ChaseAndAttack>(bot)),
                       Make<Bt::Sequence>(Make<Wait>(bot), Make<Patrol>(bot)))));
}

}  // namespace Ormund
