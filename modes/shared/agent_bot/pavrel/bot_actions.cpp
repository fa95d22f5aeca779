/*
 * Lets a rival wander for up to five seconds at a time, and carries it through a hit. React starts
 * the effect and sets the length of the stun, OnUpdate decides how it ends, and OnExit gives the
 * body back to the agent.
 */
#include "modes/shared/agent_bot/pavrel/bot_actions.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "modes/shared/agent_bot/bot_animator.h"

namespace Pavrel {
namespace {

constexpr float WanderTime = 5;          // seconds
constexpr float ArrivalDistance = 0.5f;  // metres

}  // namespace

void BotMoveAction1::OnEnter() {
    timerInternal = 0;
    bot.MoveTo(bot.PickWanderPoint());
    bot.animator1->Moving(true);
    After(WanderTime, [this] {
        // Another state may have taken over by now, and deciding then would cut it short.
        if (bot.behaviour1->CurrentState == AiState::Move) Decide();
    });
}

void BotMoveAction1::OnUpdate(float dt) {
    if ((timerInternal += dt) >= WanderTime || bot.IsNearDestination(ArrivalDistance)) Decide();
}

void BotGotHitAction1::OnEnter() {
    timer = 0;
    hasExploded = false;
    bot.navAgent->SetEnabled(false);
    bot.rb->SetKinematic(false);
    stunDuration = React();
}

float BotGotHitAction1::React() {
    using enum Common::EffectType;
    // A fatal hit is always shown as a plain knock-back, whatever its effect, and lasts 2 s
    // instead of 3.
    switch (bot.willDieAfterHit ? Normal : bot.CurrentHitEffect) {
        case Normal: bot.HandlePhysicalKnockback(); return bot.willDieAfterHit ? 2 : 3;
        case FreezeHit: bot.ApplyFreezeLogic(); return 2;
        case RootHit: bot.ApplyRootLogic(); return 2;
        case EnergyPull: bot.ApplyPhysicsPullAndExplode(); return 3;
        case BlackHolePull: bot.ApplyPhysicsPullAndExplodeBlackHole(); return 6;
        case NukeStun: return 5;
        default: return 0.5f;
    }
}

void BotGotHitAction1::OnUpdate(float dt) {
    if ((timer += dt) < stunDuration) return;
    if (bot.willDieAfterHit) return GoTo(AiState::Die);
    if (bot.CurrentHitEffect != Common::EffectType::NukeStun || hasExploded) return Decide();
    bot.ExecuteExplosion();
    hasExploded = true;
    // The timer runs on: a nuke explodes at 5 s and the stun ends at 6 s.
    stunDuration += 1;
}

void BotGotHitAction1::OnExit() {
    // A pull that ended after the stun would let go of the body of a bot that is walking again.
    Engine::KillTweens(bot.transform());
    // A dying bot stays as it fell, without standing up first.
    if (bot.willDieAfterHit) return;
    bot.RecoverFromStun();
    bot.animator1->Moving(true);
}

}  // namespace Pavrel
