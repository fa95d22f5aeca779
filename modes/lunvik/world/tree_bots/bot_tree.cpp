#include "modes/lunvik/world/tree_bots/bot_tree.h"

#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tree_bots/bot_tasks.h"
#include "modes/lunvik/world/turning.h"

namespace Lunvik {
namespace {

using namespace BotTasks;
using Core::Bt::Guard;
using Core::Bt::Make;
using Core::Bt::NodePtr;
using Core::Bt::Parallel;
using Core::Bt::Selector;
using Core::Bt::Sequence;
using Core::Bt::Tree;
using Core::Bt::Until;
using Core::Bt::Watch;

constexpr float HandReach = 5;    // metres: as near as the tasks come to a zibbit before they take it
constexpr float PadReach = 1.6f;  // metres on the flat: standing on its lock pad
constexpr float ChaseTime = 8;    // seconds of a chase before it gives up
constexpr float BlindTime = 10;   // seconds after a chase before it looks for a fight again
constexpr float ErrandTime = 40;  // seconds that a walk to the road or to its pad may take

/// A guard whose condition is one of the tree's questions: its branch runs while the question gives `wanted`. The
/// questions succeed while their flag is clear, so a branch for a flag that is set wants their failure.
class Ask final : public Guard {
public:
    Ask(NodePtr question, Watch watch, NodePtr child, std::function<bool()> also = {})
        : Guard([this] { return Answer(); }, watch, std::move(child)),
          question(std::move(question)),
          also(std::move(also)) {}

    void Attach(Tree& owner) override {
        Guard::Attach(owner);
        question->Attach(owner);
    }

private:
    bool Answer() {
        if (also && !also()) return false;
        const Status status = question->Update(0);
        if (status == Status::Running) question->Abort();
        return status == Status::Failure;
    }

    NodePtr question;
    std::function<bool()> also;
};

/// Picks the zibbit that the purchase after it walks to: the one on the road nearest its start.
class ChooseRoadZibbit final : public Core::Bt::Node {
public:
    ChooseRoadZibbit(BotBuyZibbit& buy, Ref<ZibbitSpawnManager> road) : buy(buy), road(road) {}

private:
    Status OnTick(float) override {
        buy.zibbitMonster = road ? road->GetNearestZibbitToSpawnPoint() : nullptr;
        return buy.zibbitMonster ? Status::Success : Status::Failure;
    }

    BotBuyZibbit& buy;
    Ref<ZibbitSpawnManager> road;
};

/// Beside the purchase's walk: once in reach it takes the zibbit off the road into its hands, for the slot that the
/// purchase chose, which holds it meanwhile as a theft's slot does. A zibbit that someone else bought first, or a walk
/// that takes too long, is given up.
class TakeBoughtZibbit final : public BaseBotAction {
public:
    TakeBoughtZibbit(BotController& bot, BotBuyZibbit& buy, Ref<ZibbitSpawnManager> road)
        : BaseBotAction(bot), buy(buy), road(road) {}

private:
    void OnStart() override { elapsed = 0; }

    Status OnTick(float dt) override {
        const auto zibbit = buy.zibbitMonster;
        const auto slot = buy.targetSlot;
        elapsed += dt;
        if (!road || !zibbit || !slot || !road->IsOnRoad(*zibbit) || elapsed > ErrandTime) return Status::Failure;
        if (slot->_state != SlotState::Empty) return Status::Failure;
        if (DistanceTo(zibbit->transform().position()) > HandReach) return Status::Running;
        road->RemoveZibbit(zibbit);
        slot->SetInfo(zibbit);
        slot->SetState(SlotState::Full);
        Action().StealZibbit(*slot);
        return Status::Success;
    }

    BotBuyZibbit& buy;
    Ref<ZibbitSpawnManager> road;
    float elapsed = 0;
};

/// The bought zibbit is carried home and put down in the slot that holds it. A hit on the way sends it there at once,
/// as it sends a stolen one back.
class CarryBoughtHome final : public BaseBotAction {
public:
    CarryBoughtHome(BotController& bot, BotBuyZibbit& buy) : BaseBotAction(bot), buy(buy) {}

private:
    void OnStart() override { elapsed = 0; }

    Status OnTick(float dt) override {
        const auto slot = buy.targetSlot;
        elapsed += dt;
        if (!slot || Action()._StealSlot.Get() != slot.Get()) return Status::Failure;
        const Vec3 at = slot->transform().position();
        WalkTo(at);
        if (DistanceTo(at) > HandReach && elapsed <= ErrandTime) return Status::Running;
        Action().RestoreStealSlot();
        return Status::Success;
    }

    BotBuyZibbit& buy;
    float elapsed = 0;
};

/// Home to its pad. Reaching it (the pad tells the rival, which is no longer on its way back) locks the house.
class LockOnArrival final : public Core::Bt::Decorator {
public:
    LockOnArrival(BotController& bot, Ref<Transform> pad)
        : Decorator(Make<BotLockHouse>(bot, pad)), bot(bot), pad(pad) {}

private:
    void OnStart() override { elapsed = 0; }

    Status OnTick(float dt) override {
        elapsed += dt;
        const auto home = OwnHouse(*bot);
        if (!home || !pad || !home->IsUnlocked()) return Status::Failure;
        const Vec3 at = bot->transform().position(), to = pad->position();
        const bool there = !bot->_isReturningToLock || Distance(Vec3{at.x, 0, at.z}, Vec3{to.x, 0, to.z}) < PadReach;
        if (!there) return elapsed > ErrandTime ? Status::Failure : child->Update(dt);
        child->Abort();
        bot->_isReturningToLock = false;
        home->SetLockDoor();
        return Status::Success;
    }

    Ref<BotController> bot;
    Ref<Transform> pad;
    float elapsed = 0;
};

/// After a chase, won or given up: the player is out of its mind for a while.
class ForgetPlayer final : public Core::Bt::Decorator {
public:
    ForgetPlayer(NodePtr chase, double& blindUntil) : Decorator(std::move(chase)), blindUntil(blindUntil) {}

private:
    Status OnTick(float dt) override {
        if (child->Update(dt) == Status::Running) return Status::Running;
        blackboard().Bind<bool>("isDetectedPlayer") = false;
        blindUntil = Time::Now() + BlindTime;
        return Status::Failure;
    }

    double& blindUntil;
};

/// What it could not put down at home (its floor filled meanwhile) goes back where it came from.
class GiveBack final : public BaseBotAction {
public:
    using BaseBotAction::BaseBotAction;

private:
    Status OnTick(float) override {
        if (Action()._StealSlot) Action().RestoreStealSlot();
        return Status::Failure;
    }
};

/// The way home with what it carries: put down, or given back, and then perhaps the lock.
NodePtr CarryHome(BotController& bot, const RivalStreet& street);

/// After a theft or a purchase it may go home and lock up behind what it brought.
NodePtr GoLock(BotController& bot, const RivalStreet& street) {
    return Make<Sequence>(Make<CheckReturnToLock>(bot),
                          Make<Guard>([self = &bot] { return self->_isReturningToLock; }, Watch::Once,
                                      Make<LockOnArrival>(bot, street.lockPad)));
}

NodePtr CarryHome(BotController& bot, const RivalStreet& street) {
    return Make<Selector>(Make<BotStealZibbitToHouse>(bot), Make<GiveBack>(bot), GoLock(bot, street));
}

/// The rival's own: when it last gave up a chase.
struct Memory {
    double blindUntil = -1e9;
};

}  // namespace

NodePtr MakeRivalTree(BotController& bot, const RivalStreet& street) {
    auto memory = std::make_shared<Memory>();
    BotController* self = &bot;

    auto buy = Make<BotBuyZibbit>(bot);
    BotBuyZibbit& buying = *buy;
    auto purchase = Make<Sequence>(
        Make<ChooseRoadZibbit>(buying, street.road),
        Make<Parallel>(Until::FirstEnds, std::move(buy), Make<TakeBoughtZibbit>(bot, buying, street.road)),
        Make<CarryBoughtHome>(bot, buying), GoLock(bot, street));

    auto chase =
        Make<ForgetPlayer>(Make<Parallel>(Until::FirstEnds, Make<Sequence>(Make<BotChase>(bot), Make<BotAttack>(bot)),
                                          Make<Core::Bt::Wait>(ChaseTime)),
                           memory->blindUntil);

    auto mind = Make<Selector>(
        Make<Ask>(Make<IsHit>(bot), Watch::Lower, Make<BotStandUp>(bot)),
        Make<Ask>(Make<IsStun>(bot), Watch::Lower, Make<BotStun>(bot)),
        Make<Ask>(Make<IsPlayerVisible>(bot), Watch::Lower, std::move(chase),
                  [memory] { return Time::Now() >= memory->blindUntil; }),
        // What a chase or a hit interrupted on its way home goes on home.
        Make<Guard>([self] { return static_cast<bool>(self->_botAction->_StealSlot); }, Watch::Once,
                    CarryHome(bot, street)),
        Make<Ask>(Make<CheckStealZibbit>(bot), Watch::Once,
                  Make<Sequence>(Make<BotStealZibbit>(bot, street.victim), CarryHome(bot, street))),
        Make<Ask>(Make<CheckBuyZibbit>(bot), Watch::Once, std::move(purchase)),
        Make<Sequence>(Make<BotWait>(bot), Make<Selector>(Make<Sequence>(Make<BotRandomChance>(bot), Make<BotIdle>()),
                                                          Make<BotPatrol>(bot))));

    // The memory lives as long as the tree: the chase's gate holds it.
    return Make<Core::Bt::Repeat>(
        Make<Parallel>(Until::FirstEnds, Make<LookAround>(bot, street.eye, street.playerLayer), std::move(mind)));
}

}  // namespace Lunvik
