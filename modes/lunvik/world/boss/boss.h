#pragma once

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/rivals/actor_states.h"

namespace Lunvik {

class BossController;
class ZoneSteal;

using IState = Shared::IActorState<BossController>;

/// A giant of the steal zone. It patrols for a while and then sleeps; asleep, only noise wakes it. Awake, it hunts
/// whoever is in the zone, the player first, and throws what it reaches.
class BossController : public Component, public Shared::ActorStates<BossController> {
public:
    static constexpr float SpawnScale = 3.5f;
    static constexpr float StrikeForce = 20, StrikeHeight = 15, StrikeTime = 2;  // metres a second; seconds

    float patrolTime = 180;  // seconds awake
    float sleepTime = 60;    // seconds asleep, unless woken
    float patrolTimerRemaining = 0;
    Ref<Transform> target;
    float attackRange = 5;        // metres
    float attackCooldown = 1.6f;  // seconds of one strike
    Ref<NavAgent> agent;
    Ref<ZoneSteal> patrolZone;
    Bounds ZoneBoss;  // where patrol points are drawn
    Ref<Animator> anim;
    Ref<Object> effSleep;
    Ref<Object> warning;

    void ChangeState(State next) { SwitchTo(std::move(next)); }
    bool IsAsleep() const { return currentStateName() == "Sleep"; }

    void SetMove(bool on);
    void SetSleep(bool on);
    void SetAttack(bool on);
    void ShowEffSleep() { effSleep->SetActive(true); }
    void HideSleep() { effSleep->SetActive(false); }
    void ShowEffWarn() { warning->SetActive(true); }
    void HideWarn() { warning->SetActive(false); }

    /// The awake budget, spent over patrol, chase and strikes alike; at its end `onOver` runs.
    void SetPatrolTimer(std::function<void()> onOver);
    void ResetPatrolTimer() { patrolTimerRemaining = 0; }
    void StopTimers() { stateTimer.Stop(); }

    /// The strike, from the attack clip.
    void Attack();
    void UpdateTarget();
    Vec3 GetRandomPatrolPoint() const;
    float DistanceToTarget() const;

    /// A noise ring touched it.
    void OnNoiseHeard(Vec3 position);

    /// The freeze video: slower for a while.
    void SetSpeedFactor(float factor);

private:
    void OnStart() override;
    void OnUpdate() override;
    Task PatrolCountdown(std::function<void()> onOver);

    TaskHandle stateTimer;
    float baseSpeed = 0;
};

/// Hears the boss's clips.
class AnimEvent : public Component, public ClipListener {
public:
    Ref<BossController> boss;

private:
    void OnClipEvent(std::string_view name) override;
};

/// Places the bosses on the map's spawn points as the map starts.
class SpawnBossManager : public Component {
public:
    std::vector<Template<BossController>> listBoss;
    int bossCount = 3;
    int bossLayer = 0;
    std::vector<Ref<BossController>> bosses;

    void SpawnBoss();
    static float SpeedFactor(int index);
    static void SetLayerRecursively(Object& object, int layer);

private:
    void OnStart() override { SpawnBoss(); }
};

}  // namespace Lunvik
