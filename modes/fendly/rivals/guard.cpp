/*
 * Steers a guard between sleeping, looking, catching and running. Players crossing its zone or
 * fleeing its house set the target and flags first, and then a state is chosen, which OnUpdate
 * ticks. A pursuit ends through DropPursuit, which also releases a catch, and its callers then
 * give the guard a new target and state. The speed methods decide whether a chase pounces or
 * builds up slowly.
 */
#include "modes/fendly/rivals/guard.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/guard_states.h"
#include "modes/fendly/rivals/guard_triggers.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Fendly {

void NpcController::OnWake() {
    catchPlayerState = std::make_shared<NpcCatchPlayerState>();
    lookingState = std::make_shared<NpcLookingState>();
    runState = std::make_shared<NpcRunState>();
    sleepState = std::make_shared<NpcSleepState>();
}

void NpcController::OnStart() {
    oldSpeed = agent->speed;
    ChangeState(lookingState);
}

void NpcController::OnUpdate() {
    if (isDisabled) return StopMove();
    // caughtPlayerTarget is set before isHoldingPlayer goes up and cleared after it goes down, so
    // it can be read whenever the flag is up.
    if (isHoldingPlayer && !caughtPlayerTarget->IsCaughtByNpc()) ForceBackToHouseAndSleep();  // lost to a respawn
    UpdateState(Time::Delta());
}

void NpcController::ChangeState(State newState) {
    if (!newState || isDisabled) return;
    isChangingState = true;
    SwitchTo(std::move(newState));
    isChangingState = false;
}

void NpcController::OnPlayerEnterZone(Transform& player) {
    if (isHoldingPlayer) return;
    hasPlayerInZone = true;
    target = player;
    ChangeState(NpcBehaviorSelector::OnPlayerEnterZone(*this));
}

// Leaving in the middle of a catch sends the guard straight to its post; otherwise the selector
// decides. During a hold the target is the house, so the caught player no longer matches it.
void NpcController::OnPlayerExitZone(Transform& player) {
    if (target != player) return;
    hasPlayerInZone = false;
    if (isHoldingPlayer) return;
    if (currentState() == catchPlayerState) return ForceBackToHouseAndSleep();
    target = nullptr;
    ChangeState(NpcBehaviorSelector::OnPlayerExitZone(*this));
}

void NpcController::OnTransformedPlayerExitHouse(Transform& player) {
    if (isDisabled) return;
    target = player;
    hasPlayerInZone = isHoldingPlayer = false;
    isChasingTransformedPlayer = true;
    ChangeState(runState);
}

// Leaves `target` and the current state alone, so callers must set both afterwards. The attack
// collider is switched off here because a swing may be cut short before its end.
void NpcController::DropPursuit() {
    if (std::exchange(isChasingTransformedPlayer, false)) Ui().warningPanel->HideWarningUntilHide();
    hasPlayerInZone = false;
    LetGo();
    HardStopAgent();
    StopDataSpeedRamp();
    npcAction->colAttack->SetEnabled(false);
    houseNpc->npcZone->Rearm();
}

void NpcController::ForceBackToHouseAndSleep() {
    DropPursuit();
    agent->Warp(houseNpc->pointHouse->position());
    target = nullptr;
    ChangeState(sleepState);
}

void NpcController::OnAttackHitPlayer() {
    DropPursuit();
    target = houseNpc->pointHouse;
    // The target changes at once, but the run home starts 0.02 seconds later and so not inside the
    // call that reported the hit.
    After(0.02f, [this] { ChangeState(runState); });
}

// Without a data row this falls back on the agent's own speed, which is 0 until OnStart has
// recorded it.
float NpcController::BaseSpeed() const {
    return data ? static_cast<float>(data->EnenmySpeed) : oldSpeed;
}

// Starts from a fresh ramp and replaces it with the pounce only for a strictly faster guard.
// Against a SpeedPlus of 40, a base speed of 40 ramps up and 41 pounces.
void NpcController::SetupCatchMoveSpeed() {
    ResetDataSpeedRamp();
    if (BaseSpeed() <= static_cast<float>(Profile().SpeedPlus)) return;
    isUsingDataSpeedRamp = false;
    useInstantCatchSpeed = true;
    agent->speed = catchInstantSpeed;
}

void NpcController::ResetDataSpeedRamp() {
    // Has to come first, as it lowers the ramp flag and restores the agent's speed, both of which
    // are set anew below.
    StopDataSpeedRamp();
    isUsingDataSpeedRamp = true;
    agent->speed = 0;
}

void NpcController::StopDataSpeedRamp() {
    isUsingDataSpeedRamp = useInstantCatchSpeed = false;
    dataSpeedTimer = 0;
    agent->speed = oldSpeed;
}

// Meant to be called once a frame, since each call advances the ramp by a frame's time. With a
// base speed of 20 and a ramp of 10 seconds, the speed is 5 after 2.5 seconds and stays at 20 from
// the tenth. It is worked out from the base each time, so the factor does not compound.
void NpcController::MoveToByDataSpeed(Vec3 position) {
    agent->speed = useInstantCatchSpeed ? catchInstantSpeed : BaseSpeed();
    if (isUsingDataSpeedRamp) agent->speed *= Clamp01((dataSpeedTimer += Time::Delta()) / dataSpeedRampTime);
    MoveTo(position);
}

void NpcController::MoveToByPlayerSpeedPlus(Vec3 position) {
    agent->speed = Profile().GetTrueSpeedByLevel(Profile().speedLevel);
    MoveTo(position);
}

void NpcController::MoveTo(Vec3 position) {
    if (!isDisabled) Shared::WalkTo(*agent, position);
}

// Limits how often a new path is asked for. With an interval of 0.15, an order at 5.00 seconds
// makes calls before 5.15 do nothing, and the guard keeps to its last destination.
void NpcController::MoveToTarget() {
    if (!target || Time::Now() < nextChaseUpdateTime) return;
    nextChaseUpdateTime = Time::Now() + chaseUpdateInterval;
    MoveTo(target->position());
}

void NpcController::StopMove() {
    Shared::Halt(*agent);
}

void NpcController::HardStopAgent() {
    StopMove();
    agent->Warp(transform().position());
}

bool NpcController::ReachedDestination(float tolerance) const {
    return Shared::HasArrived(*agent, tolerance);
}

// Infinity without a target makes any test for being within range fail.
float NpcController::DistanceToTarget() const {
    return target ? Distance(transform().position(), target->position()) : Infinity;
}

void NpcController::LookAtTarget() {
    constexpr float TurnRate = 12;
    if (target) Shared::TurnTowards(transform(), target->position(), Time::Delta() * TurnRate);
}

// Writes all four flags on each call, so exactly one is up afterwards.
void NpcController::SetAnim(NpcAnimState state) {
    anim->SetBool("idle", state == NpcAnimState::Idle);
    anim->SetBool("run", state == NpcAnimState::Run);
    anim->SetBool("attack", state == NpcAnimState::Attack);
    anim->SetBool("sleep", state == NpcAnimState::Sleep);
}

void NpcAnimation::OnClipEvent(std::string_view name) {
    if (name == "StartAttack") StartAttack();
    if (name == "EndAttack") EndAttack();
}

}  // namespace Fendly
