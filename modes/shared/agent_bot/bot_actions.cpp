/*
 * Runs the states that rivals of any mode share: idling, hiding, jumping, attacking and dying. An
 * action works through the bot's agent and animator, and when it is done it asks the mind for the
 * next goal instead of choosing a state itself. Hiding and attacking give way to the jump as soon
 * as the agent is on a link. Since an action object serves every visit, OnEnter resets what must
 * not carry over.
 */
#include "modes/shared/agent_bot/bot_actions.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/shared/agent_bot/bot_animator.h"
#include "modes/shared/rivals/agent_walker.h"

namespace {

// Seconds.
constexpr float IdleTime = 10;
constexpr float JumpTime = 1;
constexpr float ChaseTime = 5;
constexpr float ReplanInterval = 0.2f;
constexpr float RESPAWN_DELAY = 3;

// Metres.
constexpr float ArrivalDistance = 0.5f;
constexpr float JumpHeight = 2.5f;
constexpr float ATTACK_RANGE = 3;

}  // namespace

namespace Shared {

void BotIdleAction1::OnEnter() {
    timer = 0;
    bot.StandStill();
}

void BotIdleAction1::OnUpdate(float dt) {
    if ((timer += dt) >= IdleTime) Decide();
}

void BotFindHideSpotAction1::OnEnter() {
    isWaiting = false;
    const auto shelter = bot.FindShelter();
    shelter ? bot.MoveTo(*shelter) : Decide();
}

void BotFindHideSpotAction1::OnUpdate(float) {
    if (!bot.CanWalk() || JumpsOverLink() || !bot.IsNearDestination(ArrivalDistance)) return;
    bot.StandStill();
    // The bot stays near its shelter for many ticks, but only the first may start the wait, or
    // each tick would add another decision.
    if (!std::exchange(isWaiting, true)) bot.WaitAndReturn();
}

void BotJumpAction1::OnEnter() {
    _isWaitingAfterJump = false;
    _waitTimer = 0;
    bot.navAgent->IsOnLink() ? StartJumpSequence() : ResumePreviousTask();
}

void BotJumpAction1::StartJumpSequence() {
    // Read before the agent is switched off, while it still has its link.
    const Vec3 end = bot.navAgent->currentLink()->end;
    bot.navAgent->Stop();
    bot.navAgent->SetEnabled(false);
    TurnTowards(bot.transform(), end);
    bot.animator1->TakeOff();
    _jumpTween = JumpTo(bot.transform(), end, JumpHeight, 1, JumpTime).OnComplete(this, [this, end] { Land(end); });
}

// The agent must be on before it can warp, and on the mesh before StopAgent has an effect. It then
// stands still until the rest is over.
void BotJumpAction1::Land(Vec3 end) {
    _isWaitingAfterJump = true;
    bot.animator1->Jump(false);
    bot.animator1->SetIDle();
    bot.navAgent->SetEnabled(true);
    bot.navAgent->Warp(end);
    bot.StopAgent();
}

void BotJumpAction1::OnUpdate(float dt) {
    // Time in the air does not count: with the default rest, a jump takes 1 s of flight and 1.5 s
    // of standing.
    if (!_isWaitingAfterJump || (_waitTimer += dt) < restAfterJump) return;
    _isWaitingAfterJump = false;
    ResumePreviousTask();
}

void BotJumpAction1::ResumePreviousTask() {
    bot.navAgent->Resume();
    bot.Mind().ResumePreviousTask();
}

void BotJumpAction1::OnExit() {
    // A goal chosen in mid-air must not find the agent switched off for good.
    if (_jumpTween.IsActive() && !bot.IsBeingHit()) _jumpTween.Complete();
    // After a hit in mid-air the tween is still running. Dropping it keeps Land from switching the
    // agent on while physics throws the body.
    _jumpTween.Kill();
    bot.animator1->Jump(false);
    bot.navAgent->Resume();
}

void BotAttackAction1::OnEnter() {
    chaseTimer = updatePathTimer = 0;
    bot.navAgent->Resume();
    bot.animator1->Moving(true);
}

void BotAttackAction1::OnUpdate(float dt) {
    if (!bot.CanWalk() || JumpsOverLink()) return;
    const Ref<Transform> target = bot.currentAttackTarget;
    // The five seconds run on while the bot strikes, so they limit the whole visit and not just
    // the pursuit.
    if (!target || !target->object().IsActive() || (chaseTimer += dt) >= ChaseTime) return Decide();
    if (Distance(bot.transform().position(), target->position()) > ATTACK_RANGE) return Chase(target->position(), dt);

    bot.StopAgent();
    bot.animator1->Moving(false);
    LookAtTarget(target->position(), dt);
    if (Time::Now() >= nextAttackTime) PerformAttack();
}

void BotAttackAction1::Chase(Vec3 target, float dt) {
    bot.navAgent->Resume();
    bot.animator1->Moving(true);
    // A new path is asked for every 0.2 s, about each twelfth tick at 60 per second, instead of on
    // every one.
    if ((updatePathTimer += dt) < ReplanInterval) return;
    updatePathTimer = 0;
    bot.MoveTo(target);
}

void BotAttackAction1::LookAtTarget(Vec3 target, float dt) {
    constexpr float TurnRate = 20;
    TurnTowards(bot.transform(), target, dt * TurnRate);
}

void BotAttackAction1::PerformAttack() {
    const float coolDown = bot.SwingWeapon();
    // This is a point in time that OnEnter leaves alone, so breaking off an attack and starting
    // another does not shorten the cool-down. One of 0.1 s or less counts as a full second.
    nextAttackTime = Time::Now() + (coolDown <= 0.1f ? 1 : coolDown);
    bot.animator1->OnAttackMelee();
}

void BotAttackAction1::OnExit() {
    bot.currentAttackTarget = {};
    bot.animator1->Moving(false);
    // On a link the path must stay: the jump that comes next reads its end from it.
    if (bot.CanWalk() && !bot.navAgent->IsOnLink()) Halt(*bot.navAgent);
}

void BotDieAction1::OnEnter() {
    _respawnTimer = RESPAWN_DELAY;
    bot.Die();
    bot.willDieAfterHit = false;
}

void BotDieAction1::OnUpdate(float dt) {
    // The timer is not reset here, so Respawn has to lead out of this state or it is called again
    // on the next tick.
    if ((_respawnTimer -= dt) <= 0) bot.Respawn();
}

void BotDieAction1::OnExit() {
    bot.col->SetEnabled(true);
}

}  // namespace Shared
