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
#include "modes/glastor/world/check_point.h"

namespace Glastor {

namespace {

constexpr float ArmedChance = 0.7f;
constexpr float SwingOpen = 0.2f, SwingClose = 0.3f;  // seconds

Vec3 RandomAround(Vec3 centre, float radius) {
    return centre + Random().InsideUnitSphere() * radius;
}

/// Each action holds its ally.
class AllyAction : public FSMAction {
public:
    AllyAction(FSMState& state, AllyPlayer& ally) : FSMAction(state), controller(ally) {}

protected:
    AIBehaviour& Mind() const { return *controller.behaviour; }
    void StopAgent() const {
        if (controller.AgentValid()) controller.navAgent->Stop();
    }
    AllyPlayer& controller;
};

class AllyIdleAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        controller.playerAnimator->SetInfo();
        StopAgent();
        idleDuration = Random().Range(3.0f, 6.0f);
        idleTimer = 0;
    }
    void OnUpdate(float dt) override {
        if ((idleTimer += dt) < idleDuration) return;
        controller.WanderOnly = true;
        Mind().ChangeState(AiState::Move);
    }

private:
    float idleTimer = 0, idleDuration = 4;
};

class AllyMoveAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        if (!controller.AgentValid()) return;
        controller.playerAnimator->Run(true);
        isWandering = controller.WanderOnly;
        const auto& checkPoints = Level().checkPoints;
        controller.navAgent->Resume();
        if (checkPoints.empty() && !isWandering)
            Log::Error("AllyMoveAction: No checkpoints available for {}!", controller.object().name());
        if (checkPoints.empty() || isWandering) {
            targetCheckPointId = -1;
            if (isWandering) WanderStep();
            isWandering = true;
            // The first stroll may reach further than the later ones.
            return GoNear(RandomAround(controller.transform().position(), 20), 2);
        }
        targetCheckPointId =
            std::min(Profile().GetCheckPoint(Level().ChapterPlay), static_cast<int>(checkPoints.size()) - 1);
        if (const auto& point = checkPoints[targetCheckPointId]) GoNear(point->transform().position(), 2);
    }
    void OnUpdate(float dt) override {
        if (!controller.AgentValid()) return;
        if (controller.navAgent->IsOnLink()) return Mind().ChangeState(AiState::Jump);
        if (controller.navAgent->pathPending() || controller.navAgent->remainingDistance() >= 0.6f) return;
        // Arrived: it looks round toward the middle of the world before it goes on.
        if (const Vec3 toMiddle = Flat(-controller.transform().position()); LengthSquared(toMiddle) > 0)
            controller.transform().SetRotation(
                Slerp(controller.transform().rotation(), LookRotation(toMiddle), std::min(1.0f, dt * 5)));
        if (isWandering) return WanderStep();
        const int last = static_cast<int>(Level().checkPoints.size()) - 1;
        Mind().ChangeState(targetCheckPointId < last ? AiState::FindCheckPoint : AiState::Idle);
    }
    void OnExit() override { StopAgent(); }

private:
    void WanderStep() { GoNear(RandomAround(controller.transform().position(), 10), 5); }
    void GoNear(Vec3 point, float reach) {
        if (const auto onMesh = Navigation::NearestPoint(point, reach)) controller.navAgent->SetDestination(*onMesh);
    }

    int targetCheckPointId = 0;
    bool isWandering = false;
};

class AllyFindCheckPointAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        if (controller.WanderOnly) return Mind().ChangeState(AiState::Move);
        currentCheckPointId = Profile().GetCheckPoint(Level().ChapterPlay) + 1;
        if (currentCheckPointId < std::ssize(Level().checkPoints)) {
            Profile().SaveCheckPoint(Level().ChapterPlay, currentCheckPointId);
            Log::Info("AllyFindCheckPointAction: {} targeting checkpoint {}", controller.object().name(),
                      currentCheckPointId);
        }
    }
    void OnUpdate(float) override {
        if (!controller.WanderOnly) Mind().ChangeState(AiState::GoCheckPoint);
    }

private:
    int currentCheckPointId = 0;
};

class AllyGoToCheckPointAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        if (controller.WanderOnly) return Mind().ChangeState(AiState::Move);
        currentCheckPointId = Profile().GetCheckPoint(Level().ChapterPlay);
        if (!controller.AgentValid() || currentCheckPointId >= std::ssize(Level().checkPoints)) return;
        controller.navAgent->Resume();
        const auto& point = Level().checkPoints[currentCheckPointId];
        if (!point) return;
        if (const auto onMesh = Navigation::NearestPoint(point->transform().position(), 1)) {
            controller.navAgent->SetDestination(*onMesh);
        } else {
            Log::Error("AllyGoToCheckPointAction: Checkpoint {} is not on NavMesh!", currentCheckPointId);
        }
    }
    void OnUpdate(float) override {
        if (controller.WanderOnly) return Mind().ChangeState(AiState::Move);
        if (!controller.AgentValid()) return;
        if (!controller.navAgent->pathPending() && controller.navAgent->remainingDistance() < 0.5f)
            Mind().ChangeState(AiState::Move);
        const Vec3 from = controller.transform().position() + Axis::Up * 0.5f;
        if (Navigation::Raycast(from, from + controller.transform().forward())) {
            Mind().ChangeState(AiState::Jump);
        } else if (Physics::Raycast(controller.transform().position(), controller.transform().forward(), 1,
                                    LayerMask::Named({"Ladder"}), Triggers::Include)) {
            Mind().ChangeState(AiState::ClimbLadder);
        }
    }
    void OnExit() override { StopAgent(); }

private:
    int currentCheckPointId = 0;
};

class AllyJumpAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        // Without a link to cross there is no jump to make: it walks on.
        const auto& link = controller.navAgent->currentLink();
        if (!link) return Mind().ChangeState(AiState::Move);
        start = controller.transform().position();
        end = link->end;
        time = 0;
        controller.navAgent->updatePosition = controller.navAgent->updateRotation = false;
        controller.playerAnimator->Jump(true);
    }
    void OnUpdate(float dt) override {
        if (time >= Duration) {
            controller.transform().SetPosition(end);
            controller.playerAnimator->Jump(false);
            controller.navAgent->CompleteLink();
            controller.navAgent->updatePosition = controller.navAgent->updateRotation = true;
            return Mind().ChangeState(AiState::Move);
        }
        time += dt;
        const float t = time / Duration, tc = std::clamp(t, 0.0f, 1.0f);
        controller.transform().SetPosition(start + (end - start) * tc + Axis::Up * (8 * t * (1 - t)));
        if (LengthSquared(end - start) > 0) controller.transform().SetRotation(LookRotation(end - start));
    }
    void OnExit() override {
        controller.playerAnimator->Jump(false);
        controller.navAgent->updatePosition = controller.navAgent->updateRotation = true;
    }

private:
    static constexpr float Duration = 1;  // seconds
    Vec3 start{}, end{};
    float time = 0;
};

class AllyClimbAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        controller.playerAnimator->ClimpingUp(true);
        controller.rb->useGravity = false;
    }
    void OnUpdate(float) override {
        controller.rb->SetVelocity(Axis::Up * climbSpeed);
        if (!Physics::Raycast(controller.transform().position(), controller.transform().forward(), 1,
                              LayerMask::Named({"Ladder"}), Triggers::Include))
            Mind().ChangeState(AiState::Move);
    }
    void OnExit() override {
        controller.playerAnimator->ClimpingUp(false);
        controller.rb->useGravity = true;
        controller.rb->SetVelocity({});
    }

private:
    float climbSpeed = 2;
};

class AllyGotHitAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        timer = 0;
        StopAgent();
        switch (controller.CurrentHitEffect) {
            case EffectType::FreezeHit:
            case EffectType::RootHit:
                if (controller.playerAnimator->animator) controller.playerAnimator->animator->SetSpeed(0);
                stunDuration = 2;
                break;
            case EffectType::EnergyPull: Throw(3, false); break;
            case EffectType::BlackHolePull: Throw(6, true); break;
            default: stunDuration = 0.5f; break;
        }
    }
    void OnUpdate(float dt) override {
        if ((timer += dt) >= stunDuration) Mind().ChangeState(AiState::Move);
    }
    void OnExit() override { controller.ResetStatus(); }

private:
    void Throw(float seconds, bool blackHole) {
        stunDuration = seconds;
        if (controller.navAgent) controller.navAgent->SetEnabled(false);
        const Vec3 away = Random().OnUnitSphere();
        if (blackHole) {
            controller.rb->SetKinematic(true);
            MoveTo(controller.transform(), controller.transform().position() + Axis::Up, 6)
                .SetEase(Ease::OutQuart)
                .OnComplete(&controller, [ally = &controller, away] {
                    ally->rb->SetKinematic(false);
                    ally->rb->AddImpulse(Vec3{2 * away.x, 1, 2 * away.z} * ally->rb->mass);
                });
        } else {
            controller.rb->SetKinematic(false);
            controller.rb->AddImpulse(Vec3{2 * away.x, 2 * (std::abs(away.y) + 0.5f), 2 * away.z} *
                                      controller.rb->mass);
        }
    }
    float timer = 0, stunDuration = 0.5f;
};

class AllyDieAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnEnter() override {
        controller.playerAnimator->Die();
        StopAgent();
    }
    void OnUpdate(float) override { Mind().ChangeState(AiState::Idle); }
};

class AllyFindTarget : public AllyAction {
public:
    using AllyAction::AllyAction;
};

class AllyAttackAction : public AllyAction {
public:
    using AllyAction::AllyAction;
    void OnUpdate(float dt) override {
        if (!controller.AgentValid()) return;
        if (!controller.Target || !static_cast<Object&>(*controller.Target).IsActive())
            return Mind().ChangeState(AiState::FindTarget);
        const Vec3 to = controller.Target->position() - controller.transform().position();
        if (Length(to) > controller.GetAttackRange()) {
            controller.navAgent->Resume();
            controller.playerAnimator->Run(true);
            if ((updatePathTimer -= dt) <= 0) {
                controller.navAgent->SetDestination(controller.Target->position());
                updatePathTimer = 0.2f;
            }
            return;
        }
        StopAgent();
        controller.playerAnimator->Run(false);
        if (LengthSquared(Flat(to)) > 0)
            controller.transform().SetRotation(
                Slerp(controller.transform().rotation(), LookRotation(Flat(to)), std::min(1.0f, dt * 10)));
        if (Time::Now() < controller.nextAttackTime) return;
        controller.AllyWeapon->PerformAttack();
        controller.nextAttackTime = Time::Now() + controller.currentAttackCooldown;
        controller.ResetToRandomBehavior();
    }
    void OnExit() override { StopAgent(); }

private:
    float updatePathTimer = 0;
};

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

void AllyGlobalManager::ClearPlayerAttacker(const AllyPlayer& attacker) {
    Ref<AllyPlayer>& current = CurrentPlayerAttacker();
    if (current.Get() == &attacker) current = {};
}

void AllyWeapon::PerformAttack() {
    if (!weaponController || !weaponController->currentMeleeScript || !weaponController->currentData) return;
    weaponController->currentMeleeScript->SetActiveDamage(true, SwingOpen);
    After(SwingClose, [this] {
        if (weaponController && weaponController->currentMeleeScript)
            weaponController->currentMeleeScript->SetActiveDamage(false, 0);
    });
}

AllyPlayerBehaviour::AllyPlayerBehaviour(AllyPlayer& ally) : AIBehaviour("ally"), controller(ally) {
    Register<AllyIdleAction>(AiState::Idle, ally);
    Register<AllyMoveAction>(AiState::Move, ally);
    Register<AllyDieAction>(AiState::Die, ally);
    Register<AllyGoToCheckPointAction>(AiState::GoCheckPoint, ally);
    Register<AllyFindCheckPointAction>(AiState::FindCheckPoint, ally);
    Register<AllyJumpAction>(AiState::Jump, ally);
    Register<AllyClimbAction>(AiState::ClimbLadder, ally);
    Register<AllyGotHitAction>(AiState::GotHit, ally);
    Register<AllyFindTarget>(AiState::FindTarget, ally);
    Register<AllyAttackAction>(AiState::Attack, ally);
}

void AllyPlayerBehaviour::DecideNextGoal() {
    controller.ChooseRandomBehavior();
}

bool AllyPlayer::AgentValid() const {
    return navAgent && navAgent->enabled() && object().IsActive() && navAgent->IsOnMesh();
}

void AllyPlayer::SetInfo(bool wanderOnly) {
    WanderOnly = wanderOnly;
    AllyOutFit->SetRandomSkin();
    std::vector<SlapType> armed;
    for (const SlapType slap : EnumValues<SlapType>()) {
        if (Game().Pooling.MeleeWeapons.Has(slap)) armed.push_back(slap);
    }
    HasWeapon = !armed.empty() && Random().Value() < ArmedChance;
    PlayerWeapon->SetInfoWeapon(HasWeapon ? armed[Random().Range(0, static_cast<int>(armed.size()))]
                                          : SlapType::NormalSlap);
    if (AllyOutFit->currentAnimator) playerAnimator->animator = AllyOutFit->currentAnimator;
    if (!behaviour) behaviour = std::make_unique<AllyPlayerBehaviour>(*this);
    behaviour->StartBehavior(AiState::Move);
    nextAttackTime = Time::Now() + 1;
}

void AllyPlayer::OnTickableUpdated(float dt) {
    if (!behaviour || !navAgent) return;
    behaviour->Update(dt);
    AiState = behaviour->CurrentState;
    if ((behaviorTimer += dt) >= nextBehaviorChangeTime) {
        ChooseRandomBehavior();
        ScheduleNextBehaviorChange();
    }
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
            if (AllyGlobalManager::CurrentPlayerAttacker()) return;
            AllyGlobalManager::SetPlayerAttacker(*this);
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
    CurrentHitEffect = effect;
    if (behaviour) behaviour->ChangeState(AiState::GotHit);
    const Vec3 at = transform().position();
    Pooling& pool = Game().Pooling;
    switch (effect) {
        case EffectType::FreezeHit:
        case EffectType::RootHit:
        case EffectType::EnergyPull:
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

void AllyPlayer::ResetStatus() {
    rb->SetKinematic(true);
    if (playerAnimator->animator) playerAnimator->animator->SetSpeed(1);
    if (!navAgent) return;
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
        if (distance > 0 && Dot(to / distance, ahead) < 0.2f) continue;
        Ref<Object> marker;
        if (const auto ally = body.FindInParents<AllyPlayer>()) {
            if (ally->AiState == AiState::Die) continue;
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
    if (best.Get() != CurrentTargetTransform.Get()) {
        if (currentLockInVisual) currentLockInVisual->SetActive(false);
        CurrentTargetTransform = best;
        currentLockInVisual = bestMarker;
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
        bot->navAgent->SetEnabled(false);
        bot->transform().SetPosition(*onMesh);
        bot->transform().SetRotation(point->rotation());
        bot->navAgent->SetEnabled(true);
        bot->spawnPoint = point;
        bot->SetInfo(wanderOnly);
        activeBots.push_back(bot);
        usedSpawnPoints.insert(point.Get());
        free.erase(free.begin() + pick);
    }
}

void AllyManager::Release(AllyPlayer& bot) {
    if (bot.spawnPoint) usedSpawnPoints.erase(bot.spawnPoint.Get());
    bot.spawnPoint = {};
    AllyGlobalManager::ClearPlayerAttacker(bot);
}

void AllyManager::DestroyBot(AllyPlayer& bot) {
    const auto listed =
        std::ranges::find_if(activeBots, [&](const Ref<AllyPlayer>& ally) { return ally.Get() == &bot; });
    if (listed == activeBots.end()) return;
    Release(bot);
    activeBots.erase(listed);
    Game().Pooling.DestroyAllyPlayer(bot.object());
}

void AllyManager::DestroyBots() {
    for (const auto& bot : std::exchange(activeBots, {})) {
        if (!bot) continue;
        Release(*bot);
        Game().Pooling.DestroyAllyPlayer(bot->object());
    }
    usedSpawnPoints.clear();
}

void AllyManager::HardDestroyALyyPlayers() {
    for (const auto& bot : std::exchange(activeBots, {})) {
        if (!bot) continue;
        Release(*bot);
        bot->object().Destroy();
    }
    usedSpawnPoints.clear();
}

}  // namespace Glastor
