/*
 * Holds what a rival does while no ride or hit has it: idle, visit the shop, stroll, attack, or
 * run an errand to the box pad or home. Each state finishes by calling ChooseNextBehavior, which
 * rolls for the next one through the selector at the end. The state objects are kept and reused,
 * so Enter has to reset their timers and flags.
 */
#include "modes/fendly/rivals/bot_states.h"

#include "modes/fendly/world/house.h"

namespace Fendly {

void BotIdleState::Enter(fyBotController& bot) {
    timer = 0;
    bot.StopMove();
}

void BotIdleState::Update(fyBotController& bot, float dt) {
    if ((timer += dt) >= bot.duration) bot.ChooseNextBehavior();
}

void BotRunState::Enter(fyBotController& bot) {
    timer = 0;
    waitingAtShop = false;
    bot.SetRunAnim();
    bot.target = runType == BotRunType::ToShop ? bot.shopPoint : nullptr;
    if (runType == BotRunType::SafeRoam) bot.MoveTo(bot.GetRandomSafePosition());
}

void BotRunState::Update(fyBotController& bot, float dt) {
    runType == BotRunType::ToShop ? VisitShop(bot, dt) : Roam(bot, dt);
}

void BotRunState::VisitShop(fyBotController& bot, float dt) {
    constexpr float ShoppingTime = 10;  // seconds
    if (!bot.target) return bot.ChooseNextBehavior();
    // The timer starts only on arrival, so the walk does not count towards the ten seconds. Once
    // waiting, the distance is not checked again.
    if (waitingAtShop) {
        if ((timer += dt) >= ShoppingTime) bot.ChooseNextBehavior();
        return;
    }
    waitingAtShop = Distance(bot.transform().position(), bot.target->position()) <= shopStopDistance;
    waitingAtShop ? bot.StopMove() : bot.MoveTo(bot.target->position());
}

void BotRunState::Roam(fyBotController& bot, float dt) {
    if ((timer += dt) >= roamDuration) return bot.ChooseNextBehavior();
    if (bot.ReachedDestination()) bot.MoveTo(bot.GetRandomSafePosition());
}

void BotAttackState::Enter(fyBotController& bot) {
    isAttacking = false;
    attackTimer = 0;
    if (!bot.target) bot.TargetPlayer();
}

void BotAttackState::Update(fyBotController& bot, float dt) {
    constexpr float RunningTurnSpeed = 10, SwingingTurnSpeed = 20;
    if (!bot.target) return bot.ChooseNextBehavior();
    const Vec3 victim = bot.target->position();
    // Range matters only until the first swing; a target that steps away later does not restart
    // the run.
    if (!isAttacking && Distance(bot.transform().position(), victim) > bot.attackRange) {
        bot.MoveTo(victim);
        bot.FaceTarget(victim, RunningTurnSpeed);
        // As near as it can get, and still out of reach: the player is upstairs.
        if (bot.ReachedDestination()) bot.ChooseNextBehavior();
        return;
    }
    // The first frame in range only raises the flag. With steps of 0.5 seconds the timer reads 0,
    // 0.5, 1, 1.5, 2, and the attack ends on the fifth frame.
    if (std::exchange(isAttacking, true)) attackTimer += dt;
    bot.StopMove();
    bot.FaceTarget(victim, SwingingTurnSpeed);
    bot.SetAttackAnim();
    if (attackTimer >= attackDuration) bot.ChooseNextBehavior();
}

void BotErrandState::Enter(fyBotController& bot) {
    // Asked once per errand, because the box pad's answer is random and could differ on a second
    // call.
    targetPos = Destination(bot);
    bot.SetRunAnim();
    bot.MoveTo(targetPos);
}

void BotErrandState::Update(fyBotController& bot, float) {
    // Ordered again on each update, since a ride that found no house leaves this state current but
    // the agent halted.
    bot.MoveTo(targetPos);
    if (!bot.ReachedDestination()) return;
    bot.StopMove();
    bot.ChooseNextBehavior();
}

Vec3 BotTransfomerBoxState::Destination(fyBotController& bot) const {
    return bot.GetRandomTransformerBoxPosition();
}

Vec3 BotBringZibbitState::Destination(fyBotController& bot) const {
    return bot.botHouse->pointBotHouse->position();
}

bool fyBotBehaviorSelector::Roll(int percent) {
    return Random().Range(0, 100) < percent;
}

// Out of 100 choices about 10 are idle, 13.5 the shop (15% of 90), 11.5 a stroll (15% of 76.5),
// 3.3 an attack (5% of 65) and 61.8 the box pad.
fyBotController::State fyBotBehaviorSelector::ChooseBehavior(fyBotController& bot) {
    // Each is a chance out of what the ones before it have left.
    constexpr int IdleChance = 10, ShopChance = 15, RoamChance = 15, AttackChance = 5;
    if (Roll(IdleChance)) return bot.idleState;
    const bool goesShopping = Roll(ShopChance);
    if (goesShopping || Roll(RoamChance)) {
        // Both outings share one state object, and its Enter reads runType, so this must be set
        // before the switch.
        bot.runState->runType = goesShopping ? BotRunType::ToShop : BotRunType::SafeRoam;
        return bot.runState;
    }
    return Roll(AttackChance) ? bot.attackState : bot.transformerBoxState;
}

}  // namespace Fendly
