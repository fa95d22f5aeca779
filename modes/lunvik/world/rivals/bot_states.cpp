/*
 * Drives a rival bot through idling, wandering, locking its home, catching a zibbit, stealing one
 * and attacking. A state starts its walk in Enter, watches it in Update and clears its marks on
 * the bot in Exit; work that spans frames runs as a coroutine on the bot's routines. The states
 * share data through the bot: its agent, curZibbit, the stealing flag and the target fields. A
 * behaviour that ends or cannot go on asks BotBehaviorSelector for the next one or falls back to
 * idle. If curZibbit is still set on Exit, the catch state drops the load and the steal state
 * gives it back.
 */
#include "hub/kit/warning_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"

namespace Lunvik {
namespace {

constexpr float DropReach = 1;     // metres from the drop point at which a load is put down
constexpr float SlotReach = 0.2f;  // from a slot's button at which a thief takes what sits there
constexpr float TakeReach = 1.5f;  // metres: a path that ends farther from the button was cut off by the map
constexpr float LoadHover = 0.5f;

// Callers return straight after this, because the change of state may already have run their own
// Exit.
void ChooseAgain(LvBotController& bot) {
    bot.ChangeState(BotBehaviorSelector::ChooseBehavior(bot));
}

// Resume comes first because Halt leaves the agent stopped. With an unusable agent nothing happens
// at all, so a state that waits for arrival needs its own way out.
void WalkTo(LvBotController& bot, Vec3 where) {
    if (!bot.IsAgentUsable()) return;
    bot.agent->Resume();
    bot.agent->SetDestination(where);
    bot.SetMoveAnim(true);
}

// The walking animation is cleared even when the agent cannot be stopped, so a disabled bot does
// not stride on the spot.
void Halt(LvBotController& bot) {
    if (bot.IsAgentUsable()) bot.agent->Stop();
    bot.SetMoveAnim(false);
}

// The pose is cleared after the parenting because it is relative to the parent: the zibbit then
// sits exactly on the bot's holding point.
void Carry(LvBotController& bot, ZibbitChar& zibbit) {
    zibbit.object().SetParent(bot.pointZibbit);
    zibbit.transform().SetLocalPose({});
}

class BotIdleState final : public IBotState {
public:
    std::string_view Name() const override { return "BotIdleState"; }

    void Enter(LvBotController& bot) override {
        Halt(bot);
        bot.SetHitAnim(false);
        // The length is drawn anew on each entry; with limits of 1 and 3, a draw of 2.2 keeps the
        // bot standing for about 2.2 seconds.
        idleDuration = Random().Range(bot.idleDurationMin, bot.idleDurationMax);
        idleTimer = 0;
    }

    void Update(LvBotController& bot) override {
        idleTimer += Time::Delta();
        if (idleTimer >= idleDuration) ChooseAgain(bot);
    }

private:
    float idleTimer = 0, idleDuration = 0;
};

class BotMoveState final : public IBotState {
public:
    std::string_view Name() const override { return "BotMoveState"; }

    void Enter(LvBotController& bot) override {
        bot.randomDestination = bot.GetRandomPointInCollider();
        WalkTo(bot, bot.randomDestination);
        bot.SetHitAnim(false);
    }

    void Update(LvBotController& bot) override {
        // An unusable agent never got the order to walk and would never arrive, so that case also
        // ends the state.
        if (bot.HasReachedDestination() || !bot.IsAgentUsable()) ChooseAgain(bot);
    }

    void Exit(LvBotController& bot) override { Halt(bot); }
};

class BotLockHomeState final : public IBotState {
public:
    std::string_view Name() const override { return "BotLockHomeState"; }

    void Enter(LvBotController& bot) override {
        // Without a home no walk starts, and the new choice is left to Update so that the state
        // does not change while it is still being entered.
        if (!bot.myBotHome) return;
        WalkTo(bot, bot.myBotHome->lockPoint->position());
    }

    void Update(LvBotController& bot) override {
        if (!bot.myBotHome) return ChooseAgain(bot);
        if (!bot.HasReachedDestination()) return;
        constexpr float LockSeconds = 60;
        bot.myBotHome->LockDoor(LockSeconds);
        ChooseAgain(bot);
    }

    void Exit(LvBotController& bot) override { bot.SetMoveAnim(false); }
};

// Fetches a zibbit that GetRandomZibbit of the bot's own home returned. Update waits for arrival
// and starts PickUp once; PickUp loads the zibbit and goes on into PutDown, which seats it at
// home. From then on Update only keeps the path alive.
class BotCatchState final : public IBotState {
public:
    std::string_view Name() const override { return "BotCatchState"; }

    void Enter(LvBotController& bot) override {
        targetZibbit = bot.myBotHome ? bot.myBotHome->GetRandomZibbit() : Ref<ZibbitChar>{};
        if (targetZibbit) WalkTo(bot, targetZibbit->transform().position());
    }

    void Update(LvBotController& bot) override {
        // A load that was switched off elsewhere is let go before the new choice, so Exit does not
        // put an inactive zibbit on the floor.
        if (bot.curZibbit && !bot.curZibbit->object().IsActive()) {
            Log::Warning("The zibbit that a rival carried is gone");
            bot.curZibbit = nullptr;
            return ChooseAgain(bot);
        }
        if (bot.curZibbit) {
            const Vec3 drop = bot.myBotHome->pointDropSteal->position();
            // Mends a lost or redirected path. While one is being computed nothing is ordered,
            // since a new order each frame would keep restarting it. A destination 0.4 m from the
            // drop point is left alone; one 3 m away is replaced.
            if (!bot.agent->pathPending() && !(bot.agent->hasPath() && Length(bot.agent->destination() - drop) <= 1)) {
                WalkTo(bot, drop);
            }
            return;
        }
        if (targetZibbit && !targetZibbit->isBeingCarried && targetZibbit->object().IsActive()) {
            if (!picking && bot.HasReachedDestination()) {
                // Set before the coroutine starts, so that later frames at the destination cannot
                // start a second pick-up.
                picking = true;
                bot.routines.Run(PickUp(bot));
            }
            return;
        }
        // Reached when the target was taken, switched off or never found. After a delivery,
        // picking is still true, which keeps Update quiet for the one frame that PutDown waits
        // before choosing.
        if (!picking) ChooseAgain(bot);
    }

    void Exit(LvBotController& bot) override {
        Halt(bot);
        bot.stealing = bot.stealedNotDrop = false;
        targetZibbit = nullptr;
        bot.SetSpeed(bot.orginalSpeed);
        // PutDown has emptied curZibbit by the time it changes state, so the lines below serve
        // only an interrupted carry: the zibbit is unparented and set at the bot's x and z, at
        // floor height.
        if (!bot.curZibbit) return;
        auto& zibbit = *bot.curZibbit;
        zibbit.OnOutlineText();
        zibbit.object().SetParent(nullptr);
        const Vec3 at = bot.transform().position();
        zibbit.transform().SetPose({at.x, Layout::FloorY, at.z}, {});
        zibbit.OnDroppedFromPlayer();
        bot.curZibbit = nullptr;
    }

private:
    Task PickUp(LvBotController& bot) {
        Ref<LvBotController> self = bot;
        if (!targetZibbit || targetZibbit->isBeingCarried) {
            picking = false;
            ChooseAgain(bot);
            co_return;
        }
        bot.curZibbit = targetZibbit;
        bot.stealing = true;
        targetZibbit->isBeingCarried = true;
        targetZibbit->MarkWild(false);
        // Only a bot weaker than the zibbit is slowed. With a reduction of 0.3 and an original
        // speed of 5, it walks at 0.7 * 5 = 3.5.
        if (bot.streng < targetZibbit->strength) {
            bot.SetSpeed((1 - RivalReduction(targetZibbit->GetRarity())) * bot.orginalSpeed);
        }
        Carry(bot, *targetZibbit);
        co_await NextFrame();
        // The bot may have been destroyed during the wait, so the reference is tested before the
        // bot is used again.
        if (!self) co_return;
        WalkTo(bot, bot.myBotHome->pointDropSteal->position());
        co_await PutDown(bot);
    }

    // Waits for the path first, because the remaining distance means little until the path has
    // been computed.
    Task PutDown(LvBotController& bot) {
        while (bot.agent->pathPending()) co_await NextFrame();
        while (bot.agent->remainingDistance() > DropReach) co_await NextFrame();
        Halt(bot);
        bot.stealing = bot.stealedNotDrop = false;
        if (bot.curZibbit) bot.PutDownAtHome(*bot.curZibbit);
        bot.SetSpeed(bot.orginalSpeed);
        targetZibbit = nullptr;
        // Cleared before the state changes; otherwise Exit would take the seated zibbit out of the
        // home and drop it on the floor.
        bot.curZibbit = nullptr;
        co_await NextFrame();
        ChooseAgain(bot);
    }

    static float RivalReduction(RarityType rarity) {
        const float rate = pThirdPersonAction::ReductionRate(rarity);
        // A rarity without a positive rate still weighs the bot down: 0.8 leaves it a fifth of its
        // speed.
        return rate > 0 ? rate : 0.8f;
    }

    Ref<ZibbitChar> targetZibbit;
    bool picking = false;
};

// Robs a slot in the house the bot was given as its target, the player's or another rival's. The
// chain is PickSlot, Approach, StealZibbit, CarryHome, and each link checks again what may have
// changed while the bot walked.
class BotStealState final : public IBotState {
public:
    std::string_view Name() const override { return "BotStealState"; }

    void Enter(LvBotController& bot) override {
        // Routines left from an earlier state would go on steering the same agent.
        bot.StopRoutines();
        bot.SetMoveAnim(true);
        bot.stealing = true;
        if (!bot.targetHousePlayer && !bot.targetHouseBot) return;
        if (!PickSlot(bot)) return Log::Warning("No slot to steal from");
        WalkTo(bot, bot.targetPoint->position());
        bot.routines.Run(Approach(bot));
    }

    // Nothing to go for, or a choice that came while it was entering: it chooses afresh next frame.
    void Update(LvBotController& bot) override {
        if (!bot.targetSlotBot && !bot.targetSlotPlayer && !bot.curZibbit) ChooseAgain(bot);
    }

    void Exit(LvBotController& bot) override {
        Halt(bot);
        // The load goes back to its slot before the bot's steal fields are reset.
        if (bot.curZibbit) GiveBack(bot);
        bot.stealing = false;
        bot.ResetStealState();
        bot.targetPoint = nullptr;
        bot.SetCarryAnim(false);
    }

private:
    static bool HomeOpen(const LvBotController& bot) {
        // The player's house takes precedence when both targets are set; with neither, the home
        // counts as closed.
        return bot.targetHousePlayer ? bot.targetHousePlayer->isOpen
                                     : bot.targetHouseBot && bot.targetHouseBot->IsOpen();
    }

    static bool SlotFull(const LvBotController& bot) {
        if (bot.targetSlotPlayer) return bot.targetSlotPlayer->isDroped;
        return bot.targetSlotBot && bot.targetSlotBot->isDroped;
    }

    static bool PickSlot(LvBotController& bot) {
        // Both are cleared first, so at most one slot is set afterwards and a failed search leaves
        // none, which Update takes as the sign to choose again.
        bot.targetSlotPlayer = nullptr;
        bot.targetSlotBot = nullptr;
        if (bot.targetHousePlayer) {
            bot.targetSlotPlayer = bot.targetHousePlayer->StealableSlot();
            if (bot.targetSlotPlayer) bot.targetPoint = bot.targetSlotPlayer->btnSlot->transform();
        } else if (bot.targetHouseBot) {
            bot.targetSlotBot = bot.targetHouseBot->GetStealableSlot();
            if (bot.targetSlotBot) bot.targetPoint = bot.targetSlotBot->btnSlot;
        }
        return bot.targetSlotPlayer || bot.targetSlotBot;
    }

    Task Approach(LvBotController& bot) {
        while (bot.agent->pathPending()) co_await NextFrame();
        while (bot.agent->remainingDistance() > SlotReach) {
            // The house can close or the slot can empty while the bot is on its way, so both are
            // tested each frame. A closed house sends the bot to idle, which adds a pause; an
            // empty slot leads straight to a new choice.
            if (!HomeOpen(bot)) co_return bot.ChangeState(MakeIdleState());
            if (!SlotFull(bot)) co_return ChooseAgain(bot);
            co_await NextFrame();
        }
        // The slot emptied in the last stretch. If the same house has another one, a fresh
        // Approach takes over and this one ends.
        if (!SlotFull(bot)) {
            if (PickSlot(bot)) {
                WalkTo(bot, bot.targetPoint->position());
                bot.routines.Run(Approach(bot));
                co_return;
            }
            co_return ChooseAgain(bot);
        }
        Halt(bot);
        // Where the way to the slot ends short of it, nothing is taken through the walls.
        if (FlatDistance(bot.transform().position(), bot.targetPoint->position()) > TakeReach)
            co_return ChooseAgain(bot);
        // A frame passes between stopping and taking, so whether the slot can still be robbed is
        // asked only after it.
        co_await NextFrame();
        const bool available = bot.targetSlotPlayer ? bot.targetSlotPlayer->CanBeStolen()
                                                    : bot.targetSlotBot && bot.targetSlotBot->CanBeStolen();
        if (!available) co_return ChooseAgain(bot);
        StealZibbit(bot);
    }

    void StealZibbit(LvBotController& bot) {
        if (!HomeOpen(bot)) return bot.ChangeState(MakeIdleState());
        bot.SetCarryAnim(true);
        bool fromPlayer = false;
        if (bot.targetSlotPlayer && bot.targetSlotPlayer->CanBeStolen()) {
            bot.curZibbit = bot.targetSlotPlayer->curZibbitChar;
            // Marks the slot as being robbed while its zibbit is on the way; the slot itself is
            // emptied only in CarryHome.
            bot.targetSlotPlayer->isBeingStolen = true;
            bot.targetSlotPlayer->SetHideMoneyText();
            fromPlayer = true;
        } else if (bot.targetSlotBot && bot.targetSlotBot->CanBeStolen()) {
            bot.curZibbit = bot.targetSlotBot->curZibbitChar;
            bot.targetSlotBot->isBeingStolen = true;
        }
        // Nothing was there to take, so the bot must not go on counting as a thief.
        if (!bot.curZibbit) {
            bot.stealing = false;
            return ChooseAgain(bot);
        }
        Carry(bot, *bot.curZibbit);
        if (fromPlayer) {
            Ui().ShowStealWarning("Someone is stealing your " + bot.targetSlotPlayer->data.Name);
        }
        if (!bot.myBotHome) return;
        WalkTo(bot, bot.myBotHome->pointDropSteal->position());
        bot.routines.Run(CarryHome(bot));
    }

    Task CarryHome(LvBotController& bot) {
        while (bot.agent->pathPending()) co_await NextFrame();
        while (bot.agent->remainingDistance() > DropReach) co_await NextFrame();
        Halt(bot);
        bot.SetCarryAnim(false);
        // Kept in locals so that the robbed slot can still be emptied after the load has been put
        // down.
        const Ref<LVSlot> fromPlayer = bot.targetSlotPlayer;
        const Ref<LvSlotBot> fromBot = bot.targetSlotBot;
        auto& zibbit = *bot.curZibbit;
        zibbit.originalSlot = nullptr;  // its old slot is emptied below, not by the seating
        zibbit.originalSlotBot = nullptr;
        bot.PutDownAtHome(zibbit);
        if (fromPlayer) fromPlayer->ResetSlot();
        if (fromBot) fromBot->ResetSlot();
        bot.ResetStealState();
        bot.ChangeState(MakeIdleState());
    }

    static void GiveBack(LvBotController& bot) {
        auto& zibbit = *bot.curZibbit;
        // The zibbit's own record of its slot decides where it returns, not the bot's current
        // target. With no record it is left 0.5 above the bot's position, free of any parent.
        if (const Ref<LVSlot> slot = zibbit.originalSlot) {
            slot->ResetToSlot(bot.curZibbit, slot->brPlace);
        } else if (const Ref<LvSlotBot> slot = zibbit.originalSlotBot) {
            slot->ResetToSlot(bot.curZibbit, slot->pointZibbit);
        } else {
            zibbit.object().SetParent(nullptr);
            zibbit.transform().SetPosition(bot.transform().position() + Vec3{0, LoadHover, 0});
        }
        Log::Info("A rival gave back what it was stealing");
        bot.curZibbit = nullptr;
    }
};

// Chases a target and strikes once. Enter copies attackTarget into the state, Loop follows it
// frame by frame, and after the blow the bot goes to idle.
class BotAttackState final : public IBotState {
public:
    explicit BotAttackState(float attackRange) : attackRange(attackRange) {}

    std::string_view Name() const override { return "BotAttackState"; }

    void Enter(LvBotController& bot) override {
        target = bot.attackTarget;
        bot.isAttacking = false;
        if (!target || !bot.IsAgentUsable()) return;
        bot.SetMoveAnim(true);
        bot.agent->Resume();
        bot.routines.Run(Loop(bot));
    }

    // The loop ends the state; one that never began chooses again from here.
    void Update(LvBotController& bot) override {
        if (!target || !bot.IsAgentUsable()) ChooseAgain(bot);
    }

    void Exit(LvBotController& bot) override { Reset(bot); }

private:
    Task Loop(LvBotController& bot) {
        Ref<LvBotController> self = bot;
        for (;;) {
            if (!self) co_return;
            if (!target || !target->object().IsActive()) co_return ChooseAgain(bot);
            if (!bot.IsAgentUsable()) co_return;
            const float distance = Length(target->position() - bot.transform().position());
            // With a detect radius of 10 and an attack range of 2, a target at 12 is given up, one
            // at 6 is followed and one at 2 is struck.
            if (distance > bot.detectRadius) co_return ChooseAgain(bot);
            if (distance <= attackRange && !bot.isAttacking) {
                bot.isAttacking = true;
                bot.agent->Stop();
                bot.SetMoveAnim(false);
                const Vec3 way = Flat(target->position() - bot.transform().position());
                // A target straight above or below gives no direction to face, so under about a
                // millimetre of flat distance the old rotation stays.
                if (LengthSquared(way) > 1e-6f) bot.transform().SetRotation(LookRotation(way));
                if (bot.anim) bot.anim->SetBool("IsAttack", true);
                // The blow's animation gets 1.2 seconds; the bot may be gone by the end of it,
                // hence the test that follows.
                co_await Seconds(1.2f);
                if (!self) co_return;
                Reset(bot);
                co_return bot.ChangeState(MakeIdleState());
            }
            // Ordered again each frame because the target moves.
            if (!bot.isAttacking) WalkTo(bot, target->position());
            co_await NextFrame();
        }
    }

    // Runs after a blow and again from Exit, so it must be harmless to repeat.
    static void Reset(LvBotController& bot) {
        if (bot.IsAgentUsable()) bot.agent->Resume();
        bot.SetMoveAnim(false);
        if (bot.anim) bot.anim->SetBool("IsAttack", false);
        bot.SetHitAnim(false);
        bot.attackTarget = nullptr;
        bot.isAttacking = false;
    }

    Ref<Transform> target;
    float attackRange;
};

}  // namespace

// Like the makers below, returns a new object each time, so timers, targets and flags start fresh.
BotState MakeIdleState() {
    return std::make_shared<BotIdleState>();
}
BotState MakeMoveState() {
    return std::make_shared<BotMoveState>();
}
BotState MakeLockHomeState() {
    return std::make_shared<BotLockHomeState>();
}
BotState MakeCatchState() {
    return std::make_shared<BotCatchState>();
}
BotState MakeStealState() {
    return std::make_shared<BotStealState>();
}
BotState MakeAttackState(float attackRange) {
    return std::make_shared<BotAttackState>(attackRange);
}

}  // namespace Lunvik
