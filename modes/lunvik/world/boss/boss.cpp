/*
 * Runs the giants of the steal zone as a state machine and places them on the map. Spawn passes
 * straight on to Patrol, a target in the zone leads to Detect, and one within attackRange to
 * Attack; a lost target leads back. One awake countdown, begun by Patrol, runs on beneath Detect
 * and Attack and ends in Sleep from whichever state holds. The states choose targets and steer,
 * while the blow comes from the animation: AnimEvent hears the clip's mark and calls Attack, which
 * reads the target left on the boss.
 */
#include "modes/lunvik/world/boss/boss.h"

#include "engine/nav/navigation.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/knockback.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zone/zone_steal.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {
namespace {

// The states create one another, so the names must be known before the first class body uses them.
class PatrolState;
class SleepState;
class DetectState;
class AttackState;

template <class S>
std::shared_ptr<IState> Make() {
    return std::make_shared<S>();
}

// Both parameters are taken by value: the coroutine keeps its own copies, where a reference could
// dangle once it suspends.
Task Wait(float seconds, std::function<void()> then) {
    co_await Seconds(seconds);
    then();
}

class PatrolState final : public IState {
public:
    std::string_view name() const override { return "Patrol"; }

    void Enter(BossController& boss) override {
        boss.SetMove(true);
        boss.SetSleep(false);
        // The countdown outlives this state, running on through Detect and Attack, so the callback
        // holds the boss by Ref and not the state by `this`.
        Ref<BossController> self = boss;
        boss.SetPatrolTimer([self] {
            if (self) self->ChangeState(Make<SleepState>());
        });
        Walk(boss);
    }

    void Update(BossController& boss, float) override {
        boss.UpdateTarget();
        if (boss.target) return boss.ChangeState(Make<DetectState>());
        // The distance counts only once the path is ready; before that, a walk just ordered could
        // pass for a finished one and a new point would be drawn.
        if (!boss.agent->pathPending() && boss.agent->remainingDistance() < 1) Walk(boss);
    }

    void Exit(BossController& boss) override { boss.SetMove(false); }

private:
    void Walk(BossController& boss) {
        patrolTarget = boss.GetRandomPatrolPoint();
        boss.agent->SetDestination(patrolTarget);
    }

    Vec3 patrolTarget{};
};

// It has no Update, so a target in the zone goes unnoticed until the wait ends or a noise wakes
// the giant.
class SleepState final : public IState {
public:
    std::string_view name() const override { return "Sleep"; }

    void Enter(BossController& boss) override {
        boss.SetSleep(true);
        boss.SetMove(false);
        boss.SetAttack(false);
        boss.agent->Stop();
        // With the remainder at 0, the next Patrol starts on a full patrolTime.
        boss.ResetPatrolTimer();
        boss.ShowEffSleep();
        Ref<BossController> self = boss;
        sleepRoutine.Stop();
        sleepRoutine = boss.Run(Wait(boss.sleepTime, [self] {
            if (self && self->IsAsleep()) self->ChangeState(Make<PatrolState>());
        }));
    }

    void Exit(BossController& boss) override {
        sleepRoutine.Stop();
        boss.SetSleep(false);
        boss.agent->Resume();
        boss.HideSleep();
    }

private:
    TaskHandle sleepRoutine;
};

class DetectState final : public IState {
public:
    std::string_view name() const override { return "Detect"; }

    void Enter(BossController& boss) override {
        boss.SetMove(true);
        boss.ShowEffWarn();
    }

    void Update(BossController& boss, float) override {
        boss.UpdateTarget();
        if (!boss.target) return boss.ChangeState(Make<PatrolState>());
        if (boss.DistanceToTarget() <= boss.attackRange) return boss.ChangeState(Make<AttackState>());
        // Set anew on each Update, because the target moves.
        boss.agent->SetDestination(boss.target->position());
    }

    void Exit(BossController& boss) override { boss.HideWarn(); }
};

// Stays on the target that Detect chose and does not look for a nearer one. The first swing starts
// on the first Update; later ones wait until attackCooldown has passed.
class AttackState final : public IState {
public:
    std::string_view name() const override { return "Attack"; }

    void Enter(BossController& boss) override { boss.agent->Stop(); }

    void Update(BossController& boss, float) override {
        if (!boss.target || !boss.target->object().IsActive()) return boss.ChangeState(Make<PatrolState>());
        if (boss.DistanceToTarget() > boss.attackRange) {
            boss.agent->Resume();
            return boss.ChangeState(Make<DetectState>());
        }
        TurnToward(boss);
        if (isAttacking) return;
        isAttacking = true;
        boss.SetAttack(true);
        boss.SetMove(false);
        // The callback holds the bare state pointer, so Exit has to stop this routine before the
        // state goes.
        attackRoutine = boss.Run(Wait(boss.attackCooldown, [this] { isAttacking = false; }));
    }

    // Leaves the giant ready to walk, as Patrol and Detect expect; when the awake time runs out in
    // mid-fight, Sleep's Enter then stops it again.
    void Exit(BossController& boss) override {
        attackRoutine.Stop();
        boss.agent->Resume();
        boss.SetAttack(false);
        boss.SetMove(true);
    }

private:
    static void TurnToward(BossController& boss) {
        const Vec3 way = Flat(boss.target->position() - boss.transform().position());
        // Within a millimetre on the flat there is no direction to look in, so the old rotation
        // stays.
        if (LengthSquared(way) > 1e-6f) boss.transform().SetRotation(LookRotation(way));
    }

    bool isAttacking = false;
    TaskHandle attackRoutine;
};

class SpawnState final : public IState {
public:
    std::string_view name() const override { return "Spawn"; }

    void Enter(BossController& boss) override {
        // Multiplies the template's own scale, so this state must be entered once per giant: a
        // second time would give 3.5 x 3.5 = 12.25.
        boss.transform().SetLocalScale(boss.transform().localScale() * BossController::SpawnScale);
        boss.ChangeState(Make<PatrolState>());
    }
};

}  // namespace

void BossController::OnStart() {
    // The zones are filled in before the first state, because Patrol draws a point from ZoneBoss
    // as it is entered.
    const auto& map = *Controller()._mapManager;
    patrolZone = map.zoneSteal;
    ZoneBoss = map.bossZone;
    baseSpeed = agent->speed;
    ChangeState(Make<SpawnState>());
    HideSleep();
    HideWarn();
}

void BossController::OnUpdate() {
    UpdateState(Time::Delta());
}

void BossController::SetMove(bool on) {
    anim->SetBool("run", on);
    anim->SetBool("idle", !on);
}

void BossController::SetSleep(bool on) {
    anim->SetBool("sleep", on);
}

void BossController::SetAttack(bool on) {
    anim->SetBool("attack", on);
}

void BossController::SetPatrolTimer(std::function<void()> onOver) {
    // A remainder is carried on: after 50 seconds of patrol and 30 of chase, coming back to Patrol
    // leaves 100 of the 180, not a fresh 180.
    if (patrolTimerRemaining <= 0) patrolTimerRemaining = patrolTime;
    // Two countdowns would draw on the same remainder and spend it twice as fast.
    stateTimer.Stop();
    stateTimer = Run(PatrolCountdown(std::move(onOver)));
}

Task BossController::PatrolCountdown(std::function<void()> onOver) {
    for (bool first = true;; first = false) {
        // The first pass charges nothing, since that frame's delta had passed before the countdown
        // began.
        if (!first) patrolTimerRemaining -= Time::Delta();
        if (patrolTimerRemaining <= 0) break;
        co_await NextFrame();
    }
    patrolTimerRemaining = 0;
    onOver();
}

namespace {

// What a blow at that actor throws: its own body, or, for the ride that the player sits on, the rider, whose blow the
// ride takes.
IKnockbackable* Struck(Transform& actor) {
    for (const auto& part : actor.object().FindAll<Component>()) {
        if (auto* knockable = dynamic_cast<IKnockbackable*>(part.Get())) return knockable;
    }
    const auto& controller = Controller();
    const auto ride = controller._vehicleController;
    // Just the ride in use counts. Anything else without a knockable part gives null, and the blow
    // then does nothing.
    if (ride && &ride->transform() == &actor && controller._pThirdPersonController) return &controller.PlayerAction();
    return nullptr;
}

}  // namespace

void BossController::Attack() {
    // The blow lands as the swing's clip reaches it; a target gone since the swing began (home, or back in the pool)
    // takes none.
    if (!target || !target->object().IsActive()) return;
    if (auto* knockable = Struck(*target)) knockable->KnockBack(StrikeForce, StrikeHeight, StrikeTime);
}

float BossController::DistanceToTarget() const {
    // Infinity without a target fails the range test in Detect and can never start a strike.
    // Height counts towards the distance.
    return target ? Length(target->position() - transform().position()) : Infinity;
}

void BossController::UpdateTarget() {
    // Chosen from nothing on each call, so a target that has left the zone's list is dropped at
    // once.
    target = nullptr;
    if (!patrolZone || patrolZone->playersInZone.empty()) return;
    const auto nearest = [&](const char* tag) {
        Ref<Transform> found;
        float best = Infinity;
        for (const auto& actor : patrolZone->playersInZone) {
            if (!actor || !actor->object().IsActive() || !actor->object().HasTag(tag)) continue;
            const float distance = Length(actor->position() - transform().position());
            if (distance < best) {
                best = distance;
                found = actor;
            }
        }
        return found;
    };
    // The player wins over a nearer rival: with the player at 30 metres and a rival at 3, the
    // giant goes for the player.
    target = nearest(Tags::Player);
    if (!target) target = nearest(Tags::Rival);
}

Vec3 BossController::GetRandomPatrolPoint() const {
    if (ZoneBoss.IsEmpty()) return transform().position();
    const Vec3 point{Random().Range(ZoneBoss.min.x, ZoneBoss.max.x), ZoneBoss.center().y,
                     Random().Range(ZoneBoss.min.z, ZoneBoss.max.z)};
    // Where no walkable point is found, its own position counts as reached, and Patrol soon draws
    // again.
    return Navigation::NearestPoint(point, 5).value_or(transform().position());
}

// The position goes unused: the giant wakes into Patrol with a full awake time and finds its
// target through the zone's list.
void BossController::OnNoiseHeard(Vec3 /*position*/) {
    if (!IsAsleep()) return;
    Log::Info("[Boss] Nghe thấy tiếng động → Tỉnh dậy và truy đuổi!");
    StopTimers();
    ChangeState(Make<PatrolState>());
}

// Reckoned from baseSpeed, so factors don't pile up and a factor of 1 restores the speed. It needs
// OnStart to have run, as baseSpeed is 0 until then.
void BossController::SetSpeedFactor(float factor) {
    agent->speed = baseSpeed * factor;
}

void AnimEvent::OnClipEvent(std::string_view name) {
    if (name == "StartAttack" && boss) boss->Attack();
}

void SpawnBossManager::SetLayerRecursively(Object& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}

// Goes by the order of spawning: 1.5, 2 and 2.3 for the first three, and 1 for an index outside 0
// to 2.
float SpawnBossManager::SpeedFactor(int index) {
    constexpr float Factors[] = {1.5f, 2.0f, 2.3f};
    return index >= 0 && index < 3 ? Factors[index] : 1;
}

void SpawnBossManager::SpawnBoss() {
    const auto& spawner = Controller()._mapManager->spawnZibbitManager;
    if (!spawner || spawner->listPointSpawns.empty()) return;
    std::vector<int> order(listBoss.size());
    for (int index = 0; index < std::ssize(order); ++index) order[index] = index;
    // Shuffles the indices of the templates, so that no template is used twice in one call.
    for (int index = std::ssize(order) - 1; index > 0; --index) {
        std::swap(order[index], order[Random().Range(0, index + 1)]);
    }
    // With two templates and a bossCount of 3, two giants appear.
    const int count = std::min<int>(bossCount, static_cast<int>(order.size()));
    for (int index = 0; index < count; ++index) {
        // Drawn afresh for each giant, so two may get the same entry.
        const auto& points =
            spawner->listPointSpawns[Random().Range(0, static_cast<int>(spawner->listPointSpawns.size()))];
        const Vec3 at = points->SetRandomStartPoint();
        auto& boss = listBoss[order[index]].Instantiate({.position = at, .parent = transform()});
        SetLayerRecursively(boss.object(), bossLayer);
        boss.object().SetActive(true);
        if (boss.agent) boss.agent->speed *= SpeedFactor(index);
        bosses.emplace_back(boss);
    }
}

}  // namespace Lunvik
