/*
 * Decides what a rival does next. Entering the move state picks a leg, which it walks itself or
 * passes to the jump or climb state; arrival leads through `GoOnFromNode` to a rest or another
 * leg. The states hold no data: progress is kept in the bot, so each switch can make a new object.
 */
#include "modes/kelvora/rivals/bot_states.h"

#include "modes/shared/walker/animator_parameters.h"

namespace Kelvora {
namespace {

void Advance(kvBotController& bot, float dt) {
    switch (bot.StepToTarget(dt)) {
        // The node is updated first because `GoOnFromNode` reads it without a null check.
        case LegStatus::Arrived: bot.currentNode = bot.targetNode; return GoOnFromNode(bot);
        case LegStatus::GaveUp:  // it starts again from the node nearest to where it stands
            bot.currentNode = bot.targetNode = nullptr;
            return bot.ChangeState(std::make_shared<BotIdleState>());
        default: return;
    }
}

}  // namespace

void GoOnFromNode(kvBotController& bot) {
    if (bot.currentNode->nodeSetting.IsRestingPlace()) return bot.ChangeState(std::make_shared<BotIdleState>());
    bot.ChangeState(std::make_shared<BotMoveState>());
}

void BotIdleState::Enter(kvBotController& bot) {
    bot.SetMoveAnim(false);
    bot.ResetPhysics();
    // There is no node after a leg was given up or the bot was thrown.
    if (!bot.currentNode) bot.currentNode = bot.FindNearestNode();
    bot.BeginWait();
}

void BotIdleState::Update(kvBotController& bot, float dt) {
    if (bot.StepWait(dt)) bot.ChangeState(std::make_shared<BotMoveState>());
}

void BotMoveState::Enter(kvBotController& bot) {
    const auto way = bot.PickConnection();
    // At a dead end the bot idles for the node's waiting time, then tries to pick again.
    if (!way) return bot.ChangeState(std::make_shared<BotIdleState>());
    switch (*way) {
        case NodeTraversalType::Walk: return bot.SetMoveAnim(true);
        case NodeTraversalType::Jump: return bot.ChangeState(std::make_shared<BotJumpState>());
        case NodeTraversalType::Climb: return bot.ChangeState(std::make_shared<BotClimbState>());
    }
}

void BotMoveState::Update(kvBotController& bot, float dt) {
    // Only a walk is stepped here, as entering with a jump or a climb has already switched state.
    Advance(bot, dt);
}

void BotClimbState::Enter(kvBotController& bot) {
    bot.anim->SetBool(Common::AnimatorParameters::Is_Climb, true);
}

void BotClimbState::Update(kvBotController& bot, float dt) {
    Advance(bot, dt);
}

void BotClimbState::Exit(kvBotController& bot) {
    bot.anim->SetBool(Common::AnimatorParameters::Is_Climb, false);
}

}  // namespace Kelvora
