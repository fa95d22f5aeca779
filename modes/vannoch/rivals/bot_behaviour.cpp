/*
 * Ties each state of a rival to the action that runs it, and picks the state that comes next.
 * DecideNextGoal draws a fresh goal, in which a carried zibbit comes before any chance.
 * ResumePreviousTask goes back to the carrying or the search where it can, and otherwise draws as
 * well.
 */
#include "modes/vannoch/rivals/bot_behaviour.h"

#include "modes/shared/agent_bot/pavrel/bot_actions.h"
#include "modes/vannoch/rivals/bot_carry.h"
#include "modes/vannoch/rivals/bot_errands.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

using enum Pavrel::AiState;

BotBehaviour1::BotBehaviour1(BotController1& controller) : AIBehaviour1("ally"), controller1(controller) {
    Register<Shared::BotIdleAction1>(Idle, controller);
    Register<Pavrel::BotMoveAction1>(Move, controller);
    Register<Shared::BotDieAction1>(Die, controller);
    Register<Shared::BotFindHideSpotAction1>(FindHideSpot, controller);
    Register<Shared::BotJumpAction1>(Jump, controller);
    Register<Pavrel::BotGotHitAction1>(GotHit, controller);
    Register<Shared::BotFindTargetAction1>(FindTarget, controller);
    Register<Shared::BotAttackAction1>(Attack, controller);
    Register<BotMoveToShopAction1>(MoveToShop, controller);
    Register<BotFindCloseZibBit>(FindCloseZibBit, controller);
    Register<BotPickUpAction>(PickUpZibBit, controller);
    Register<BotTakeZibBitToSlot>(TakeZibbitToSlot, controller);
}

void BotBehaviour1::DecideNextGoal() {
    // The hide timer and the houses' triggers also reach a rival that a wave has taken.
    if (controller1.isDead || controller1.willDieAfterHit) return;
    StartCalculating();
    ChangeState(DrawGoal());
}

Pavrel::AiState BotBehaviour1::DrawGoal() const {
    if (controller1.carryController->carriedZibBit) return TakeZibbitToSlot;
    // Each chance is drawn only when those before it failed, so the later ones weigh less than
    // they read: Idle gets 10%, the shop 0.9 × 0.15 = 13.5%, Move about 11.5%, and the search the
    // remaining 65%.
    if (Random().Value() < 0.1f) return Idle;
    if (Random().Value() < 0.15f) return MoveToShop;
    if (Random().Value() < 0.15f) return Move;
    return FindCloseZibBit;
}

void BotBehaviour1::ResumePreviousTask() {
    if (controller1.carryController->IsCarrying()) return ChangeState(TakeZibbitToSlot);
    // The old target only tells whether to search on. Entering FindCloseZibBit draws a zibbit
    // anew, which may be a different one.
    const auto target = controller1.CurrentTargetZibBit;
    target && target->object().IsActive() ? ChangeState(FindCloseZibBit) : DecideNextGoal();
}

}  // namespace Vannoch
