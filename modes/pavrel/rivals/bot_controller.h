#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/pavrel/pool.h"
#include "modes/shared/agent_bot/pavrel/bot_actions.h"

namespace Engine {
class WorldText;
}

namespace Pavrel {

class BotBehaviour;
class BotHealth;
class PlayerWeapon;
class HidePointForBot;
class pz_MapController;

/// A rival: it races for the finish, hides from enemies in the niches, visits the shop, wanders and picks fights.
/// Enemies hurt it; at no health it dies once and comes back at a bot spawn of the course.
class BotController : public RaceBot {
public:
    Ref<BotHealth> botHealth;
    Ref<PlayerWeapon> Weapon;
    Ref<WorldText> botName;
    LayerMask characterLayer, bossLayer;
    CharacterType characterType{};
    int CurrentHP = 0;
    float CurrentSpeed = 0;  // metres a second
    Vec3 initialSpawnPosition;
    Quat initialSpawnRotation;
    bool IsCommittedToFinishLine = false;

    /// Starts a life there, with health and speed drawn for the world, and a first goal.
    void InitializeBot(Vec3 spawnPos, Quat spawnRot);

    /// A slap or the nuke: a stun of that kind, never a loss of health.
    void TakeDamage(EffectType effect);
    void HandleEffectCombo(EffectType effect);

    /// Health is gone: it falls at once, whatever it was doing.
    void OnHealthGone();

    /// Lies where it fell and comes back 3 to 5 real seconds later.
    void Die() override;
    void Respawn() override;

    /// Back to its spawn, and on to a new goal.
    void ResetAtFinish();

    Ref<HidePointForBot> GetClosestHidePoint() const;
    Ref<Transform> GetClosestHidePointInRange(float radius) const;

    BotBehaviour& Behaviour() const;

private:
    float SwingWeapon() override;
    void ShowExplosion() override;
    Vec3 PickWanderPoint() override;
    std::optional<Vec3> FindShelter() override;

    void OnTriggerEnter(Collider& other) override;

    Tween respawnCall;  // ends with a new life
};

/// A rival's hit points; only enemies take them.
class BotHealth : public Component {
public:
    Ref<BotController> botController;
    float currentHealth = 0, maxHealth = 0;

    void ResetHealth() { currentHealth = maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }
    void TakeDamage(float amount);
};

/// A rival's goals: once it has made up its mind to race, it races.
class BotBehaviour : public Shared::AIBehaviour1<AiState> {
public:
    explicit BotBehaviour(BotController& controller);

    void DecideNextGoal() override;

private:
    BotController& controller;  // it owns this
};

/// Keeps 6 to 15 rivals on the course, one on each bot spawn at most.
class pz_AIPlayerController : public Component {
public:
    void SetupAI(Ref<pz_MapController> map, Ref<Pool> p);
    void StartSpawningAI();

    void SpawnRandomBot();
    void DestroyRandomBot();
    void RemoveBotAt(int index);

    /// One returns the rivals to their pools, the other destroys them.
    void ClearAllAI();
    void ClearAllAISetting();

    std::vector<Ref<BotController>> GetActiveBots() const;

private:
    Task SpawnInitialAI();
    Task AutoAdjustCoroutine();
    /// Back to its pool, or destroyed: for leaving the mode, when the pools go too.
    void SafeDestroyBot(const SpawnedBot& record);
    void HardDestroyBot(const SpawnedBot& record);
    void Unregister(const SpawnedBot& record);

    Ref<Pool> pool;
    Ref<pz_MapController> mapController;
    std::vector<SpawnedBot> activeBots;
    std::vector<Ref<Object>> availableSpawnPoints;
    CancelToken routines;
};

}  // namespace Pavrel
