/*
 * Runs the allies that keep the player company, from their spawning at a checkpoint to their
 * return to the pool, and marks the target ahead of the player. AllyManager puts a pooled ally on
 * the mesh and calls SetInfo, which arms it and starts its behaviour; from then on the ally's tick
 * moves the behaviour and draws a new state every few seconds. Attacks on the player go through
 * one shared slot, which an ally takes before it attacks and gives up on release, since a slot
 * still held keeps the others from attacking. PlayerTargeting reads the state that the tick copies
 * out of the behaviour.
 */
#include "modes/glastor/rivals/ally.h"

#include "engine/anim/animator.h"
#include "engine/async/tweens.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/weapons/player_weapon.h"

namespace Glastor {

namespace {

constexpr float ArmedChance = 0.7f;
constexpr float SwingOpen = 0.2f, SwingClose = 0.3f;  // seconds

}  // namespace

Ref<AllyPlayer>& AllyGlobalManager::CurrentPlayerAttacker() {
    return PerRun<Ref<AllyPlayer>>();
}

void AllyGlobalManager::SetPlayerAttacker(AllyPlayer& attacker) {
    Ref<AllyPlayer>& current = CurrentPlayerAttacker();
    if (current && current.Get() != &attacker) {
        current->ChooseRandomBehavior();
        current->ScheduleNextBehaviorChange();
    }
    CurrentPlayerAttacker() = attacker;
}

// Empties the slot for its holder alone, so Release can pass a bot that was not attacking without
// taking the turn from the one that is.
void AllyGlobalManager::ClearPlayerAttacker(const AllyPlayer& attacker) {
    Ref<AllyPlayer>& current = CurrentPlayerAttacker();
    if (current.Get() == &attacker) current = {};
}

void AllyWeapon::PerformAttack() {
    if (!weaponController || !weaponController->currentMeleeScript || !weaponController->currentData) return;
    weaponController->currentMeleeScript->SetActiveDamage(true, SwingOpen);
    // The weapon is looked up again when the swing closes, as it may have been changed or put away
    // in those 0.3 s.
    After(SwingClose, [this] {
        if (weaponController && weaponController->currentMeleeScript)
            weaponController->currentMeleeScript->SetActiveDamage(false, 0);
    });
}

// The actions ask this before they stop or steer the agent: it must be enabled, on an active body
// and standing on the mesh.
bool AllyPlayer::AgentValid() const {
    return navAgent && navAgent->enabled() && object().IsActive() && navAgent->IsOnMesh();
}

void AllyPlayer::SetInfo(bool wanderOnly) {
    WanderOnly = wanderOnly;
    AllyOutFit->SetRandomSkin();
    // Collects the slaps that the melee pool holds. If there are none, HasWeapon stays false and
    // the ally wears NormalSlap, whatever the draw gives.
    std::vector<SlapType> armed;
    for (const SlapType slap : EnumValues<SlapType>()) {
        if (Game().Pooling.MeleeWeapons.Has(slap)) armed.push_back(slap);
    }
    HasWeapon = !armed.empty() && Random().Value() < ArmedChance;
    PlayerWeapon->SetInfoWeapon(HasWeapon ? armed[Random().Range(0, static_cast<int>(armed.size()))]
                                          : SlapType::NormalSlap);
    // The skin set above may bring its own animator, which has to be in place before StartBehavior
    // enters Move and asks for the run.
    if (AllyOutFit->currentAnimator) playerAnimator->animator = AllyOutFit->currentAnimator;
    // Made once and kept: an ally that is set up again restarts the same behaviour, and
    // StartBehavior reads its checkpoint count afresh.
    if (!behaviour) behaviour = std::make_unique<AllyPlayerBehaviour>(*this);
    behaviour->StartBehavior(AiState::Move);
    nextAttackTime = Time::Now() + 1;
}

void AllyPlayer::OnTickableUpdated(float dt) {
    if (!behaviour || !navAgent) return;
    behaviour->Update(dt);
    AiState = behaviour->CurrentState;
    // Both values are 0 on a new ally, so its first tick draws at once; later draws come 3 to 6 s
    // apart and cut short whatever state it is in.
    if ((behaviorTimer += dt) >= nextBehaviorChangeTime) {
        ChooseRandomBehavior();
        ScheduleNextBehaviorChange();
    }
    // An ally that has left the mesh is put back on the nearest point within 10 m; if there is
    // none, the next tick tries again.
    if (navAgent->enabled() && object().IsActive() && !navAgent->IsOnMesh()) {
        if (const auto onMesh = Navigation::NearestPoint(transform().position(), 10)) navAgent->Warp(*onMesh);
    }
}

void AllyPlayer::ScheduleNextBehaviorChange() {
    nextBehaviorChangeTime = Random().Range(3.0f, 6.0f);
    behaviorTimer = 0;
}

void AllyPlayer::ResetToRandomBehavior() {
    ChooseRandomBehavior();
    ScheduleNextBehaviorChange();
}

// Draws the next state. The holder of the attack slot first gives it up in 80% of draws, or else
// keeps it and goes to FindTarget. Then an armed ally attacks below 0.05, seeks a target below
// 0.15, wanders below 0.55 and idles above that: 0.10 means FindTarget, 0.30 a stroll. An unarmed
// one wanders below 0.6 and idles otherwise.
void AllyPlayer::ChooseRandomBehavior() {
    if (!behaviour) return;
    if (AllyGlobalManager::CurrentPlayerAttacker().Get() == this) {
        if (Random().Value() < 0.8f || !HasWeapon) {
            AllyGlobalManager::ClearPlayerAttacker(*this);
        } else {
            return behaviour->ChangeState(AiState::FindTarget);
        }
    }
    const float r = Random().Value();
    if (HasWeapon) {
        if (r < 0.05f) {
            // With the slot taken by another ally the draw changes nothing, and this one carries
            // on in its present state.
            if (AllyGlobalManager::CurrentPlayerAttacker()) return;
            AllyGlobalManager::SetPlayerAttacker(*this);
            // Set before the state changes, because the attack action falls back to FindTarget
            // when it has no active target.
            if (const auto player = ThePlayer()) Target = player->transform();
            return behaviour->ChangeState(AiState::Attack);
        }
        if (r < 0.15f) return behaviour->ChangeState(AiState::FindTarget);
        if (r < 0.55f) {
            WanderOnly = true;
            return behaviour->ChangeState(AiState::Move);
        }
        return behaviour->ChangeState(AiState::Idle);
    }
    if (r < 0.6f) {
        WanderOnly = true;
        return behaviour->ChangeState(AiState::Move);
    }
    behaviour->ChangeState(AiState::Idle);
}

void AllyPlayer::TakeDamage(EffectType effect) {
    // Stored ahead of the state change: the GotHit action picks its stun from this field as it
    // enters.
    CurrentHitEffect = effect;
    if (behaviour) behaviour->ChangeState(AiState::GotHit);
    const Vec3 at = transform().position();
    Pooling& pool = Game().Pooling;
    switch (effect) {
        case EffectType::FreezeHit:
        case EffectType::RootHit:
        case EffectType::EnergyPull:
            // The second effect is the enum value right after the hit's own, so these three and
            // their followers must stay next to each other in EffectType.
            pool.SpawnEffectSequence(effect, static_cast<EffectType>(static_cast<int>(effect) + 1), at, 0.2f, object());
            break;
        case EffectType::BlackHolePull:
            pool.SpawnEffectSequence(effect, EffectType::BlackHoleExplosive, at, 6, object());
            break;
        default: pool.InstantiateEffect(effect, at, object()); break;
    }
}

void AllyPlayer::Die() {
    if (behaviour) behaviour->ChangeState(AiState::Die);
}

// Undoes what a hit may have changed, whichever it was: the body is kinematic again, a frozen
// animator runs, and a switched-off agent is back on the mesh. The GotHit action calls it on
// leaving.
void AllyPlayer::ResetStatus() {
    rb->SetKinematic(true);
    if (playerAnimator->animator) playerAnimator->animator->SetSpeed(1);
    if (!navAgent) return;
    // Enabled first, since the mesh test and the warp below are for a working agent.
    navAgent->SetEnabled(true);
    if (!navAgent->IsOnMesh()) {
        if (const auto onMesh = Navigation::NearestPoint(transform().position(), 10)) {
            navAgent->Warp(*onMesh);
        } else {
            Log::Warning("Không tìm thấy NavMesh gần ally để warp!");
        }
    }
    navAgent->Resume();
}

void PlayerTargeting::OnTickableUpdated(float) {
    const Vec3 from = transform().position();
    const Vec3 ahead = transform().forward();
    Ref<Transform> best;
    Ref<Object> bestMarker;
    float nearest = Infinity;
    for (const auto& collider : Physics::OverlapSphere(from, detectionRadius, enemyLayer, Triggers::Ignore)) {
        if (!collider) continue;
        Object& body = collider->object();
        const Vec3 to = body.position() - from;
        const float distance = Length(to);
        // Keeps bodies within about 78 degrees of straight ahead. One 5 m off and 1.5 m forward
        // gives 0.3 and stays; at 0.9 m forward it gives 0.18 and is passed over. A distance of 0
        // skips the test, which would divide by it.
        if (distance > 0 && Dot(to / distance, ahead) < 0.2f) continue;
        Ref<Object> marker;
        if (const auto ally = body.FindInParents<AllyPlayer>()) {
            if (ally->AiState == AiState::Die) continue;
            // A rival can be the target too, but brings no marker, so the old one goes out and
            // none is lit.
            marker = ally->TargetLockIn;
        } else if (!body.FindInParents<AIPlayer>()) {
            continue;
        }
        if (distance < nearest) {
            nearest = distance;
            best = body;
            bestMarker = marker;
        }
    }
    // Markers are switched only when the target changes, the old one going out before its
    // reference is replaced.
    if (best.Get() != CurrentTargetTransform.Get()) {
        if (currentLockInVisual) currentLockInVisual->SetActive(false);
        CurrentTargetTransform = best;
        currentLockInVisual = bestMarker;
        // Reached when the stored target is already empty but its marker is still held, as when
        // the target itself has gone; the comparison above then sees no change.
        if (currentLockInVisual) currentLockInVisual->SetActive(true);
    } else if (!best && currentLockInVisual) {
        currentLockInVisual->SetActive(false);
        currentLockInVisual = {};
    }
}

void AllyManager::SpawnBots(int numBots, int checkpointId, const std::vector<Ref<Transform>>& spawnPoints,
                            bool wanderOnly) {
    if (spawnPoints.empty()) {
        Log::Warning("AllyManager: No spawn points provided for checkpoint {}.", checkpointId);
        return;
    }
    std::vector<Ref<Transform>> free;
    for (const auto& point : spawnPoints) {
        if (point && !usedSpawnPoints.contains(point.Get())) free.push_back(point);
    }
    // Asking for 5 bots with 3 free points gives at most 3. A failed attempt below uses up its
    // turn, so fewer may appear.
    const int count = std::min(numBots, static_cast<int>(free.size()));
    if (count == 0) {
        Log::Warning("AllyManager: No available spawn points for checkpoint {}.", checkpointId);
        return;
    }
    for (int i = 0; i < count && !free.empty(); ++i) {
        const auto bot = Game().Pooling.InstantiateAllyPlayer();
        if (!bot) {
            Log::Error("AllyManager: Failed to instantiate AllyPlayer for checkpoint {}.", checkpointId);
            continue;
        }
        if (botParent) bot->object().SetParent(botParent);
        const int pick = Random().Range(0, static_cast<int>(free.size()));
        const Ref<Transform> point = free[pick];
        const auto onMesh = Navigation::NearestPoint(point->position(), 5);
        if (!onMesh) {
            // A body that cannot stand on the mesh goes straight back rather than standing about.
            Log::Error("AllyManager: Spawn point {} is not on NavMesh for {}!", static_cast<Object&>(*point).name(),
                       bot->object().name());
            Game().Pooling.DestroyAllyPlayer(bot->object());
            continue;
        }
        // The agent is off while the body is moved, so that it does not work against the new
        // position, and on again before SetInfo, whose Move state needs a valid agent.
        bot->navAgent->SetEnabled(false);
        bot->transform().SetPosition(*onMesh);
        bot->transform().SetRotation(point->rotation());
        bot->navAgent->SetEnabled(true);
        // Release needs this to free the point again.
        bot->spawnPoint = point;
        bot->SetInfo(wanderOnly);
        activeBots.push_back(bot);
        usedSpawnPoints.insert(point.Get());
        // The set keeps the point from later calls, this erase from the rest of the loop.
        free.erase(free.begin() + pick);
    }
}

void AllyManager::Release(AllyPlayer& bot) {
    if (bot.spawnPoint) usedSpawnPoints.erase(bot.spawnPoint.Get());
    bot.spawnPoint = {};
    AllyGlobalManager::ClearPlayerAttacker(bot);
}

void AllyManager::DestroyBot(AllyPlayer& bot) {
    // A bot that is not on the list is left alone, so a second call for the same bot does nothing.
    const auto listed =
        std::ranges::find_if(activeBots, [&](const Ref<AllyPlayer>& ally) { return ally.Get() == &bot; });
    if (listed == activeBots.end()) return;
    Release(bot);
    activeBots.erase(listed);
    Game().Pooling.DestroyAllyPlayer(bot.object());
}

void AllyManager::DestroyBots() {
    // The list is emptied before the loop, so a call that comes back into the manager meanwhile
    // cannot change the sequence being walked.
    for (const auto& bot : std::exchange(activeBots, {})) {
        if (!bot) continue;
        Release(*bot);
        Game().Pooling.DestroyAllyPlayer(bot->object());
    }
    usedSpawnPoints.clear();
}

// As DestroyBots, but the objects are destroyed instead of going back to the pool.
void AllyManager::HardDestroyALyyPlayers() {
    for (const auto& bot : std::exchange(activeBots, {})) {
        if (!bot) continue;
        Release(*bot);
        bot->object().Destroy();
    }
    usedSpawnPoints.clear();
}

}  // namespace Glastor
