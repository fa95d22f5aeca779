/*
 * Runs the race's rivals, from their choices to their number on the course. `BotBehaviour` holds
 * an action for each state it registers, and `DecideNextGoal()` draws the next one; the actions
 * steer the `BotController`, which owns the body, the health and the way back after a death.
 * `InitializeBot()` must come first, for it makes the behaviour and clears what an earlier life
 * left. `pz_AIPlayerController` spawns rivals on free spawn points, adds or removes one now and
 * then, and gives them back to the `Pool`.
 */
#include "modes/pavrel/rivals/bot_controller.h"

#include <array>

#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/world_text.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/progress_ui.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/pavrel/world/enemies.h"
#include "modes/pavrel/world/map_controller.h"
#include "modes/pavrel/world/summon_button.h"
#include "modes/shared/agent_bot/bot_animator.h"
#include "modes/shared/effects/hit_effects.h"

namespace Pavrel {

namespace {

using enum AiState;

constexpr float ArrivalDistance = 0.5f;  // metres

// Empty while there is no game controller or no map, so each caller tests the result. `Instance()`
// is asked first because `Level()` needs a controller.
Ref<pz_MapController> Course() {
    return Pz_GameController::Instance() ? Level().MapController : nullptr;
}

/// Runs for the finish at a spot of its own across the line, watching for enemies and for someone to slap.
class BotGoFinishLineAction : public Shared::BotAction<BotController> {
public:
    using BotAction::BotAction;

    void OnEnter() override { MoveToFinishLine(); }

    void OnUpdate(float dt) override {
        constexpr float CheckInterval = 0.5f;  // seconds
        // While it cannot walk or is jumping, the bot neither looks around nor counts towards the
        // next check.
        if (!bot.CanWalk() || JumpsOverLink()) return;
        if ((checkTimer += dt) < CheckInterval) return;
        checkTimer = 0;
        // Danger goes before buttons, and buttons before a fight. A check that returns true has
        // already changed the state, so the ones after it must not run, or they would change it
        // again.
        if (CheckForDanger() || CheckForButtons() || CheckForAggression()) return;
        // The distance is read only when no path is pending. A bot within a metre of its spot is
        // sent to a new one on the line.
        if (!bot.navAgent->pathPending() && bot.navAgent->remainingDistance() < 1) MoveToFinishLine();
    }

private:
    void MoveToFinishLine() {
        constexpr float Spread = 6, Reach = 5;  // metres
        const auto map = Course();
        if (!map) return;
        const Transform& line = *map->posFinishLine;
        const Vec3 base = line.position();
        // Flattened before it is normalised, so that a tilted line still gives a level direction
        // of full length.
        const Vec3 side = Normalized(Flat(line.right()));
        // A draw of -4 aims 4 m to the left of the line's centre, then at the nearest walkable
        // point within 5 m of that. Where there is none, the bot runs for the centre.
        const auto spot = Navigation::NearestPoint(base + side * Random().Range(-Spread, Spread), Reach);
        bot.MoveTo(spot.value_or(base));
        bot.animator1->Moving(true);
    }

    bool CheckForDanger() {
        constexpr float DetectRange = 15, HideRange = 20;  // metres
        constexpr float Ahead = 0.3f, Caution = 0.7f;
        const auto enemies = Physics::OverlapSphere(bot.transform().position(), DetectRange, bot.bossLayer);
        if (enemies.empty()) return false;
        // Only the first enemy found is looked at, which need not be the nearest.
        const Vec3 toward = Normalized(enemies.front()->transform().position() - bot.transform().position());
        // The dot product passes 0.3 only for an enemy within about 72 degrees of straight ahead.
        // Of those seen, 70% make the bot hide, drawn anew at each check.
        if (Dot(toward, bot.transform().forward()) <= Ahead || Random().Value() > Caution) return false;
        // Only whether a point is in range matters here; it is not passed on, and `FindShelter()`
        // looks up the nearest for itself.
        const auto hide = bot.GetClosestHidePointInRange(HideRange);
        if (!hide) return false;
        bot.currentAttackTarget = {};
        GoTo(FindHideSpot);
        return true;
    }

    /// Buttons answer only the player: a rival that runs to one just swings at it for a while.
    bool CheckForButtons() {
        constexpr float Reach = 10;  // metres
        const auto map = Course();
        if (!map) return false;
        for (const auto& button : map->buttons) {
            if (!button || !button->object().IsActive()) continue;
            if (Distance(button->transform().position(), bot.transform().position()) > Reach) continue;
            // Drawn for each button in reach at each check. A draw of 0.1 sends the bot to a
            // `Summon67` button but not to a `SummonAll67` one, and the first button that passes
            // ends the search.
            const float r = Random().Value();
            const bool acts = (button->buttonType == ButtonOnMapType::Summon67 && r <= 0.2f) ||
                              (button->buttonType == ButtonOnMapType::SummonAll67 && r <= 0.05f);
            if (!acts) continue;
            bot.currentAttackTarget = button->transform();
            GoTo(Attack);
            return true;
        }
        return false;
    }

    bool CheckForAggression() {
        constexpr float Range = 8, Temper = 0.1f;
        const auto near = Physics::OverlapSphere(bot.transform().position(), Range, bot.characterLayer);
        if (near.empty()) return false;
        const auto& pick = near[Random().Range(0, static_cast<int>(near.size()))];
        // The sphere can find the bot's own collider too, and drawing that one means no fight.
        // With itself and three others in range, the chance is 3/4 of 10%, or 7.5% a check.
        if (&pick->object() == &bot.object() || Random().Value() > Temper) return false;
        Log::Info("Bot {} quyết định gây sự với {}", bot.object().name(), pick->object().name());
        bot.currentAttackTarget = pick->transform();
        GoTo(Attack);
        return true;
    }

    float checkTimer = 0;
};

/// Looks at the upgrades for a while.
class BotMoveToShopAction : public Shared::BotAction<BotController> {
public:
    using BotAction::BotAction;

    void OnEnter() override {
        // Reset on each entry, so that an earlier visit cannot cut this one short.
        waitTimer = 0;
        hasReachedShop = false;
        if (const auto map = Course()) bot.MoveTo(map->posShop->position());
        bot.animator1->Moving(true);
    }

    void OnUpdate(float dt) override {
        constexpr float Browsing = 10;  // seconds
        if (!bot.CanWalk()) return;
        // The 10 seconds run only from arrival, not while the bot is still on its way.
        if (hasReachedShop) {
            if ((waitTimer += dt) >= Browsing) Decide();
        } else if (bot.IsNearDestination(ArrivalDistance)) {
            hasReachedShop = true;
            bot.StandStill();
        }
    }

private:
    float waitTimer = 0;
    bool hasReachedShop = false;
};

/// Lies where it fell; the body comes back by itself.
class BotDieAction : public Shared::BotAction<BotController> {
public:
    using BotAction::BotAction;

    void OnEnter() override {
        // `Die()` sets `isDead` before the other flag is cleared, so one of the two is set
        // throughout and no check in between takes the bot for a living one.
        bot.Die();
        bot.willDieAfterHit = false;
    }
};

}  // namespace

BotBehaviour::BotBehaviour(BotController& controller) : AIBehaviour1("ally"), controller(controller) {
    Register<Shared::BotIdleAction1>(Idle, controller);
    Register<BotMoveAction1>(Move, controller);
    Register<BotDieAction>(Die, controller);
    Register<BotGoFinishLineAction>(GoFinishLine, controller);
    Register<Shared::BotFindHideSpotAction1>(FindHideSpot, controller);
    float restAfterJump = 2;  // seconds
    Register<Shared::BotJumpAction1>(Jump, controller, restAfterJump);
    Register<Shared::BotFindTargetAction1>(FindButton, controller);
    Register<BotGotHitAction1>(GotHit, controller);
    Register<Shared::BotFindTargetAction1>(FindTarget, controller);
    Register<Shared::BotAttackAction1>(Attack, controller);
    Register<BotMoveToShopAction>(MoveToShop, controller);

    using enum FSMTranstion;
    struct Link {
        AiState from;
        FSMTranstion event;
        AiState to;
    };
    // A row reads: in `from`, `event` leads to `to`. No row leads to `MoveToShop`, and only a jump
    // leads to `GoFinishLine`; otherwise `DecideNextGoal()` enters both directly.
    static constexpr std::array Links{
        Link{Idle, ToMove, Move},
        Link{Idle, ToDie, Die},
        Link{Idle, ToJump, Jump},
        Link{Idle, ToHit, GotHit},
        Link{Idle, ToFindTarget, FindTarget},
        Link{Move, ToIdle, Idle},
        Link{Move, ToDie, Die},
        Link{Move, ToHit, GotHit},
        Link{Move, ToJump, Jump},
        Link{Move, ToFindHideSpot, FindHideSpot},
        Link{GoFinishLine, ToHit, GotHit},
        Link{GoFinishLine, ToDie, Die},
        Link{GoFinishLine, ToJump, Jump},
        Link{GoFinishLine, ToFindHideSpot, FindHideSpot},
        Link{GoFinishLine, ToFindTarget, FindTarget},
        Link{FindHideSpot, ToMove, Move},
        Link{FindHideSpot, ToHit, GotHit},
        Link{FindHideSpot, ToJump, Jump},
        Link{FindTarget, ToAttack, Attack},
        Link{FindTarget, ToMove, Move},
        Link{FindTarget, ToHit, GotHit},
        Link{Attack, ToMove, Move},
        Link{Attack, ToIdle, Idle},
        Link{Attack, ToHit, GotHit},
        Link{Attack, ToDie, Die},
        Link{Attack, ToJump, Jump},
        Link{MoveToShop, ToMove, Move},
        Link{MoveToShop, ToHit, GotHit},
        Link{FindButton, ToMove, Move},
        Link{GotHit, ToMove, Move},
        Link{GotHit, ToDie, Die},
        Link{Die, ToIdle, Idle},
        Link{Jump, ToIdle, Idle},
        Link{Jump, ToMove, Move},
        Link{Jump, ToFindHideSpot, FindHideSpot},
        Link{Jump, ToFinishLine, GoFinishLine},
    };
    // The race's rivals ask for their states outright; the events are there for whoever sends them.
    for (const Link& link : Links) Connect(link.from, link.event, link.to);
}

void BotBehaviour::DecideNextGoal() {
    // A delayed return may come after a death, or after the bot went back to its pool.
    if (controller.isDead || controller.willDieAfterHit || !controller.object().IsActive()) return;
    StartCalculating();
    // Once committed, the bot keeps running for the finish after every stop, until
    // `InitializeBot()` clears the flag.
    if (controller.IsCommittedToFinishLine) return ChangeState(GoFinishLine);
    // The limits add up, so their order matters: 10% idle, 15% go to the shop, 15% wander and the
    // remaining 60% commit to the finish. A draw of 0.3 passes the first two and wanders.
    const float r = Random().Value();
    if (r < 0.10f) return ChangeState(Idle);
    if (r < 0.25f) return ChangeState(MoveToShop);
    if (r < 0.40f) return ChangeState(Move);
    controller.IsCommittedToFinishLine = true;
    ChangeState(GoFinishLine);
}

// Serves a new copy, one back from the pool and one that respawns alike, so whatever a past life
// may have changed has to be set again here.
void BotController::InitializeBot(Vec3 spawnPos, Quat spawnRot) {
    initialSpawnPosition = spawnPos;
    initialSpawnRotation = spawnRot;
    transform().SetPose(spawnPos, spawnRot);
    // Made once and kept when the copy is used again.
    if (!behaviour1) behaviour1 = std::make_unique<BotBehaviour>(*this);
    IsCommittedToFinishLine = false;
    // Cleared before the goal is chosen at the end, for `DecideNextGoal()` returns at once while
    // either is set.
    isDead = willDieAfterHit = false;
    // A respawn still pending from an earlier death could otherwise go off during the next one and
    // cut it short.
    respawnCall.Kill();
    // `Die()` and the pool leave the agent off; it has to be on before it is warped to the start.
    navAgent->SetEnabled(true);
    navAgent->Warp(spawnPos);
    ResetStatus();

    const auto map = Course();
    const WordType world = map ? map->wordType : WordType::World1;
    if (const auto* row = Game().rawAIData.Find(world)) {
        // The upper bound of a whole-number draw is exclusive, hence the + 1: a row from 50 to 80
        // can give 80 as well.
        CurrentHP = Random().Range(row->AIHPMin, row->AIHPMax + 1);
        CurrentSpeed = static_cast<float>(Random().Range(row->AISpeedMin, row->AISpeedMax + 1));
    } else {
        Log::Warning("Không tìm thấy RawAIData cho WordType: {}. Sử dụng giá trị mặc định.", world);
        CurrentHP = Random().Range(20, 100);
        CurrentSpeed = Random().Range(6.0f, 12.0f);
    }
    // A slap that the bot already holds is kept; only an empty hand gets the normal one.
    if (Weapon && !Weapon->GetCurrentWeaponData()) Weapon->SetInfoSlap(SlapType::NormalSlap);
    botHealth->SetMaxHealth(static_cast<float>(CurrentHP));
    botHealth->ResetHealth();
    navAgent->speed = CurrentSpeed;
    Behaviour().DecideNextGoal();
}

BotBehaviour& BotController::Behaviour() const {
    // The cast holds because `InitializeBot()` makes a `BotBehaviour`. Before that call the
    // pointer is null and must not be followed.
    return static_cast<BotBehaviour&>(*behaviour1);
}

// Only the reaction to a blow: the health is lowered apart from it, by `BotHealth::TakeDamage()`.
// The effect is stored before the state changes, so that `GotHit` starts with the new one.
void BotController::TakeDamage(EffectType effect) {
    if (isDead) return;
    CurrentHitEffect = effect;
    behaviour1->ChangeState(GotHit);
    if (effect != EffectType::Normal) HandleEffectCombo(effect);
}

void BotController::HandleEffectCombo(EffectType effect) {
    object().Get<PlayerEffectController>().HandleEffectCombo(effect);
}

void BotController::OnHealthGone() {
    // Further blows at zero health come here again; the flags let only the first start the death.
    if (isDead || willDieAfterHit) return;
    willDieAfterHit = true;  // a stun that it leaves does not get it up again
    behaviour1->ChangeState(AiState::Die);
}

void BotController::Die() {
    isDead = true;
    // Off before the body is left to physics, or the agent would go on steering it.
    navAgent->SetEnabled(false);
    // Thrown into the air by the blow, it drops straight down and lies there.
    rb->SetKinematic(false).SetVelocity({});
    animator1->animator->SetSpeed(1);  // a frozen one falls too
    animator1->Die();
    // The delay is in unscaled time, so slowed or halted game time does not stretch it. The bot
    // may be back in its pool when it ends, hence the second look at its state.
    respawnCall = After(Random().Range(3.0f, 5.0f), [this] {
                      if (isDead && object().IsActive()) Respawn();
                  }).Unscaled();
}

void BotController::Respawn() {
    // The new point is any of the map's, free or not, so rivals may come back at the same place.
    // Without a course or points the last start is used again.
    if (const auto map = Course(); map && !map->posSpawnAIPlayer.empty()) {
        const Object& point = *Random().Pick(map->posSpawnAIPlayer);
        initialSpawnPosition = point.position();
        initialSpawnRotation = point.rotation();
    }
    InitializeBot(initialSpawnPosition, initialSpawnRotation);
    Behaviour().DecideNextGoal();
}

// Sends a finisher back to its start with its health and speed as they are. The commitment stays
// too, so a bot that ran for the finish sets off for it again.
void BotController::ResetAtFinish() {
    if (isDead || willDieAfterHit) return;
    // The agent is off while the bot is moved, so that it does not hold on to the old place, and
    // on again for the warp.
    navAgent->SetEnabled(false);
    transform().SetPose(initialSpawnPosition, initialSpawnRotation);
    navAgent->SetEnabled(true);
    navAgent->Warp(initialSpawnPosition);
    Behaviour().DecideNextGoal();
    Log::Info("<color=yellow>Bot {} đã về đích và reset!</color>", object().name());
}

Ref<HidePointForBot> BotController::GetClosestHidePoint() const {
    const auto map = Course();
    if (!map || map->hidePoints.empty()) return {};
    Ref<HidePointForBot> best;
    float bestDistance = Infinity;
    for (const auto& point : map->hidePoints) {
        if (!point) continue;
        const float distance = Distance(point->transform().position(), transform().position());
        if (distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<Transform> BotController::GetClosestHidePointInRange(float radius) const {
    const auto map = Course();
    if (!map) return {};
    Ref<Transform> best;
    // Starting from the radius makes it the limit: with 20, points at 25 and 12 give the one at
    // 12, and a point at exactly 20 is left out.
    float bestDistance = radius;
    for (const auto& point : map->hidePoints) {
        if (!point) continue;
        const float distance = Distance(point->transform().position(), transform().position());
        if (distance < bestDistance) {
            best = point->transform();
            bestDistance = distance;
        }
    }
    return best;
}

// Opens the hit box whatever the cool-down says and returns the cool-down's length, so keeping to
// it is up to the caller. Without a weapon there is nothing to wait for.
float BotController::SwingWeapon() {
    if (!Weapon) return 0;
    Weapon->OpenHitBox();
    return Weapon->GetCooldownDuration();
}

void BotController::ShowExplosion() {
    GamePool().InstantiateEffect(EffectType::Normal, transform().position(), transform());
}

Vec3 BotController::PickWanderPoint() {
    const auto map = Course();
    // With nowhere to go, its own position makes it stay where it is.
    if (!map || map->posSpawnAIPlayer.empty()) return transform().position();
    return Random().Pick(map->posSpawnAIPlayer)->position();
}

std::optional<Vec3> BotController::FindShelter() {
    const auto point = GetClosestHidePoint();
    if (!point) return std::nullopt;
    // The shelter takes the place of whatever the bot was after.
    currentAttackTarget = point->transform();
    return point->transform().position();
}

void BotController::OnTriggerEnter(Collider& other) {
    const auto enemy = other.object().Find<Enemy67Controller>();
    // `TryHitTarget()` comes last, so that an enemy is asked only about a living bot.
    if (!enemy || isDead || !enemy->TryHitTarget(object())) return;
    // Stored before the hit is handled, so that the reaction works with this attacker's position.
    LastAttackerPosition = enemy->transform().position();
    // The stun comes before the loss of health, so a deadly blow leads from `GotHit` on to `Die`
    // and death has the last word.
    TakeDamage(EffectType::Normal);
    botHealth->TakeDamage(static_cast<float>(enemy->damage));
    GamePool().InstantiateEffect(EffectType::Normal, transform().position(), transform());
}

void BotHealth::TakeDamage(float amount) {
    currentHealth -= amount;
    // Health is not held at 0: at 30, two blows of 20 leave 10 and then -10, and the second
    // reports the death.
    if (currentHealth <= 0) botController->OnHealthGone();
}

void pz_AIPlayerController::SetupAI(Ref<pz_MapController> map, Ref<Pool> p) {
    // Has to run before `pool` is replaced, since the old rivals go back through the old one.
    ClearAllAI();
    mapController = map;
    pool = p;
    if (!map || map->posSpawnAIPlayer.empty()) return;
    // Spawning takes points out of this list, while the map's own list stays whole for respawns.
    availableSpawnPoints = map->posSpawnAIPlayer;
    Log::Info("[AIController] Setup xong: {} điểm spawn.", availableSpawnPoints.size());
}

void pz_AIPlayerController::StartSpawningAI() {
    routines.Run(SpawnInitialAI());
}

Task pz_AIPlayerController::SpawnInitialAI() {
    co_await NextFrame();
    if (availableSpawnPoints.empty()) co_return;
    // Gives 6 to 10 rivals, one a frame, or fewer when the free points run out.
    const int count = Random().Range(6, 11);
    for (int i = 0; i < count; ++i) {
        SpawnRandomBot();
        co_await NextFrame();
    }
    // Started only now, so that the adjusting does not mix with the first wave.
    routines.Run(AutoAdjustCoroutine());
}

Task pz_AIPlayerController::AutoAdjustCoroutine() {
    constexpr int Fewest = 6, Most = 15;
    while (true) {
        // The wait opens the loop, so a pass without a map still pauses instead of spinning.
        co_await Seconds(10);
        if (!mapController) continue;
        // Half of the passes may add a rival and half may remove one. From 8 the count goes to 9
        // or 7; at 15 an adding pass does nothing, and at 6 a removing one does nothing.
        if (Random().Value() < 0.5f) {
            if (std::ssize(activeBots) < Most) SpawnRandomBot();
        } else if (std::ssize(activeBots) > Fewest) {
            DestroyRandomBot();
        }
    }
}

void pz_AIPlayerController::SpawnRandomBot() {
    if (availableSpawnPoints.empty() || !mapController || !pool) return;
    const int index = Random().Range(0, static_cast<int>(availableSpawnPoints.size()));
    // Held by its own reference, because the entry is erased next.
    const Ref<Object> point = availableSpawnPoints[index];
    // A point in use leaves the list, so that no second rival is spawned on it; `RemoveBotAt()`
    // puts it back.
    availableSpawnPoints.erase(availableSpawnPoints.begin() + index);

    const SpawnedBot record = pool->SpawnRandomBot(point->position(), {}, point);
    if (!record.bot) return;
    activeBots.push_back(record);
    if (const auto ui = UIManager::Instance(); ui && ui->progressUI) ui->progressUI->RegisterBot(record.bot);
}

void pz_AIPlayerController::DestroyRandomBot() {
    if (!activeBots.empty()) RemoveBotAt(Random().Range(0, static_cast<int>(activeBots.size())));
}

void pz_AIPlayerController::RemoveBotAt(int index) {
    if (index < 0 || index >= std::ssize(activeBots)) return;
    // A copy, as the entry itself is erased at the end.
    const SpawnedBot record = activeBots[index];
    // A point is put back only when it is not in the list yet, for a double entry would let two
    // rivals start on it.
    if (std::ranges::count(availableSpawnPoints, record.spawnPoint) == 0)
        availableSpawnPoints.push_back(record.spawnPoint);
    // Taken off the progress display while the rival is still there, before it goes to the pool or
    // is destroyed.
    Unregister(record);
    SafeDestroyBot(record);
    activeBots.erase(activeBots.begin() + index);
}

void pz_AIPlayerController::Unregister(const SpawnedBot& record) {
    if (const auto ui = UIManager::Instance(); ui && ui->progressUI) ui->progressUI->UnregisterBot(record.bot);
}

void pz_AIPlayerController::SafeDestroyBot(const SpawnedBot& record) {
    if (!record.bot) return;
    record.bot->StopRoutines();
    // Clears the bot's status before the copy goes back to the pool for another use.
    record.bot->ResetStatus();
    if (pool) return pool->DestroyBot(record);
    HardDestroyBot(record);
}

void pz_AIPlayerController::HardDestroyBot(const SpawnedBot& record) {
    if (!record.bot) return;
    record.bot->StopRoutines();
    record.bot->object().Destroy();
}

void pz_AIPlayerController::ClearAllAI() {
    // Stopped first, so that no pending routine spawns a rival into the list being emptied. The
    // spawn points in use are not put back here: `SetupAI()` takes a fresh list from a map that
    // has some.
    routines.Cancel();
    for (auto record = activeBots.rbegin(); record != activeBots.rend(); ++record) {
        if (!record->bot) continue;
        Unregister(*record);
        SafeDestroyBot(*record);
    }
    activeBots.clear();
}

// Unlike `ClearAllAI()`, destroys the rivals outright, so none of them returns to the pool for
// another use.
void pz_AIPlayerController::ClearAllAISetting() {
    routines.Cancel();
    for (auto record = activeBots.rbegin(); record != activeBots.rend(); ++record) {
        if (!record->bot) continue;
        Unregister(*record);
        HardDestroyBot(*record);
    }
    activeBots.clear();
}

// A list of its own, without entries whose bot is gone, so a caller may go through it while rivals
// come and go.
std::vector<Ref<BotController>> pz_AIPlayerController::GetActiveBots() const {
    std::vector<Ref<BotController>> live;
    for (const auto& record : activeBots) {
        if (record.bot) live.push_back(record.bot);
    }
    return live;
}

}  // namespace Pavrel
