#pragma once

#include <set>
#include <vector>

#include "art/layers.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/guard.h"

namespace Engine {
class Body;
class NavAgent;
}  // namespace Engine

namespace Glastor {

class AllyPlayer;
class PlayerWeapon;
class checkPoint;

/// The one ally allowed to go for the player at a time.
class AllyGlobalManager {
public:
    static Ref<AllyPlayer>& CurrentPlayerAttacker();
    static void SetPlayerAttacker(AllyPlayer& attacker);
    static void ClearPlayerAttacker(const AllyPlayer& attacker);
};

/// An ally's swing: its slap is live for a moment.
class AllyWeapon : public Component {
public:
    Ref<PlayerWeapon> weaponController;

    void PerformAttack();
};

/// The states of an ally, one action each, moved by its tick.
class AllyPlayerBehaviour : public AIBehaviour {
public:
    explicit AllyPlayerBehaviour(AllyPlayer& controller);

    void DecideNextGoal() override;
    void StartBehavior(AiState state);

    /// Where its own way along the checkpoints has got to: the chapter's saved checkpoint when it started, one
    /// more for each checkpoint that it has gone on to since.
    int currentCheckPointId = 0;

private:
    void OnStateAsked(AiState state) override;

    AllyPlayer& controller;
};

/// A runner on the navigation mesh that keeps the player company: it wanders, idles, follows the checkpoints on,
/// and now and then an armed one picks a fight with the player.
class AllyPlayer : public TickableBehaviour {
public:
    Ref<AIPlayerAnimator> playerAnimator;
    Ref<AllySkinHandler> AllyOutFit;
    Ref<Glastor::PlayerWeapon> PlayerWeapon;
    Ref<Glastor::AllyWeapon> AllyWeapon;
    Ref<NavAgent> navAgent;
    Ref<Body> rb;
    std::unique_ptr<AllyPlayerBehaviour> behaviour;
    AiState AiState = AiState::Idle;
    Ref<Object> TargetLockIn;
    EffectType CurrentHitEffect = EffectType::None;
    bool WanderOnly = false;
    Ref<Transform> Target;
    double nextAttackTime = 0;
    float currentAttackCooldown = 1;  // seconds
    bool HasWeapon = false;
    float behaviorTimer = 0, nextBehaviorChangeTime = 0;
    Ref<Transform> spawnPoint;  // kept, so that its removal frees it

    void SetInfo(bool wanderOnly);
    void TakeDamage(EffectType effect);
    void Die();
    void ChooseRandomBehavior();
    void ResetToRandomBehavior();
    void ScheduleNextBehaviorChange();
    float GetAttackRange() const { return 1; }
    void ResetStatus();
    bool AgentValid() const;

    void OnTickableUpdated(float dt) override;
};

/// Marks the nearest ally or rival ahead of the player, within reach of a slap's aim.
class PlayerTargeting : public TickableBehaviour {
public:
    float detectionRadius = 10;  // metres
    LayerMask enemyLayer = LayerMask::Of(Art::Layers::Rival);
    Ref<Transform> CurrentTargetTransform;
    Ref<Object> currentLockInVisual;

    void OnTickableUpdated(float dt) override;
};

/// Spawns allies at the free spawn points of a checkpoint, and takes them away again.
class AllyManager : public Component {
public:
    std::vector<Ref<AllyPlayer>> activeBots;
    std::set<const Transform*> usedSpawnPoints;
    Ref<Transform> botParent;

    void SpawnBots(int numBots, int checkpointId, const std::vector<Ref<Transform>>& spawnPoints, bool wanderOnly);
    void DestroyBot(AllyPlayer& bot);
    void DestroyBots();
    void HardDestroyALyyPlayers();

private:
    void Release(AllyPlayer& bot);
};

}  // namespace Glastor
