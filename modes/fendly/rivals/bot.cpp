/*
 * Runs a rival's behaviour as one state at a time and gives the states their means to walk, turn
 * and animate. OnUpdate ticks the current state, and a state that is done calls
 * ChooseNextBehavior, which asks the selector for the next. botAction->isDisabled gates this:
 * while a ride or a hit has the rival, no state is ticked and ChangeState refuses new ones.
 */
#include "modes/fendly/rivals/bot.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/bot_action.h"
#include "modes/fendly/rivals/bot_states.h"
#include "modes/fendly/world/map_manager.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/walker/animator_parameters.h"

namespace Fendly {

using namespace AnimatorParameters;

void fyBotController::OnWake() {
    idleState = std::make_shared<BotIdleState>();
    runState = std::make_shared<BotRunState>();
    attackState = std::make_shared<BotAttackState>();
    transformerBoxState = std::make_shared<BotTransfomerBoxState>();
    bringZibbitState = std::make_shared<BotBringZibbitState>();
}

void fyBotController::OnStart() {
    TargetPlayer();
    ChooseNextBehavior();
}

void fyBotController::OnUpdate() {
    if (botAction->isDisabled) return SetMoveAnim(false);
    // Comes before the state's update, so that whatever animation the state sets has the last word
    // in the frame.
    UpdateMoveAnimation();
    UpdateState(Time::Delta());
    if (!currentState()) ChooseNextBehavior();
}

void fyBotController::ChangeState(State newState) {
    if (newState && !botAction->isDisabled) SwitchTo(std::move(newState));
}

void fyBotController::ChooseNextBehavior() {
    ChangeState(fyBotBehaviorSelector::ChooseBehavior(*this));
}

void fyBotController::InterruptForHit() {
    IsInterrupted = true;
    // SwitchTo is called directly, since ChangeState ignores a null state and refuses changes
    // while isDisabled is up, as it is during a hit.
    SwitchTo(nullptr);
    StopMove();
}

// With empty hands no state is set here, and the next OnUpdate picks one because there is no
// current state.
void fyBotController::ResumeAfterHit() {
    IsInterrupted = false;
    SetIdleAnim();
    // No other behaviour leads home, and a rival with full hands never rides again.
    if (curZibbit) ChangeState(bringZibbitState);
}

void fyBotController::MoveTo(Vec3 position) {
    Shared::WalkTo(*agent, position);
}

// Also clears both attack flags, so a caller that wants to swing must set that animation
// afterwards.
void fyBotController::StopMove() {
    Shared::Halt(*agent);
    SetIdleAnim();
}

bool fyBotController::ReachedDestination(float tolerance) const {
    return Shared::HasArrived(*agent, tolerance);
}

void fyBotController::FaceTarget(Vec3 position, float turnSpeed) {
    Shared::TurnTowards(transform(), position, Time::Delta() * turnSpeed);
}

void fyBotController::TargetPlayer() {
    const auto player = Controller().playerController;
    target = player ? &player->transform() : nullptr;
}

void fyBotController::SetMoveAnim(bool isMoving) {
    anim->SetBool(IS_MOVE, isMoving);
}

void fyBotController::SetAnim(bool isMoving, bool isAttacking) {
    SetMoveAnim(isMoving);
    anim->SetBool(IS_ATTACK, isAttacking);
    anim->SetBool(IS_ATTACK_2, isAttacking);
}

void fyBotController::UpdateMoveAnimation() {
    SetMoveAnim(Shared::IsWalking(*agent));
    for (const ParameterId carrying : {BLEND___IDLE__ID, BLEND___MOVE__ID}) anim->SetFloat(carrying, curZibbit ? 1 : 0);
}

Vec3 fyBotController::GetRandomSafePosition() {
    return Controller().safeZone->GetRandomPosition();
}

Vec3 fyBotController::GetRandomTransformerBoxPosition() {
    return Controller().zoneTranformerBox->GetRandomPosition();
}

}  // namespace Fendly
