/*
 * Finds players and agents by collider tag and acts on them: two trigger components pass the
 * contact on, the damage trap strikes whoever overlaps it, and the pooled effect pulls an agent in
 * and then flings it. In the damage trap, the enter and exit callbacks keep the records of who is
 * inside, while the tick deals the damage once a victim's time is due. Map changes, wins and
 * disabling empty those same records, so a victim can vanish from them between two ticks. The
 * effect runs on a cancellable timer and a routine, both stopped when it is disabled.
 */
#include "modes/quarrow/world/traps.h"

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/player/player_controller.h"

namespace Quarrow {
namespace {

bool Matches(TriggerTarget target, const Collider& other) {
    switch (target) {
        case TriggerTarget::Player: return other.HasTag(Tags::Player);
        case TriggerTarget::Enemy: return other.HasTag(Tags::Agent);
        case TriggerTarget::Both: return other.HasTag(Tags::Player) || other.HasTag(Tags::Agent);
    }
    return false;
}

// Gives an empty reference when the game controller or its camera controller is missing, so
// callers must test the result before shaking.
Ref<ShakeCamera> TheShake() {
    const auto controller = GameController::Instance();
    return controller && controller->cameraController ? controller->cameraController->_ShakeCamera : Ref<ShakeCamera>{};
}

}  // namespace

// ---- Triggers

bool CallOnTriggerComponent::ShouldTrigger(const Collider& other) const {
    return Matches(target, other);
}

void CallOnTriggerComponent::OnTriggerEnter(Collider& other) {
    if (ShouldTrigger(other)) OnEnter(other);
}

void CallOnTriggerComponent::OnTriggerExit(Collider& other) {
    if (ShouldTrigger(other)) OnExit(other);
}

bool TrapTrigger::IsValidTarget(const Collider& other) const {
    switch (triggerTarget) {
        case TriggerTarget::Player: return other.HasTag(PlayerTag);
        case TriggerTarget::Enemy: return other.HasTag(EnemyTag);
        case TriggerTarget::PlayerAndEnemy: return other.HasTag(PlayerTag) || other.HasTag(EnemyTag);
    }
    return false;
}

void TrapTrigger::OnTriggerEnter(Collider& other) {
    // Calling an empty std::function throws, so a trap with nothing wired has to be ruled out
    // here.
    if (IsValidTarget(other) && onTriggered) onTriggered();
}

// ---- Damage over time

void DOTTrap::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    const auto controller = GameController::Instance();
    if (!controller) return;
    // Each handler is taken off before it is added, so enabling twice in a row still leaves one
    // subscription per event.
    controller->MapChanged.Remove(this);
    controller->PlayerChanged.Remove(this);
    controller->MapChanged.Add(this, &DOTTrap::ClearAll);
    controller->PlayerChanged.Add(this, &DOTTrap::OnPlayerChanged);
    BindWinEvent(controller->Player);
}

void DOTTrap::OnTickableDisabled() {
    if (const auto controller = GameController::Instance()) {
        controller->MapChanged.Remove(this);
        controller->PlayerChanged.Remove(this);
    }
    UnbindWinEvent();
    ClearAll();
    TickableBehaviour::OnTickableDisabled();
}

void DOTTrap::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) return CachePlayer(other);
    if (other.HasTag(Tags::Agent)) return CacheAgent(other);
}

void DOTTrap::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) return ReleasePlayer(false, true);
    if (other.HasTag(Tags::Agent)) return ReleaseAgent(other);
}

// Counts colliders, not bodies: a player with two tagged colliders inside brings playerOverlaps to
// 2, and both must leave before ReleasePlayer lets go. Setting the damage time to now makes the
// first strike due on the next tick.
void DOTTrap::CachePlayer(Collider& other) {
    const auto entering = other.object().FindInParents<PlayerController>();
    if (!entering) return Log::Info("dot trap missing player controller");
    if (!entering->Health) return Log::Info("dot trap missing character health");
    // A different player is let go by force first, so that its overlap count and its OnDie handler
    // do not carry over to the one entering.
    if (player && player != entering) ReleasePlayer(true, true);
    player = entering;
    player->OnDie.Remove(this);
    player->OnDie.Add(this, [this] { ReleasePlayer(true, true); });
    playerHealth = player->Health;
    ++playerOverlaps;
    nextPlayerDamageTime = static_cast<float>(Time::Now());
}

void DOTTrap::CacheAgent(Collider& other) {
    const auto agent = other.object().FindInParents<AgentController>();
    if (!agent) return Log::Info("dot trap missing agent controller");
    if (!agent->Health) return Log::Info("dot trap missing agent health");
    auto [entry, isNew] = agentDamages.try_emplace(agent.Get());
    // The map is keyed by address, and a new agent may sit where an old one was. A record whose
    // reference does not match is therefore started afresh instead of having its count raised.
    if (isNew || entry->second.Agent != agent) {
        entry->second = {agent, agent->Health, static_cast<float>(Time::Now()), 1};
    } else {
        ++entry->second.OverlapCount;
    }
}

// Without force, one exit takes one overlap away: from 2 it goes to 1 and the player stays held,
// from 1 it goes to 0 and the player is released. The count stops at 0, so a late exit after a
// forced release cannot make it negative. With force, the count is dropped whatever it was.
void DOTTrap::ReleasePlayer(bool forced, bool resetFlash) {
    if (forced) {
        playerOverlaps = 0;
    } else if ((playerOverlaps = std::max(0, playerOverlaps - 1)) > 0) {
        return;
    }
    // The flash reset and the unsubscribing go through these references, so they are cleared last.
    if (resetFlash && playerHealth) playerHealth->ResetFlash();
    if (player) player->OnDie.Remove(this);
    player = {};
    playerHealth = {};
}

void DOTTrap::ReleaseAgent(Collider& other) {
    const auto agent = other.object().FindInParents<AgentController>();
    const auto entry = agent ? agentDamages.find(agent.Get()) : agentDamages.end();
    if (entry == agentDamages.end()) return;
    if (--entry->second.OverlapCount > 0) return;
    if (entry->second.Health) entry->second.Health->ResetFlash();
    agentDamages.erase(entry);
}

void DOTTrap::OnTickableUpdated(float /*dt*/) {
    if (damagePerTick <= 0) return Log::Info("dot trap damage must be positive");
    const float now = static_cast<float>(Time::Now());
    if (playerOverlaps > 0 && now >= nextPlayerDamageTime) {
        if (!player) {
            ReleasePlayer(true, false);
        } else {
            // The next strike is counted from this tick, not from the time that was due. With an
            // interval of 0.5, a strike at 10.02 makes the next one due at 10.52, and a long frame
            // costs one strike instead of several.
            nextPlayerDamageTime = now + damageInterval;
            HurtPlayer();
        }
    }
    if (agentDamages.empty()) return;
    // Erasing inside the range-for would invalidate its iterator, so stale keys are gathered here
    // and erased after the loop.
    agentRemoveBuffer.clear();
    for (auto& [key, record] : agentDamages) {
        if (!record.Agent || !record.Health || !record.Agent->IsActiveAndEnabled() ||
            !record.Agent->object().IsActive()) {
            agentRemoveBuffer.push_back(key);
        } else if (now >= record.NextDamageTime) {
            record.NextDamageTime = now + damageInterval;
            HurtAgent(*record.Agent, record);
        }
    }
    for (const auto* key : agentRemoveBuffer) agentDamages.erase(key);
}

void DOTTrap::HurtPlayer() {
    // Held here: a lethal tick lets the player go before it strikes.
    const Ref<PlayerController> victim = player;
    const Ref<CharacterHealth> health = playerHealth;
    if (!victim || !health) return Log::Info("dot trap missing player references");
    if (health->isDead) return;
    // Health of 5 against damage of 5 leaves 0, which already counts as lethal.
    const bool lethal = health->GetCurrentHealth() - damagePerTick <= 0;
    if (lethal) {
        victim->MarkDotTrapDeath(true);
        // Releasing first takes the trap's OnDie handler off, so the death caused below does not
        // come back into ReleasePlayer. The flash is left alone, since the strike is still to
        // come.
        ReleasePlayer(true, false);
    }
    health->OnBeingAttacked(damagePerTick, overrideColor);
    if (!lethal) {
        if (const auto shake = TheShake()) shake->StartShake(shakeDuration, shakeMagnitude);
    }
}

void DOTTrap::HurtAgent(AgentController& agent, AgentDamageData& record) {
    if (!record.Health) return Log::Info("dot trap missing agent references");
    agent.OnRecieveDamage(damagePerTick, SlapType::NormalSlap, {}, false, overrideColor);
}

// Binding the same player again changes nothing, which keeps ClearAll subscribed once. A null
// player just drops the old binding.
void DOTTrap::BindWinEvent(Ref<PlayerController> newPlayer) {
    if (newPlayer && newPlayer == winEventPlayer) return;
    UnbindWinEvent();
    winEventPlayer = newPlayer;
    if (winEventPlayer) winEventPlayer->OnWinGame.Add(this, &DOTTrap::ClearAll);
}

void DOTTrap::UnbindWinEvent() {
    if (winEventPlayer) winEventPlayer->OnWinGame.Remove(this);
    winEventPlayer = {};
}

void DOTTrap::OnPlayerChanged(Ref<PlayerController> newPlayer) {
    // A new body, a new skin: the old one's overlap must not go on hurting it outside the trap.
    ReleasePlayer(true, true);
    BindWinEvent(newPlayer);
}

void DOTTrap::ClearAll() {
    ReleasePlayer(true, true);
    for (auto& [key, record] : agentDamages) {
        if (record.Health) record.Health->ResetFlash();
    }
    agentDamages.clear();
    agentRemoveBuffer.clear();
}

// ---- Effects

void Effect::ScheduleReturn(std::function<void(Effect&)> onCompleted) {
    // A pending return is called off first, so a reused effect is not sent back by the timer of
    // its earlier use.
    life.Cancel();
    if (lifeTime <= 0) return onCompleted(*this);
    life.After(lifeTime, [this, onCompleted = std::move(onCompleted)] { onCompleted(*this); }).Unscaled();
}

void Effect::ConfigurePull(Ref<AgentController> target, DamageEffectType explosion) {
    explosionEffect = explosion;
    PlayOnTarget(target);
}

void Effect::PlayOnTarget(Ref<AgentController> target) {
    if (!enablePull) return;
    if (!target) return Log::Info("effect missing target");
    const auto body = target->object().Find<Body>();
    if (!body) return Log::Info("effect missing target rigidbody");
    pullRoutine.Stop();
    pullRoutine = RunRoutine(Pull(target, body));
}

// Stuns the target, swaps its drag for pullDrag while the pull lasts, then restores the drag,
// spawns the explosion if one is set and throws the body off. It advances one step per frame.
Task Effect::Pull(Ref<AgentController> target, Ref<Body> body) {
    target->ApplyStun(pullDuration);
    const float drag = body->drag;
    body->drag = pullDrag;
    // The target may be gone or inactive after any co_await, so it is tested again before each
    // step.
    for (float elapsed = 0; elapsed < pullDuration && target && target->object().IsActive(); elapsed += Time::Delta()) {
        const Vec3 offset = transform().position() - body->transform().position();
        Vec3 pull = Axis::Up * pullUpForce;
        // The lift applies throughout, but the sideways draw stops near the centre. With the
        // defaults, a target 2 units away gets 20 towards the effect plus 6 upwards per second; at
        // 0.5 it gets the 6 alone.
        if (Length(offset) > pullStopDistance) pull += Normalized(offset) * pullForce;
        body->AddVelocity(pull * Time::Delta());
        co_await NextFrame();
    }
    if (!body) co_return;
    body->drag = drag;
    if (explosionEffect != DamageEffectType::None && GameManager::Instance()) {
        Pool().InstantiateEffect(explosionEffect,
                                 (target ? target->transform().position() : transform().position()) + Axis::Up);
    }
    // The vertical part is at least 0.2, so the random direction points upwards and the fling does
    // not drive the body into the floor.
    const float x = Random().Range(-1.0f, 1.0f), y = Random().Range(0.2f, 1.0f), z = Random().Range(-1.0f, 1.0f);
    const Vec3 way{x, y, z};
    const Vec3 direction = Length(way) > 1e-5f ? Normalized(way) : Vec3{};
    body->AddImpulse(direction * Random().Range(explodeForceMin, explodeForceMax) + Axis::Up * explodeUpForce);
}

void Effect::OnDisable() {
    PooledEffect::OnDisable();
    life.Cancel();
    pullRoutine.Stop();
}

}  // namespace Quarrow
