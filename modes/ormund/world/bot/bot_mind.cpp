#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/rivals/agent_walker.h"

// A rival's mind. At each decision it weighs, in order: getting up after a hit, a stun, going home to lock, a theft,
// a purchase on the road, a fight with the player it has seen, and a stroll. Hit, stun and sight are asked at every
// tick and take over from what runs below them; the rest are asked once, when a decision is made.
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

constexpr float Reach = 1.6f;  // metres: close enough to take, buy or press

House& HomeOf(const BotController& bot) {
    return *Root()._houseManager->houseList.at(bot._houseId);
}

/// Whether it makes up its mind, there and then, to go home and lock.
bool DrawLock() {
    return Random().Range(0.0f, 100.0f) < Manager().gameConfig.percentBotLockHouse;
}

/// Walks the rival to a point that may move, for at most `patience` seconds.
class Walk {
public:
    explicit Walk(float patience) : patience(patience) {}

    void Begin() {
        elapsed = 0;
        replan = 0;
    }

    /// Running while on its way; success once there, failure when it took too long.
    Status Toward(BotController& bot, Vec3 target, float reach, float dt) {
        elapsed += dt;
        if (Distance(Flat(bot.Position()), Flat(target)) <= reach && std::abs(bot.Position().y - target.y) < 2.5f)
            return Status::Success;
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
        Shared::Halt(*bot._botAction->_Agent);
        bot._botAction->RestoreStealSlot();
    }
    Status OnTick(float dt) override {
        waited += dt;
        if (waited < bot.timeToStandUp) return Status::Running;
        bot.SetHitInTree(false);
        bot._botAction->_IsHit = false;
        return Status::Success;
    }
    void OnEnd(bool) override { bot.SetHitInTree(false); }
    float waited = 0;
};

class StayStunned : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override { Shared::Halt(*bot._botAction->_Agent); }
    Status OnTick(float) override { return bot._isStunned ? Status::Running : Status::Success; }
};

/// Home to the floor-1 pad, which locks the house.
class LockHouse : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override { walk.Begin(); }
    Status OnTick(float dt) override {
        House& home = HomeOf(bot);
        const auto& lock = home.floors[0]->lockBase;
        if (!lock || !home.IsUnlocked()) return Done(Status::Success);
        const Status status = walk.Toward(bot, lock->lockBaseButton->position(), Reach, dt);
        if (status == Status::Running) return status;
        if (status == Status::Success) home.SetLockDoor();
        return Done(status);  // a lock that took too long is given up, and drawn again later
    }
    Status Done(Status status) {
        bot._isReturningToLock = false;
        return status;
    }
    void OnEnd(bool) override { walk.Stop(bot); }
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
        if (!house || !slot || !house->IsUnlocked() || !slot->IsFull()) return Status::Failure;
        const Status status = walk.Toward(bot, slot->_zibbitPos->position(), Reach + 0.6f, dt);
        if (status != Status::Success) return status;
        return bot._botAction->PickUp(*slot) ? Status::Success : Status::Failure;
    }
    void OnEnd(bool) override { walk.Stop(bot); }
    Walk walk{45};
    Ref<House> house;
    Ref<Slot> slot;
};

/// Home with what it carries, into a free slot; a full house sells five first.
class GoHome : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override { walk.Begin(); }
    Status OnTick(float dt) override {
        if (!bot._botAction->IsCarrying()) return Status::Failure;
        House& home = HomeOf(bot);
        const Status status = walk.Toward(bot, home.GetCollectionTransform().position(), Reach + 1, dt);
        if (status == Status::Failure) {
            bot._botAction->RestoreStealSlot();
            return status;
        }
        if (status == Status::Running) return status;
        if (const auto slot = FreeSlot(home)) {
            bot._botAction->PlaceStealZibbit(*slot);
            return Status::Success;
        }
        return Status::Running;  // tried again at the next tick
    }
    static Ref<Slot> FreeSlot(House& home) {
        if (auto slot = home.GetFreeSlot()) return slot;
        home.floors[0]->SellFiveFullSlots();
        return home.GetFreeSlot();
    }
    void OnEnd(bool) override {
        walk.Stop(bot);
        // Home and empty-handed, it may lock up behind what it brought.
        if (!bot._botAction->IsCarrying() && HomeOf(bot).IsUnlocked()) bot._isReturningToLock = DrawLock();
    }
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
    }
    Status OnTick(float dt) override {
        // Bought by someone else, or gone at the road's end: it gives up.
        if (!target || !target->IsForSale()) return Status::Failure;
        const Status status = walk.Toward(bot, target->transform().position(), Reach + 0.8f, dt);
        if (status != Status::Success) return status;
        House& home = HomeOf(bot);
        Ref<Slot> slot = home.GetFreeSlot();
        if (!slot) {
            home.floors[0]->SellFiveFullSlots();
            slot = home.GetFreeSlot();
        }
        if (!slot) return Status::Failure;
        Root()._zibbitSpawnManager->RemoveZibbit(*target);
        if (const auto player = Root()._pThirdPersonController) player->_pThirdPersonAction->ForgetBuyTarget(*target);
        target->OnBuy(slot->_zibbitPos->position(), TargetMoveType::Slot, *slot, false);
        return Status::Success;
    }
    void OnEnd(bool) override { walk.Stop(bot); }
    Walk walk{40};
    Ref<ZibbitMonster> target;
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
        constexpr float Patience = 8;      // seconds
        constexpr float SwingTime = 1.2f;  // seconds between swings
        const auto player = Root()._pThirdPersonController;
        elapsed += dt;
        cooldown -= dt;
        if (!player || elapsed > Patience) return GiveUp();
        const Vec3 target = player->transform().position();
        const float distance = Distance(bot.Position(), target);
        if (distance > bot._botAction->_ViewRange * 1.5f) return GiveUp();
        if (distance > bot._botAction->_AttackRange) {
            Shared::WalkTo(*bot._botAction->_Agent, target);
            return Status::Running;
        }
        Shared::Halt(*bot._botAction->_Agent);
        Shared::TurnTowards(bot.transform(), target);
        // The swing's clip makes the weapon live at its striking moment and lowers the flag at its end.
        if (cooldown <= 0 && !bot._botAction->IsAttacking()) {
            cooldown = SwingTime;
            bot._botAction->SetAttack(true);
        }
        return Status::Running;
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

/// A stroll to one of the map's patrol points.
class Patrol : public BotTask {
public:
    using BotTask::BotTask;

private:
    void OnStart() override {
        walk.Begin();
        const auto& points = Root().botPoints;
        target = points.empty() ? bot.Position() : Random().Pick(points)->position();
    }
    Status OnTick(float dt) override { return walk.Toward(bot, target, 2, dt); }
    void OnEnd(bool) override { walk.Stop(bot); }
    Walk walk{20};
    Vec3 target{};
};

/// Sees the player when he comes within its sight in front of it, wherever they meet. Not while it is busy
/// carrying, nor just after it gave up a chase.
class LookAround : public BotTask {
public:
    using BotTask::BotTask;

private:
    Status OnTick(float) override {
        const auto player = Root()._pThirdPersonController;
        bot._isSeenPlayer = player && !bot._botAction->IsCarrying() && Time::Now() >= bot.blindUntil &&
                            bot.CanSee(player->transform().position());
        return Status::Running;
    }
};

/// Drawn afresh at each decision: an unlocked house with an empty-handed rival is locked about every third one.
bool WantsToLock(BotController& bot) {
    bot._isReturningToLock = DrawLock();
    return bot._isReturningToLock && HomeOf(bot).IsUnlocked() && !bot._botAction->IsCarrying();
}

bool CanSteal(BotController& bot) {
    constexpr float StealShare = 0.45f;  // of the decisions that could go either way
    return bot._canStealZibbit && Random().Value() < StealShare &&
           Root()._houseManager->GetRandomUnlockedHouseWithZibbit(bot._houseId);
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
                       Make<Guard>([self] { return WantsToLock(*self); }, Watch::Once, Make<LockHouse>(bot)),
                       Make<Guard>([self] { return CanSteal(*self); }, Watch::Once,
                                   Make<Bt::Sequence>(Make<Steal>(bot), Make<GoHome>(bot))),
                       Make<Guard>([self] { return CanBuy(*self); }, Watch::Once, Make<Buy>(bot)),
                       Make<Guard>([self] { return self->_isSeenPlayer; }, Watch::Both, Make<ChaseAndAttack>(bot)),
                       Make<Patrol>(bot), Make<Bt::Wait>(1.5f))));
}

}  // namespace Ormund
