/*
 * Runs a rival from its spawning through its behaviour to the blows it takes. Each frame
 * LvBotController steps its current state, or has BotBehaviorSelector choose one when there is
 * none, and ChangeState swaps them. A blow goes through LvBotAction, a giant's throw through
 * Thrown; both raise flags that make ChangeState refuse, so they must clear them before they ask
 * for the closing idle state. Both flights move the body directly while the walker's position
 * updates are off, and finish in LandOnMesh to join the two again.
 */
#include "modes/lunvik/world/rivals/bot.h"

#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Lunvik {
namespace {

constexpr float LoadHover = 0.5f;  // metres above a rival that had nowhere to seat its load

void PlayHit() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::getHit);
}

}  // namespace

// The controller

void LvBotController::OnEnable() {
    isShuttingDown = false;
    // Put away in the middle of a throw, it comes back walking.
    bodyThrown = false;
    if (agent) agent->updatePosition = agent->updateRotation = true;
}

void LvBotController::OnDisable() {
    // Raised before the throw is stopped, so that a state change or a new throw asked for from
    // here on is refused.
    isShuttingDown = true;
    StopKnockBackAsync();
}

void LvBotController::OnStart() {
    mapArea = Controller()._mapManager->botArea;
    effStun->SetActive(false);
    ChangeState(MakeIdleState());
    const auto& names = Hub().commonRawBotNameData.commonRawBotNames;
    const std::string name = names.empty() ? "Rival" : Random().Pick(names).name;
    txtName->SetText(name);
    // Without a home there is no door to answer to and no gate to carry the name.
    if (myBotHome) {
        myBotHome->OnDoorOpened.Add(this, &LvBotController::HandleHomeOpened);
        myBotHome->textGate->SetText(name);
    }
    // The upper bound is left out for whole numbers, so this gives 15 to 19.
    streng = Random().Range(15, 20);
    orginalSpeed = agent->speed;
}

void LvBotController::OnUpdate() {
    // The state is kept but not stepped here, so a rival that was not interrupted goes on with it
    // once the flags clear.
    if (lvBotAction->isDisabled || beingSentOut) return;
    if (currentState) return currentState->Update(*this);
    if (!isChangingState) ChangeState(BotBehaviorSelector::ChooseBehavior(*this));
}

// A call made while a change is running, as from a state's Enter or Exit, is dropped and not
// queued. A null next leaves the rival without a state, and a later update chooses one.
void LvBotController::ChangeState(BotState next) {
    if (isChangingState || lvBotAction->isDisabled || lvBotAction->isHit || isShuttingDown) return;
    isChangingState = true;
    // The old state's routines end before its Exit, so none of them can undo what Exit puts right
    // or run on into the next state.
    StopRoutines();
    if (currentState) currentState->Exit(*this);
    currentState = std::move(next);
    currentStateName = currentState ? std::string(currentState->Name()) : "None";
    if (currentState) currentState->Enter(*this);
    isChangingState = false;
}

// An open door cuts the current state short, because locking up is the first thing ChooseBehavior
// considers. A robbery under way or a rival reeling from a hit is left alone.
void LvBotController::HandleHomeOpened() {
    if (!stealing && !lvBotAction->isHit) ChangeState(BotBehaviorSelector::ChooseBehavior(*this));
}

void LvBotController::SetMoveAnim(bool moving) {
    if (anim) anim->SetBool("IsMove", moving);
}

void LvBotController::SetHitAnim(bool hit) {
    if (anim) anim->SetBool("IsHit", hit);
}

void LvBotController::SetCarryAnim(bool carrying) {
    if (anim) anim->SetFloat("Blend_Move_ID", carrying ? 1.0f : 0.0f);
    if (anim) anim->SetFloat("Blend_Idle_ID", carrying ? 1.0f : 0.0f);
}

// Takes the pace before the slow-down: 6 at a factor of 0.5 walks at 3. A value read back from
// agent->speed already holds the factor and must be divided by it first, as SetSpeedFactor does.
void LvBotController::SetSpeed(float speed) {
    if (agent) agent->speed = speed * speedFactor;
}

// Draws a point at mid-height of the area and moves it to walkable ground within 2 metres. With no
// area, or no ground that near, it returns the rival's own position, so a caller has a valid point
// but may get no walk out of it.
Vec3 LvBotController::GetRandomPointInCollider() const {
    if (mapArea.IsEmpty()) return transform().position();
    const Vec3 point{Random().Range(mapArea.min.x, mapArea.max.x), mapArea.center().y,
                     Random().Range(mapArea.min.z, mapArea.max.z)};
    return Navigation::NearestPoint(point, 2).value_or(transform().position());
}

// The tests run from the cheapest need to the last: the agent must exist before its object is
// asked, and being on the mesh is what path calls such as Stop and ResetPath depend on.
bool LvBotController::IsAgentUsable() const {
    return agent && agent->object().IsActive() && agent->enabled() && agent->IsOnMesh();
}

bool LvBotController::HasReachedDestination() const {
    constexpr float Reach = 0.6f;  // metres: a rival that has come to rest this near the end is there
    return IsAgentUsable() && Shared::HasArrived(*agent, agent->stoppingDistance + Reach);
}

// Forgets the robbery without moving anything: a zibbit still held stays where it is parented, so
// it has to be put down before this call. stealedNotDrop is left as it was.
void LvBotController::ResetStealState() {
    stealing = false;
    targetHousePlayer = nullptr;
    targetHouseBot = nullptr;
    targetSlotPlayer = nullptr;
    targetSlotBot = nullptr;
    curZibbit = nullptr;
}

// Does not clear curZibbit, which stays with the caller. A rival with no home is treated like one
// whose slots are full.
void LvBotController::PutDownAtHome(ZibbitChar& zibbit) {
    zibbit.isBeingCarried = false;
    // The old slot is let go before Seat records the new one; the other way round, the release
    // could undo the new seat.
    zibbit.ZibbitDropSlot();
    if (const auto slot = myBotHome ? myBotHome->GetEmptySlot() : Ref<LvSlotBot>{}) {
        slot->Seat(zibbit);
    } else {
        zibbit.object().SetParent(nullptr);
        zibbit.transform().SetPosition(transform().position() + Vec3{0, LoadHover, 0});
    }
}

void LvBotController::OnDropZibbit() {
    // A zibbit that came from a slot is not dropped here, since it has a seat to go back to, and
    // stealedNotDrop also keeps the load in hand.
    if (!curZibbit || stealedNotDrop || curZibbit->originalSlot || curZibbit->originalSlotBot) return;
    SetSpeed(orginalSpeed);
    stealing = stealedNotDrop = false;
    auto& zibbit = *curZibbit;
    zibbit.OnOutlineText();
    zibbit.object().SetParent(nullptr);
    const Vec3 at = transform().position();
    const float carpet = Controller()._mapManager->RedCarpet->position().z;
    // The z is capped at the carpet's, so nothing is left beyond it: dropped at z 12 with the
    // carpet at 10, it lands at 10, while at z 7 it stays at 7.
    zibbit.transform().SetPose({at.x, Layout::FloorY, std::min(at.z, carpet)}, {});
    zibbit.OnDroppedFromPlayer();
    curZibbit = nullptr;
}

// Works in a fixed order: routines stop, the body and walker move out together, the robbery is
// forgotten, the load goes back, and the state ends a moment later. ChangeState may refuse during
// a stun, so the delayed part does not rely on it.
void LvBotController::ForceExitHouse(Vec3 exitPos) {
    StopRoutines();
    if (agent) {
        agent->Stop();
        agent->ResetPath();
        agent->Warp(exitPos);
    }
    transform().SetPosition(exitPos);
    targetPoint = nullptr;
    targetSlotBot = nullptr;
    targetSlotPlayer = nullptr;
    targetHousePlayer = nullptr;
    targetHouseBot = nullptr;
    stealing = stealedNotDrop = isAttacking = false;
    attackTarget = nullptr;
    SetMoveAnim(false);
    if (curZibbit) {
        auto& zibbit = *curZibbit;
        // Both origins are read before ZibbitDropSlot and written again after the reseating, so
        // the way back does not depend on what the release leaves in them.
        const Ref<LVSlot> slot = zibbit.originalSlot;
        const Ref<LvSlotBot> botSlot = zibbit.originalSlotBot;
        if (slot) {
            zibbit.ZibbitDropSlot();
            slot->ResetToSlot(curZibbit, slot->brPlace);
            zibbit.SetNewOriginSlot(slot, nullptr);
        } else if (botSlot) {
            zibbit.ZibbitDropSlot();
            botSlot->ResetToSlot(curZibbit, botSlot->pointZibbit);
            zibbit.SetNewOriginSlot(nullptr, botSlot);
        } else {
            // A wild one it was carrying goes back to the ground, wild, rather than ride on its back for ever.
            zibbit.object().SetParent(nullptr);
            zibbit.transform().SetPose({exitPos.x, Layout::FloorY, exitPos.z}, {});
            zibbit.OnDroppedFromPlayer();
            zibbit.OnOutlineText();
        }
        curZibbit = nullptr;
    }
    SetSpeed(orginalSpeed);
    if (agent) agent->Resume();
    // Until it idles its state stands still: a step of it here, with the path just cleared, would count the rival as
    // arrived and have it grab a zibbit from where it was. Then the state ends by its own exit, which lets go of
    // whatever it began meanwhile, a slower pace among it.
    beingSentOut = true;
    // This copy keeps the state alive until its Exit has run, and tells the delayed call whether
    // another state has taken over meanwhile.
    const BotState sentOutOf = currentState;
    Ref<LvBotController> self = this;
    After(0.1f, [self, sentOutOf] {
        // The rival may be gone by the time the delay is over.
        if (!self) return;
        self->beingSentOut = false;
        self->ChangeState(MakeIdleState());
        if (!sentOutOf || self->currentState != sentOutOf) return;
        // Refused while it reels from a blow: the state goes all the same, and it chooses afresh once it stands.
        self->currentState = nullptr;
        self->currentStateName = "None";
        sentOutOf->Exit(*self);
    });
}

// A throw can end over a wall or a prop: the rival is put on the nearest walkable ground, not left where no path
// starts.
// A throw may end on top of a prop, on a patch of mesh that leads nowhere: a rival put there would never get down.
// It lands on the nearest ground from which it can walk home, or at home.
void LvBotController::LandOnMesh() {
    constexpr float Reach = 6;  // metres
    const Vec3 landed = transform().position();
    // Without a FlyPoint there is no home to reach, so any walkable point will do.
    const auto leadsHome = [&](Vec3 point) { return !FlyPoint || Navigation::CanReach(point, FlyPoint->position()); };
    const auto ground = [&]() -> std::optional<Vec3> {
        // The landing spot itself is tried first, then rings 1 to 6 metres out with eight
        // directions each, 45 degrees apart: at most 48 more probes. Going outward keeps the
        // visible jump short.
        if (const auto near = Navigation::NearestPoint(landed, Reach); near && leadsHome(*near)) return near;
        for (float radius = 1; radius <= Reach; radius += 1) {
            for (int step = 0; step < 8; ++step) {
                const Vec3 around = landed + Yaw(45.0f * static_cast<float>(step)) * Vec3{0, 0, radius};
                if (const auto near = Navigation::NearestPoint(around, 1); near && leadsHome(*near)) return near;
            }
        }
        return std::nullopt;
    }();
    // With neither ground nor a FlyPoint the walker is not warped at all.
    if (ground) {
        agent->Warp(*ground);
    } else if (FlyPoint) {
        agent->Warp(FlyPoint->position());
    }
}

// A new throw replaces one still in the air and starts from wherever the body is then.
void LvBotController::KnockBack(float force, float height, float duration) {
    StopKnockBackAsync();
    if (!agent || isShuttingDown) return;
    knockBack = Run(Thrown(force, height, duration));
}

// Carries the body in an arc towards home, then lets it lie for half a second, puts it on the
// mesh, and after one more second gives it back an idle state. isHit is up throughout, so other
// changes of state are refused meanwhile.
Task LvBotController::Thrown(float force, float height, float duration) {
    Log::Info("KnockBackRoutine");
    lvBotAction->isHit = true;
    effStun->SetActive(true);
    SetMoveAnim(false);
    SetHitAnim(true);
    OnDropZibbit();
    if (agent->IsOnMesh()) {
        agent->ResetPath();
        agent->SetVelocity({});
        agent->Stop();
    }
    // With these on, the walker would pull the body back to its own place in every frame of the
    // flight.
    agent->updatePosition = agent->updateRotation = false;
    bodyThrown = true;
    StopRoutines();
    // The state is ended by hand because ChangeState refuses while isHit is up.
    if (currentState) currentState->Exit(*this);
    currentState = nullptr;
    currentStateName = "None";

    const Vec3 start = transform().position();
    Vec3 toward = Flat(FlyPoint ? FlyPoint->position() - start : Vec3{});
    // Standing on the FlyPoint, or without one, the direction is zero and the throw goes straight
    // up and down; normalizing so short a vector would divide by almost nothing.
    toward = LengthSquared(toward) > 1e-10f ? Normalized(toward) : Vec3{};
    const Vec3 end = start + toward * force * lucbayxa;
    // A duration of zero skips the loop, and with it the division, and the body goes straight to
    // the end.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // The sine is 0 at both ends and 1 halfway, so a height of 7 peaks 1.4 above the straight
        // line.
        transform().SetPosition(Lerp(start, end, t) + Axis::Up * (height * std::sin(t * Pi) * 0.2f));
        co_await NextFrame();
    }
    transform().SetPosition(end);
    co_await Seconds(0.5f);
    // The body must be on the mesh before the walker resumes and takes over its position again.
    LandOnMesh();
    agent->SetVelocity({});
    agent->Resume();
    agent->updatePosition = agent->updateRotation = true;
    bodyThrown = false;
    co_await Seconds(1);
    SetMoveAnim(true);
    SetHitAnim(false);
    effStun->SetActive(false);
    lvBotAction->isHit = false;
    ChangeState(MakeIdleState());
}

// Hits

LvBotAction::Reaction LvBotAction::ReactionTo(WeaponType weapon) {
    using enum WeaponType;
    switch (weapon) {
        case Sword:
        case BaseballBat:
        case GunTurret: return {0, true, true};
        case IceSlap: return {3.5f, false, true};
        case VineSlap: return {2.5f, false, true};
        case InfinitySlap:
        case CosmicSlap: return {2, true, true};
        default: return {};
    }
}

void LvBotAction::OnStart() {
    for (const auto& fx : fxHits) {
        if (fx) fx->SetActive(false);
    }
    SetRandomWeapon();
}

// Hides the whole set before showing one, so a second call leaves no earlier weapon in view. The
// pick also goes to the rack, so that the weapon shown is the one that strikes.
void LvBotAction::SetRandomWeapon() {
    if (weapons.empty()) return;
    for (const auto& weapon : weapons) weapon->object().SetActive(false);
    const auto& picked = weapons[Random().Range(0, static_cast<int>(weapons.size()))];
    picked->object().SetActive(true);
    lvBotController->botAnimation->playerTakeDamage = picked;
}

void LvBotAction::TakeDamage(Ref<Transform> attacker, bool isFromPlayer) {
    // A blow during a running reaction is ignored, so stuns do not add up.
    if (!attacker || isBeingKnockedBack) return;
    const WeaponType weapon = Hud().ChosenWeapon();
    if (isFromPlayer) {
        for (const auto& fx : fxHits) {
            if (fx) fx->SetActive(false);
        }
        // The weapon's number is the index, so fxHits must be filled in the order of WeaponType.
        const int index = static_cast<int>(weapon);
        if (index >= 0 && index < std::ssize(fxHits) && fxHits[index]) {
            fxHits[index]->SetActive(true);
        } else {
            Log::Warning("FXHit index {} out of range", index);
        }
    }
    const Reaction reaction = ReactionTo(weapon);
    if (reaction.reacts) Run(ApplyEffectAndKnockback(attacker, reaction));
}

// Lasts the stun, the push if there is one, and one second more: with the default push time a
// sword takes about 0 + 0.4 + 1 = 1.4 seconds, a CosmicSlap 2 + 0.4 + 1 = 3.4.
Task LvBotAction::ApplyEffectAndKnockback(Ref<Transform> attacker, Reaction reaction) {
    auto& bot = *lvBotController;
    // This comes before the flags, which would make ChangeState refuse the idle state. With
    // stealedNotDrop set the state is kept, paused by isDisabled, and goes on afterwards.
    if (!bot.stealedNotDrop) InterruptAndIdle();
    isDisabled = isHit = isBeingKnockedBack = true;
    bot.effStun->SetActive(true);
    bot.SetMoveAnim(false);
    if (bot.IsAgentUsable()) bot.agent->Stop();
    if (reaction.stun > 0) co_await Seconds(reaction.stun);
    // The attacker is tested again because it may have vanished during the stun.
    if (reaction.thrown && attacker) {
        Vec3 away = Flat(transform().position() - attacker->position());
        away = LengthSquared(away) > 1e-10f ? Normalized(away) : Vec3{};
        co_await Knockback2(away);
    }
    co_await Seconds(1);
    bot.SetMoveAnim(true);
    bot.SetHitAnim(false);
    bot.effStun->SetActive(false);
    if (bot.IsAgentUsable()) bot.agent->Resume();
    // Cleared before ChangeState, which would otherwise refuse.
    isBeingKnockedBack = isDisabled = isHit = false;
    if (!bot.stealedNotDrop) bot.ChangeState(MakeIdleState());
}

void LvBotAction::InterruptAndIdle() {
    auto& bot = *lvBotController;
    bot.StopRoutines();
    if (bot.IsAgentUsable()) {
        bot.agent->ResetPath();
        bot.agent->SetVelocity({});
        bot.agent->Stop();
    }
    // Exit runs here and the state is dropped, so ChangeState finds nothing left to end and Exit
    // is not called twice.
    if (bot.currentState) bot.currentState->Exit(bot);
    bot.currentState = nullptr;
    bot.SetMoveAnim(false);
    bot.ChangeState(MakeIdleState());
}

Task LvBotAction::Knockback2(Vec3 direction) {
    auto& bot = *lvBotController;
    PlayHit();
    bot.SetMoveAnim(false);
    bot.SetHitAnim(true);
    const Vec3 start = transform().position();
    const Vec3 end = start + direction * knockbackDistance;
    bot.agent->updatePosition = false;
    for (float elapsed = 0; elapsed < knockbackDuration; elapsed += Time::Delta()) {
        transform().SetPosition(Lerp(start, end, std::clamp(elapsed / knockbackDuration, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    transform().SetPosition(end);
    bot.LandOnMesh();
    // The walker follows the body again, unless a giant's throw that began first still has it: that throw hands it
    // back when it lands. Had this push put back what it found, a throw ending meanwhile would leave the body behind
    // for good, its walker going on alone.
    bot.agent->updatePosition = !bot.bodyThrown;
    // A push can end inside a locked home, so the rival is put out at once. Its own home is
    // exempt, and so are open ones.
    for (const auto& hit : Physics::OverlapSphere(transform().position(), 0.5f)) {
        if (const auto trigger = hit->object().Find<HouseTrigger>()) {
            if (trigger->botHome && !trigger->botHome->IsOpen() && trigger->botHome != bot.myBotHome) {
                if (!trigger->botHome->pointOut) {
                    Log::Warning("The home has no way out");
                } else {
                    bot.ForceExitHouse(trigger->botHome->pointOut->position());
                }
            }
        } else if (const auto home = hit->object().Find<HouseTriggerPlayer>()) {
            if (home->lVHouseManager && !home->lVHouseManager->isOpen) {
                bot.ForceExitHouse(home->lVHouseManager->pointOut->position());
            }
        }
    }
}

// Choosing

BotState BotBehaviorSelector::ChooseBehavior(LvBotController& bot) {
    const auto draw = [] { return Random().Range(0.0f, 1.0f); };
    if (bot.myBotHome && bot.myBotHome->IsOpen() && draw() <= 0.8f) return MakeLockHomeState();

    if (!bot.lvBotAction->isHit) {
        bool canSteal = false;
        const auto playerHome = Controller().PlayerHome();
        if (playerHome && playerHome->isOpen && playerHome->StealableSlot()) {
            // Setting one target clears the other, so at most one home is marked for robbing. The
            // mark stays even when the draw below fails.
            bot.targetHousePlayer = playerHome;
            bot.targetHouseBot = nullptr;
            canSteal = true;
        } else {
            for (const auto& home : Controller()._mapManager->houseManager->listHomeBot) {
                // GetStealableSlot returns nothing for a locked home, so the door needs no test of
                // its own. The first match in the list wins, not the nearest.
                if (home == bot.myBotHome || !home->GetStealableSlot()) continue;
                bot.targetHouseBot = home;
                bot.targetHousePlayer = nullptr;
                canSteal = true;
                break;
            }
        }
        if (canSteal && draw() <= 0.6f) return MakeStealState();
    }

    if (bot.myBotHome && bot.myBotHome->HasFreeSlot() && draw() <= 0.5f) return MakeCatchState();

    if (!bot.lvBotAction->isDisabled) {
        Ref<Transform> target;
        const auto& controller = Controller();
        // The player comes before any rival: at 9 metres it is chosen over a rival at 2.
        if (controller._pThirdPersonController &&
            Length(controller.Player().transform().position() - bot.transform().position()) <= bot.detectRadius) {
            target = controller.Player().transform();
        } else {
            float best = Infinity;
            for (const auto& other : controller._mapManager->spawnBotManager->ListBot) {
                if (!other || other == &bot) continue;
                const float distance = Length(other->transform().position() - bot.transform().position());
                if (distance <= bot.detectRadius && distance < best) {
                    best = distance;
                    target = other->transform();
                }
            }
        }
        if (target) {
            bot.attackTarget = target;
            if (draw() <= 0.5f) return MakeAttackState(2.5f);
        }
    }
    return draw() < 0.6f ? MakeMoveState() : MakeIdleState();
}

// Placing

void SpawnBotManager::SpawnBotAi() {
    // The smaller number counts: 3 rivals wanted and 2 homes give 2. A home skipped below is not
    // made up for by a later one.
    const int count = std::min<int>(countBot, static_cast<int>(pointBotSpawns.size()));
    for (int index = 0; index < count; ++index) {
        const auto& home = pointBotSpawns[index];
        if (!home || !home->pointBotSpawns) continue;
        const auto bot = Pool().InstantiateLvBot(home->pointBotSpawns->position());
        if (!bot) continue;
        bot->FlyPoint = home->pointBotSpawns;
        bot->myBotHome = home;
        ListBot.push_back(bot);
    }
}

void SpawnBotManager::SetSpeedFactor(float factor) {
    for (const auto& bot : ListBot) {
        if (!bot) continue;
        // Dividing by the old factor gives back the full pace, whatever the state has set: 3 at a
        // factor of 0.5 is 6, and a new factor of 1 walks at 6 again. The factor must not be zero,
        // since the next call divides by it.
        const float current = bot->agent->speed / bot->speedFactor;
        bot->speedFactor = factor;
        bot->SetSpeed(current);
    }
}

}  // namespace Lunvik
