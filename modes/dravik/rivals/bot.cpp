/*
 * Drives a rival with a small state machine that idles, runs to random points or chases the
 * player, plus a routine that jumps mesh links. Each frame the controller updates its current
 * state, which ends itself by passing a new one to `ChangeState`, often picked by
 * `BotBehaviorSelector`. A hit enters through `DkBotAction`, whose `isDisabled` flag holds the
 * controller still while a routine stuns, throws and recovers the bot. `InterruptForHit` drops the
 * state before the throw, and `ResumeAfterHit` leaves it empty, so the next update chooses afresh.
 */
#include "modes/dravik/rivals/bot.h"

#include <numbers>

#include "engine/ui/world_text.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_animation.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/shared/walker/animator_parameters.h"

namespace Dravik {

using namespace Common::AnimatorParameters;

// The states.

void BotIdleState::Enter(DkBotController& boss) {
    timer = 0;
    boss.StopMove();
    boss.SetMoveAnim(false);
}

void BotIdleState::Update(DkBotController& boss) {
    timer += Time::Delta();
    // `ChangeState` may destroy this state before it returns, so no member may be touched after
    // the call. The other states keep to the same rule.
    if (timer >= idleDuration) boss.ChangeState(BotBehaviorSelector::ChooseBehavior(boss));
}

void BotRunState::Enter(DkBotController& boss) {
    hasPoint = boss.TryGetRandomNavMeshPoint(targetPoint);
    stuckTimer = 0;
    if (hasPoint) return boss.MoveTo(targetPoint);
    // This change runs inside the outer `ChangeState` that called `Enter`, and replaces the run
    // before it has begun.
    boss.ChangeState(std::make_unique<BotIdleState>(boss.RandomIdleTime()));
}

void BotRunState::Update(DkBotController& boss) {
    constexpr float Arrived = 0.35f, GiveUpAfter = 2, PauseAfterStuck = 0.5f;  // metres, seconds
    // The agent does not cross links by itself, so the moving states ask for the jump each frame;
    // without this a bot would wait at the link.
    boss.HandleOffMeshLink();
    if (!hasPoint || boss.ReachedDestination(Arrived))
        return boss.ChangeState(std::make_unique<BotIdleState>(boss.RandomIdleTime()));
    const NavAgent& agent = *boss.agent;
    // The squared limit means slower than 0.1 metres a second. Waiting for a path does not count
    // as stuck, and one frame of real movement starts the two seconds again.
    if (LengthSquared(agent.velocity()) < 0.01f && !agent.pathPending()) {
        stuckTimer += Time::Delta();
        if (stuckTimer >= GiveUpAfter) boss.ChangeState(std::make_unique<BotIdleState>(PauseAfterStuck));
    } else {
        stuckTimer = 0;
    }
}

void BotAttackState::Enter(DkBotController& boss) {
    Log::Info("Entering BotAttackState");
    attackTimer = 0;
    hasAttacked = false;
    if (!boss.target()) return boss.ChangeState(BotBehaviorSelector::ChooseBehavior(boss));
    if (boss.agent) boss.agent->Resume();
}

void BotAttackState::Update(DkBotController& boss) {
    const auto target = boss.target();
    if (!target) return boss.ChangeState(BotBehaviorSelector::ChooseBehavior(boss));
    boss.HandleOffMeshLink();
    const float distance = boss.DistanceToTarget();
    // A chase starts within `detectRange` but lasts to the wider `chaseRange`. With the defaults,
    // a player noticed at 9 metres must get beyond 15 to end it, so stepping back over the 10
    // metre line changes nothing.
    if (distance > boss.chaseRange) return boss.ChangeState(BotBehaviorSelector::ChooseBehavior(boss));
    if (distance > boss.attackRange) {
        Vec3 near{};
        // The bot walks to the mesh point near the player, not to the player itself; if there is
        // none within 2 metres, it gives up the chase.
        if (!boss.TryGetTargetNavMeshPoint(near, 2)) return boss.ChangeState(BotBehaviorSelector::ChooseBehavior(boss));
        boss.MoveTo(near);
        boss.FaceTarget(target->position(), 10);
        return;
    }
    boss.StopMove();
    boss.FaceTarget(target->position(), 20);
    // The first frame allowed to swing starts it, and later frames in range count it down. With
    // the defaults a swing ends after 0.8 seconds but the cooldown is 1.2, so an attack chosen
    // again at once faces the player for about 0.4 seconds before it swings.
    if (!hasAttacked) {
        if (!boss.CanAttackNow()) return;  // a swing too soon after the last waits
        hasAttacked = true;
        attackTimer = boss.attackDuration;
        boss.SetAttackAnim();
        boss.MarkAttackTime();
        return;
    }
    attackTimer -= Time::Delta();
    if (attackTimer <= 0) boss.ChangeState(BotBehaviorSelector::ChooseBehavior(boss));
}

// Clears what `SetAttackAnim` set, whichever way the state ends; a hit also comes through here.
void BotAttackState::Exit(DkBotController& boss) {
    if (!boss.anim) return;
    boss.anim->SetBool(IS_ATTACK_2, false);
    boss.anim->SetBool(IS_ATTACK, false);
}

std::unique_ptr<IBotState> BotBehaviorSelector::ChooseBehavior(DkBotController& bot) {
    // The attack is tried first and the run gets what is left. With an agent and the player in
    // range, that gives about 10% attack, 81% run (0.9 of 0.9) and 9% idle; with nobody in range,
    // 90% run and 10% idle.
    constexpr float AttackChance = 0.1f, RunChance = 0.9f;
    const float attackDraw = Random().Value(), runDraw = Random().Value();
    if (CanAttack(bot) && attackDraw <= AttackChance) return std::make_unique<BotAttackState>();
    if (CanRun(bot) && runDraw <= RunChance) return std::make_unique<BotRunState>();
    return std::make_unique<BotIdleState>(bot.RandomIdleTime());
}

bool BotBehaviorSelector::CanAttack(const DkBotController& bot) {
    return bot.HasTargetInDetectRange();
}

bool BotBehaviorSelector::CanRun(const DkBotController& bot) {
    return static_cast<bool>(bot.agent);
}

// The controller.

Ref<Transform> DkBotController::target() const {
    const auto player = Controller()._pThirdPersonController;
    // An inactive player counts as no target, which ends a chase on its next update.
    if (!player || !player->object().IsActive()) return {};
    return player->transform();
}

void DkBotController::OnStart() {
    // Once for each bot made: one taken from the pool again goes on as it was, in its state and its idle.
    agent->autoTraverseLinks = false;
    effStun->SetActive(false);
    ChangeState(std::make_unique<BotIdleState>(RandomIdleTime()));
}

void DkBotController::OnDisable() {
    // A jump cut short by the pool can't land: the next link starts a jump of its own.
    linkJump.Stop();
    isTraversingLink = false;
}

void DkBotController::OnUpdate() {
    // While a hit plays out the state gets no updates, and the hit's own routine moves the bot.
    if (botAction->isDisabled) return SetMoveAnim(false);
    if (agent && agent->enabled()) UpdateMoveAnimation();
    if (currentState) {
        currentState->Update(*this);
    } else if (!isChangingState) {
        ChangeState(BotBehaviorSelector::ChooseBehavior(*this));
    }
}

void DkBotController::ChangeState(std::unique_ptr<IBotState> newState) {
    // A request made during a hit is dropped, not kept for later.
    if (!newState || botAction->isDisabled) return;
    isChangingState = true;
    // A jump under way is a routine of its own: it lands, and the new state goes on from where it lands.
    // The old state may be the one calling: it lives until this change is over.
    const std::unique_ptr<IBotState> old = std::move(currentState);
    if (old) old->Exit(*this);
    currentState = std::move(newState);
    // `Enter` may call `ChangeState` itself and so destroy this state. The name is therefore
    // written before `Enter`, which lets the inner change's name stand, and the pointer is not
    // used afterwards.
    IBotState* entered = currentState.get();
    currentStateName = entered->Name();
    entered->Enter(*this);
    isChangingState = false;
}

void DkBotController::InterruptForHit() {
    isChangingState = false;
    IsInterrupted = true;
    isAttacking = false;
    linkJump.Stop();
    // The stopped jump will never reach its own `CompleteLink`, so the link is closed here, before
    // the flag that tells of it is cleared.
    if (isTraversingLink) agent->CompleteLink();
    isTraversingLink = false;
    if (currentState) currentState->Exit(*this);
    currentState.reset();
    currentStateName = "HitInterrupted";
    if (agent->enabled() && agent->IsOnMesh()) {
        // Without a route the agent has nowhere to walk during the throw, which writes the
        // position itself.
        agent->Stop();
        agent->ResetPath();
    }
    SetMoveAnim(false);
    if (anim) anim->SetBool(IS_ATTACK_2, false);
}

void DkBotController::ResumeAfterHit() {
    IsInterrupted = isChangingState = isAttacking = isTraversingLink = false;
    currentState.reset();
    currentStateName.clear();
    if (agent->enabled() && agent->IsOnMesh()) {
        agent->Resume();
        agent->ResetPath();
    }
    SetMoveAnim(false);
    if (anim) anim->SetBool(IS_ATTACK_2, false);
}

void DkBotController::SetMoveAnim(bool moving) {
    if (anim) anim->SetBool(IS_MOVE, moving);
}

void DkBotController::SetAttackAnim() {
    if (!anim) return;
    anim->SetBool(IS_ATTACK_2, true);
    anim->SetBool(IS_ATTACK, true);
}

void DkBotController::UpdateMoveAnimation() {
    // The squared limit is a speed of about 0.22 metres a second, so tiny drifts do not play the
    // walk.
    SetMoveAnim(LengthSquared(agent->velocity()) > 0.05f && !agent->isStopped());
}

bool DkBotController::CanAttackNow() const {
    // `lastAttackTime` starts far in the past, so a new bot's first swing need not wait for the
    // cooldown.
    return Time::Now() >= lastAttackTime + attackCooldown;
}

void DkBotController::MarkAttackTime() {
    lastAttackTime = static_cast<float>(Time::Now());
}

float DkBotController::DistanceToTarget() const {
    const auto player = target();
    // Infinity puts a missing player outside every range, so callers can compare the distance
    // without a test of their own.
    return player ? Distance(transform().position(), player->position()) : std::numeric_limits<float>::infinity();
}

bool DkBotController::HasTargetInDetectRange() const {
    return target() && DistanceToTarget() <= detectRange;
}

float DkBotController::RandomIdleTime() const {
    return Random().Range(minIdleTime, maxIdleTime);
}

// Each try takes a random point in a sphere around the bot, lifts it a little and snaps it to the
// mesh. The snap may reach as far as the sphere's radius, so with 15 metres the goal can lie
// nearly twice that far away. When all tries fail, the result is the bot's own position.
bool DkBotController::TryGetRandomNavMeshPoint(Vec3& result) {
    constexpr int Tries = 20;
    for (int i = 0; i < Tries; ++i) {
        const Vec3 candidate =
            transform().position() + Random().InsideUnitSphere() * randomMoveRadius + Axis::Up * RandomPointOffset;
        if (const auto point = Navigation::NearestPoint(candidate, randomMoveRadius)) {
            result = *point;
            return true;
        }
    }
    result = transform().position();
    return false;
}

bool DkBotController::TryGetTargetNavMeshPoint(Vec3& result, float sampleDistance) {
    result = transform().position();
    const auto player = target();
    if (!player) return false;
    const auto point = Navigation::NearestPoint(player->position(), sampleDistance);
    if (!point) return false;
    result = *point;
    return true;
}

void DkBotController::MoveTo(Vec3 destination) {
    if (!agent->enabled() || botAction->isDisabled) return;
    // Undoes the stop that idling begins with.
    agent->Resume();
    agent->SetDestination(destination);
}

void DkBotController::StopMove() {
    if (!agent->enabled()) return;
    agent->Stop();
    agent->ResetPath();
    SetMoveAnim(false);
}

// A switched-off agent counts as arrived, so that a run ends instead of lasting for good.
// Otherwise the path must be ready and the rest of it within `tolerance`, and the bot must have no
// path left or have nearly stopped.
bool DkBotController::ReachedDestination(float tolerance) {
    if (!agent->enabled()) return true;
    if (agent->pathPending() || agent->remainingDistance() > tolerance) return false;
    return !agent->hasPath() || LengthSquared(agent->velocity()) < 0.05f;
}

void DkBotController::FaceTarget(Vec3 lookPos, float rotateSpeed) {
    Vec3 direction = lookPos - transform().position();
    direction.y = 0;
    // Height is ignored so that the bot does not tilt. Within a centimetre of the spot there is no
    // usable direction, and it keeps its rotation.
    if (LengthSquared(direction) < 1e-4f) return;
    // Turns by a share of the remaining angle: at 60 frames a second, speed 10 covers about a
    // sixth of it each frame and speed 20 about a third.
    transform().SetRotation(Slerp(transform().rotation(), LookRotation(direction), Time::Delta() * rotateSpeed));
}

void DkBotController::HandleOffMeshLink() {
    // The states call this every frame, and the agent stays on the link until the jump completes
    // it; `isTraversingLink` keeps a second jump from starting meanwhile.
    if (!useCustomJump || !agent->enabled() || isTraversingLink || !agent->IsOnLink() || botAction->isDisabled) return;
    linkJump = RunRoutine(CoTraverseOffMeshLink());
}

Task DkBotController::CoTraverseOffMeshLink() {
    isTraversingLink = true;
    const Vec3 start = transform().position();
    const Vec3 end = agent->currentLink()->end + Axis::Up * agent->baseOffset;
    for (float time = 0; time < jumpDuration; time += Time::Delta()) {
        if (botAction->isDisabled) {
            isTraversingLink = false;
            co_return;
        }
        const float f = time / jumpDuration;
        // A straight line with half a sine wave on top: with the defaults, 0.25 seconds in, `f` is
        // 0.5 and the bot is 2 metres above the middle of the line.
        transform().SetPosition(start + (end - start) * Clamp01(f) +
                                Axis::Up * std::sin(f * std::numbers::pi_v<float>) * jumpHeight);
        co_await NextFrame();
    }
    // The loop ends before `f` is drawn at 1, so the exact landing point is set here, before the
    // agent takes over again.
    transform().SetPosition(end);
    agent->CompleteLink();
    isTraversingLink = false;
}

// What a hit does.

void DkBotAction::OnStart() {
    // Its weapon and its name are its own for as long as the bot lasts, through every trip to the pool.
    DisableAllFxHit();
    SetRandomWeapon();
    AssignRandomName();
}

void DkBotAction::OnDisable() {
    // A bot that goes back to the pool, or a scene that ends, leaves no throw running, and recovers as a throw
    // ends; its hit effects go with it rather than come back where it next appears.
    hitSequence.Stop();
    // Only a bot in the middle of a hit recovers: `Recover` discards the current state, which an
    // unhurt bot keeps through the pool.
    if (isDisabled) Recover();
    isBeingKnockedBack = isHit = hitAttack = isDisabled = false;
    DisableAllFxHit();
}

void DkBotAction::TakeDamage(Ref<Transform> attacker, bool isFromPlayer) {
    // Further hits are ignored until `Recover`, so stuns and throws never overlap.
    if (!attacker || isBeingKnockedBack || isDisabled) return;
    const WeaponType weapon = Hud().buttonWeapon->weaponType;  // the player's, whoever swung
    if (isFromPlayer) ActivateFxHit(static_cast<int>(weapon));
    float stun = 0;
    // The stun comes on top of a 0.4 second throw and a one second pause. With the defaults a
    // sword disables the bot for about 1.4 seconds, `InfinitySlap` for 2.9 and `CosmicSlap` for
    // 3.9.
    switch (weapon) {
        case WeaponType::Sword: break;
        case WeaponType::InfinitySlap: stun = timeIniSlap; break;
        case WeaponType::CosmicSlap: stun = timeCosmicSlap; break;
        default: return;
    }
    // The attacker's position is taken now, so the throw after the stun leads away from where the
    // blow was struck, even if the attacker has moved or gone.
    hitSequence = RunRoutine(ApplyEffectAndKnockback(attacker->position(), stun, stun > 0, true));
}

Task DkBotAction::ApplyEffectAndKnockback(Vec3 attacker, float effectDuration, bool hasEffect, bool doKnockback) {
    // The flags go up before the interruption, so that no new state can start from here until
    // `Recover`.
    isBeingKnockedBack = isHit = hitAttack = isDisabled = true;
    dkBotController->InterruptForHit();
    dkBotController->effStun->SetActive(true);
    if (hasEffect && effectDuration > 0) co_await Seconds(effectDuration);
    if (doKnockback) {
        Vec3 away = transform().position() - attacker;
        away.y = 0;
        // An attacker straight above or below gives no flat direction. The zero vector then plays
        // the hit in place instead of dividing by zero.
        co_await RunRoutine(Knockback2(Length(away) > 1e-5f ? Normalized(away) : Vec3{}));
    }
    co_await Seconds(1);
    Recover();
}

Task DkBotAction::Knockback2(Vec3 direction) {
    dkBotController->SetMoveAnim(false);
    if (dkBotController->anim) dkBotController->anim->SetBool(IS_HIT, true);
    const Vec3 start = transform().position(), end = start + direction * knockbackDistance;
    for (float elapsed = 0; elapsed < knockbackDuration; elapsed += Time::Delta()) {
        transform().SetPosition(start + (end - start) * Clamp01(elapsed / knockbackDuration));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full distance, so the end point is set
    // outright.
    transform().SetPosition(end);
}

void DkBotAction::Recover() {
    if (const auto anim = dkBotController->anim) {
        anim->SetBool(IS_HIT, false);
        anim->SetBool(IS_ATTACK_2, false);
    }
    dkBotController->effStun->SetActive(false);
    isHit = isBeingKnockedBack = hitAttack = isDisabled = false;
    dkBotController->ResumeAfterHit();
}

void DkBotAction::ActivateFxHit(int index) {
    // Clearing first leaves the effects of one weapon at most. The two lists are checked apart, as
    // the second may be shorter.
    DisableAllFxHit();
    if (index < 0 || index >= std::ssize(fxHits)) return Log::Warning("FXHit index {} out of range", index);
    if (fxHits[index]) fxHits[index]->SetActive(true);
    if (index < std::ssize(fxHit2) && fxHit2[index]) fxHit2[index]->SetActive(true);
}

void DkBotAction::DisableAllFxHit() {
    for (const auto* list : {&fxHits, &fxHit2})
        for (const auto& effect : *list)
            if (effect) effect->SetActive(false);
}

void DkBotAction::SetRandomWeapon() {
    if (weapons.empty()) return;
    // Every entry in `weapons` must be set, since they are used here without a check, unlike the
    // effects.
    for (const auto& weapon : weapons) weapon->object().SetActive(false);
    const auto& chosen = Random().Pick(weapons);
    chosen->object().SetActive(true);
    // The model's swing events must switch the hit box of the weapon that is shown, so the rack is
    // pointed at the chosen one.
    dkBotController->botAnimation->playerTakeDamage = chosen;
}

void DkBotAction::AssignRandomName() {
    if (!txtName) return;
    const auto& names = Game().rawNameAiData.commonRawBotNames;
    // An empty name table falls back to the controller's names, so `Pick` always has something to
    // draw from.
    txtName->SetText(names.empty() ? Controller().GetRandomBotName() : Random().Pick(names).name);
}

void DkBotAnim::AddPlayerTakeDamageToFirstChildByName(std::string_view targetName) {
    WeaponTools::AddPlayerTakeDamageToFirstChildByName<PlayerTakeDamage>(object(), targetName);
}

}  // namespace Dravik
