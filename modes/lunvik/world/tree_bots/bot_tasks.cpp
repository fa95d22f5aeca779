/*
 * The leaves of the rival's behaviour tree: tasks that walk, fight, steal and recover, and the
 * questions that gate them. They talk through shared flags, a target on the blackboard, and fields
 * of the controller and its action. A theft spans two tasks: one lifts the zibbit and notes its
 * slot, the other carries it home and clears the note, while a stun or a stand-up sends it back.
 * Failure is often the normal end of a task here: idling, patrolling and delivering all finish
 * with it.
 */
#include "modes/lunvik/world/tree_bots/bot_tasks.h"

#include "engine/physics/physics.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/turning.h"

namespace Lunvik::BotTasks {
namespace {

constexpr float Reach = 5;  // metres from a slot or a zibbit at which a rival takes or places it

/// The object that a chaser goes to: none for another tree rival, whose object nothing assigns.
Ref<Object> TargetObjectOf(const BotController& bot) {
    const ITarget* target = bot.AttackTarget();
    if (!target || dynamic_cast<const BotController*>(target)) return {};
    return target->TargetObject();
}

bool DrawsReturnToLock() {
    // With 30 configured, a draw of 30 or less says yes and 31 says no.
    return GameManager02::Instance()->gameConfig.percentBotLockHouse >= static_cast<float>(Random().Range(0, 100));
}

}  // namespace

void BaseBotAction::WalkTo(Vec3 where) const {
    // Without an agent the order is dropped, and the task goes on as if it had been given.
    if (const auto& agent = Action()._Agent) agent->SetDestination(where);
}

float BaseBotAction::DistanceTo(Vec3 where) const {
    return Distance(_botController->transform().position(), where);
}

// Searches the houses of the scenes for the rival's number, so tasks call it when they start or
// when their slot is lost, and not on each tick. The result is null when no house matches.
Ref<Lunvik::House> OwnHouse(const BotController& bot) {
    for (const auto& house : Scenes::FindAll<Lunvik::House>()) {
        if (house->houseID == bot._houseId) return house;
    }
    return {};
}

// BotAttack

void BotAttack::OnStart() {
    attackRange = Action()._AttackRange;
    // The target is fixed here for the whole task; a new one on the controller counts from the
    // next start.
    blackboard().Set("target", TargetObjectOf(*_botController));
}

Status BotAttack::OnTick(float) {
    const auto target = blackboard().Get<Ref<Object>>("target");
    if (!target) {
        Log::Info("Target is not set for BotAttack task.");
        return Status::Failure;
    }
    if (DistanceTo(target->position()) > attackRange) {
        // Lowering the flag makes `IsRangeAttack` measure the distance again instead of passing on
        // an old answer.
        Shared("canAttack") = false;
        return Status::Failure;
    }
    TransformExtensions::LookAtSmoothFlat(_botController->transform(), *target, 360);
    // The range and the turn are handled on each tick, the swing only once a cooldown. Starting
    // the task does not reset the time, so leaving and coming back brings no earlier blow.
    if (Time::Now() - lastAttackTime >= cooldown) {
        lastAttackTime = Time::Now();
        Action().SetAttack(true);
    }
    return Status::Running;
}

void BotAttack::OnEnd(bool) {
    // A task cut short in mid-swing must not leave the flag up. The controller is tested because
    // the rival may be gone by then.
    if (_botController) Action().SetAttack(false);
}

// BotBuyZibbit

void BotBuyZibbit::OnStart() {
    _botController->_isReturningToLock = DrawsReturnToLock();
    if (zibbitMonster) WalkTo(zibbitMonster->transform().position());
    Action()._IsMove = true;
    const auto house = OwnHouse(*_botController);
    // The one value -1 covers a missing house and a missing floor, and any negative number makes
    // the first tick fail.
    slotId = house && house->floors[0] ? house->floors[0]->GetSlotEmpty() : -1;
    if (slotId < 0) return Log::Info(" <color=red>BotBuyZibbit OnStart</color> No empty slot found in the house.");
    targetSlot = house->floors[0]->floorSlots[slotId];
    spawnPosition = targetSlot->_zibbitPos->position();
}

Status BotBuyZibbit::OnTick(float) {
    if (slotId < 0) return Status::Failure;
    // The zibbit may move, so the destination is renewed on each tick. Reaching it does not end
    // the task: with a slot found, it runs until the tree stops it.
    if (zibbitMonster) WalkTo(zibbitMonster->transform().position());
    return Status::Running;
}

void BotBuyZibbit::OnEnd(bool) {
    Shared("isDetectedPlayer") = false;
    // The permission is used up however the task ends; `BotWait` draws the next one.
    if (_botController) _botController->_canBuyZibbit = false;
}

// BotChase

void BotChase::OnStart() {
    stopChaseRange = Action()._AttackRange;
    const auto target = TargetObjectOf(*_botController);
    blackboard().Set("target", target);
    if (target) WalkTo(target->position());
    Action()._IsMove = true;
}

Status BotChase::OnTick(float) {
    const auto target = blackboard().Get<Ref<Object>>("target");
    if (!target) return Status::Failure;
    // The chase lasts only while the sighting does, so a task that lowers this flag also calls it
    // off.
    if (!Shared("isDetectedPlayer")) {
        Log::Info(" [ChasePlayer] Không phát hiện player, không đuổi theo.");
        return Status::Failure;
    }
    WalkTo(target->position());
    if (DistanceTo(target->position()) > stopChaseRange) return Status::Running;
    // Tells `IsRangeAttack` that the rival is close enough, so that it succeeds without measuring.
    Shared("canAttack") = true;
    return Status::Success;
}

void BotChase::OnEnd(bool) {
    // Drops the last destination, or the agent would walk on to it after the chase.
    if (_botController && Action()._Agent) Action()._Agent->ResetPath();
}

// BotIdle

void BotIdle::OnStart() {
    Log::Info(" <color=yellow>BotIdle OnStart</color> ");
    idleTime = 0;
    idleTimer = static_cast<float>(Random().Range(2, 10));
}

Status BotIdle::OnTick(float dt) {
    idleTime += dt;
    if (idleTime < idleTimer) return Status::Running;
    Log::Info(" <color=yellow>BotIdle completed</color> ");
    // Time up is reported as failure, which in a selector lets the next branch have its turn.
    return Status::Failure;
}

// BotLockHouse

void BotLockHouse::OnStart() {
    // `BotStandUp` leaves the agent stopped, so it is set going before it gets a destination.
    if (Action()._Agent) Action()._Agent->Resume();
    Action()._IsMove = true;
    if (_lockTrans) WalkTo(_lockTrans->position());
    Shared("canAttack") = false;
}

Status BotLockHouse::OnTick(float) {
    if (!_lockTrans) return Status::Failure;
    WalkTo(_lockTrans->position());
    // Arrival is not tested here: the task keeps walking to the lock until the tree ends it.
    return Status::Running;
}

void BotLockHouse::OnEnd(bool) {
    Shared("canAttack") = false;
    // Leaving the lock draws anew whether the rival may steal; only a 0 allows it.
    if (_botController) _botController->_canStealZibbit = Random().Range(0, 4) == 0;
}

// LookAround

float LookAround::AngleTo(Vec3 forward, Vec3 direction) {
    const float lengths = Length(forward) * Length(direction);
    // A vector without length has no direction, and counts as straight ahead.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of two parallel vectors just past 1, where `acos` gives no
    // number; the clamp prevents that. Vectors at right angles give a cosine of 0, and so 90
    // degrees.
    return Degrees(std::acos(std::clamp(glm::dot(forward, direction) / lengths, -1.0f, 1.0f)));
}

void LookAround::OnStart() {
    viewRange = Action()._ViewRange;
    if (!eye) Log::Error("Eye transform is not assigned.");
}

Status LookAround::OnTick(float) {
    if (!eye) return Status::Running;
    constexpr std::size_t Buffer = 2;  // the hits that it looks at
    auto hits = Physics::OverlapSphere(eye->position(), viewRange, playerLayer);
    // Only the first two hits are looked at, in the order that the physics returns them; a third
    // goes unseen even if it is nearer.
    if (hits.size() > Buffer) hits.resize(Buffer);
    for (const auto& hit : hits) {
        Vec3 direction = hit->transform().position() - eye->position();
        direction = Length(direction) > 0.00001f ? Normalized(direction) : Vec3{};
        // `viewAngle` is the whole cone, so half of it lies on each side: with 90, something 45
        // degrees off is already outside.
        if (AngleTo(eye->forward(), direction) >= viewAngle / 2) continue;
        // The sighting is only raised here, and other tasks lower it. It goes up even when no
        // target is found above the collider; with two targets in view the later one stays.
        Shared("isDetectedPlayer") = true;
        if (const auto target = hit->object().FindInParents<ITarget>()) _botController->SetAttackTarget(target.Get());
    }
    return Status::Running;
}

// BotPatrol

void BotPatrol::OnStart() {
    const auto controller = GameControllerZibbit::Instance();
    const auto points = controller ? controller->_botPointManager : Ref<BotPointManager>{};
    waypoints = points ? points->_points : std::vector<Ref<Transform>>{};
    // One point is drawn for each start, and the ticks then only wait for the arrival.
    if (points && !waypoints.empty()) WalkTo(points->GetRandomPoint()->position());
    Action()._IsMove = true;
}

Status BotPatrol::OnTick(float) {
    if (waypoints.empty()) {
        Log::Info(" No waypoints available for patrol.");
        return Status::Failure;
    }
    const auto& agent = Action()._Agent;
    // While a path is still being worked out the remaining distance says nothing yet, so arrival
    // is not judged.
    if (!agent || agent->pathPending()) return Status::Running;
    return agent->remainingDistance() < agent->stoppingDistance ? Status::Failure : Status::Running;
}

// BotStandUp

void BotStandUp::OnStart() {
    timer = 0;
    if (const auto& agent = Action()._Agent) {
        agent->Resume();
        agent->ResetPath();
    }
    // A rival that was hit loses its loot: the zibbit goes back to its slot before the wait
    // begins.
    Action().RestoreStealSlot();
    // Copied once, so a hit that changes the controller's time during the wait does not lengthen
    // it.
    timeToStandUp = _botController->timeToStandUp;
}

Status BotStandUp::OnTick(float dt) {
    timer += dt;
    if (timer < timeToStandUp) return Status::Running;
    // Both flags come down together: the shared one that tells the tree of the hit, and the one
    // that holds the animator in its pose.
    Shared("IsHit") = false;
    Action()._IsHit = false;
    return Status::Failure;
}

void BotStandUp::OnEnd(bool) {
    timer = 0;
    Shared("IsHit") = false;
    if (_botController && Action()._Agent) Action()._Agent->Stop();
}

// BotStealZibbit

void BotStealZibbit::OnStart() {
    // Without a house, a slot chosen before stays the target.
    if (house) targetSlot = house->GetRandomSlotWithZibbit();
    if (targetSlot) Action()._IsMove = true;
}

Status BotStealZibbit::OnTick(float) {
    // Asked again on each tick, because another rival may get there first: its theft turns the
    // slot's state to `Steal`, and this one gives up on the way.
    if (!targetSlot || !targetSlot->_zibbitMonster || targetSlot->_state != SlotState::Full) {
        Log::Info(" <color=red>BotStealZibbit OnUpdate</color> Target slot is null or not full.");
        return Status::Failure;
    }
    const auto& slotHouse = targetSlot->_house;
    // The lock is tested during the walk too, so a house that closes before the rival arrives
    // turns it away.
    if (slotHouse && !slotHouse->IsUnlocked() && !Action()._StealSlot) {
        Log::Info("<color=red>BotStealZibbit OnUpdate</color> Target house is locked.");
        return Status::Failure;
    }
    const Vec3 at = targetSlot->_zibbitMonster->transform().position();
    WalkTo(at);
    if (DistanceTo(at) > Reach) return Status::Running;
    Action().StealZibbit(*targetSlot);
    // The slot still names its zibbit after the theft, so the warning can read the name from it.
    if (slotHouse && slotHouse->IsPlayerHouse())
        Ui().ShowStealWarning("Someone is stealing your " + targetSlot->_zibbitMonster->rawZibbit.Name);
    return Status::Success;
}

// BotStealZibbitToHouse

void BotStealZibbitToHouse::OnStart() {
    Shared("isDetectedPlayer") = false;
    const auto house = OwnHouse(*_botController);
    const auto& floor = house ? house->floors[0] : Ref<FloorManager>{};
    slotId = floor ? floor->GetSlotEmpty() : -1;
    if (slotId < 0) {
        Log::Info(" <color=red>BotBuyZibbit OnStart</color> No empty slot found in the house.");
        // A full floor is asked to sell, but no slot is chosen in this start, even if the sale
        // makes room.
        if (floor) floor->SellFiveFullSlots();
        return;
    }
    Log::Info(" <color=green>BotStealZibbitToHouse OnStart</color> Found empty slot ID: {}", slotId);
    targetSlot = floor->floorSlots[slotId];
}

Status BotStealZibbitToHouse::OnTick(float) {
    auto& action = Action();
    if (!targetSlot || !action._StealSlot) {
        Log::Info(" <color=red>Target slot is null or not full</color> .");
        return Status::Failure;
    }
    // The slot is only chosen, not held: a housemate may fill it first. The zibbit then goes to another free slot of
    // the floor, or back where it came from when there is none, and never onto a seated one.
    if (targetSlot->_state != SlotState::Empty || targetSlot->_zibbitMonster) {
        const auto house = OwnHouse(*_botController);
        const auto& floor = house ? house->floors[0] : Ref<FloorManager>{};
        slotId = floor ? floor->GetSlotEmpty() : -1;
        if (slotId < 0) {
            // Must come before the failure: the rival would otherwise go on carrying a zibbit with
            // nowhere to put it.
            action.RestoreStealSlot();
            return Status::Failure;
        }
        targetSlot = floor->floorSlots[slotId];
    }
    const Vec3 at = targetSlot->transform().position();
    WalkTo(at);
    if (DistanceTo(at) > Reach) return Status::Running;
    Log::Info("<color=yellow> Steal zibbit to house success! </color>");
    // The note is cleared as it is read, so a later stun or stand-up finds nothing to send back.
    auto& old = *std::exchange(action._StealSlot, nullptr);
    const auto zibbit = old._zibbitMonster;
    if (old._house && old._house->IsPlayerHouse() && zibbit) {
        // The player's profile loses the zibbit on delivery and not when it is lifted, so a thief
        // stopped on the way costs the player none.
        GameManager02::Instance()->PlayerProfile().RemoveZibbitInventoryAtIndex(static_cast<int>(zibbit->zibbitType));
    }
    // The zibbit was read from the old slot above, so that slot can now be emptied. Its state,
    // money and label are cleared with it, and the new slot becomes the only one that names the
    // zibbit.
    targetSlot->_zibbitMonster = zibbit;
    old._zibbitMonster = nullptr;
    old.SetState(SlotState::Empty);
    old.money = 0;
    if (old.moneyTxt) old.moneyTxt->object().SetActive(false);
    if (zibbit) {
        // Taken off the rival first, or it would go on moving with it after being set down.
        zibbit->object().SetParent(nullptr);
        targetSlot->SetState(SlotState::Full);
        zibbit->transform().SetPosition(targetSlot->_zibbitPos->position());
        TransformExtensions::LookAtFlat(zibbit->transform(), targetSlot->_button.Get());
        zibbit->slot = targetSlot;
    }
    if (!_botController->_vehicle) action.SetPlayerAnimationType(PlayerAnimType::Normal);
    // A delivery ends in failure as well, so the result does not tell success from a lost slot.
    return Status::Failure;
}

void BotStealZibbitToHouse::OnEnd(bool) {
    if (_botController) _botController->_canStealZibbit = false;
}

// BotStun

void BotStun::OnStart() {
    _stunDuration = 0;
    // Like the stand-up, a stun costs the rival what it carries; if nothing is carried the call
    // only logs.
    Action().RestoreStealSlot();
    Action()._IsMove = false;
    if (const auto& agent = Action()._Agent) {
        agent->Stop();
        agent->ResetPath();
    }
}

Status BotStun::OnTick(float dt) {
    constexpr float StunSeconds = 3;
    _stunDuration += dt;
    if (_stunDuration < StunSeconds) return Status::Running;
    // `StunAsync` sets no end of its own, so the flag and the effect stay until this call.
    Action().StunComplete();
    return Status::Failure;
}

void BotStun::OnEnd(bool) {
    _stunDuration = 0;
    // Undoes the stop made at the start, even when the stun is cut short.
    if (_botController && Action()._Agent) Action()._Agent->Resume();
}

// BotWait

void BotWait::OnStart() {
    isWaiting = Random().Range(0, 2) == 0;
    // When the draw says not to wait, the rival keeps its path and the first tick goes straight to
    // success.
    if (!isWaiting) return;
    waitTime = Random().Range(minWaitTime, maxWaitTime);
    startTime = 0;
    Action()._IsMove = false;
    if (Action()._Agent) Action()._Agent->ResetPath();
}

Status BotWait::OnTick(float dt) {
    if (isWaiting) {
        startTime += dt;
        if (startTime < waitTime) return Status::Running;
    }
    // Drawn only when the wait runs out or was skipped, unlike the chance to steal, which is drawn
    // at every end of the task.
    _botController->_canBuyZibbit = Random().Range(0, 6) == 0;
    return Status::Success;
}

void BotWait::OnEnd(bool) {
    if (_botController) _botController->_canStealZibbit = Random().Range(0, 3) == 0;
}

Status ResetCheckReachTarget::OnTick(float) {
    Shared("_IsReachTarget") = false;
    // Keeps running, so the flag is lowered again on each tick for as long as the task is active.
    return Status::Running;
}

// Questions

void CheckBotMoveTargetComplete::OnStart() {
    _IsFirtOnStart = false;
    // Raised at the start, so the first tick fails unless something lowers the flag in between, as
    // `ResetCheckReachTarget` does.
    Shared("_IsReachTarget") = true;
}

Status CheckBotMoveTargetComplete::OnTick(float) {
    return Shared("_IsReachTarget") ? Status::Failure : Status::Running;
}

void CheckReturnToLock::OnStart() {
    _botController->_isReturningToLock = DrawsReturnToLock();
}

void IsBotIdle::OnStart() {
    Log::Info(" <color=yellow>Check IsBotIdle OnStart</color> ");
    // A draw of 29 means idle, and 30 does not.
    isIdleState = Random().Range(0, 100) < 30;
}

Status IsDetectPlayer::OnTick(float) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController || !self) return Status::Failure;
    // Distance alone decides, without the angle that `LookAround` tests; a player exactly at the
    // limit is not detected.
    return Distance(self->position(), controller->Player().transform().position()) < viewDistance ? Status::Success
                                                                                                  : Status::Failure;
}

void IsPlayerVisible::OnStart() {
    // The exchange gives back the old value, so only the first start clears the sighting, and
    // later ones leave it standing.
    if (std::exchange(_IsNotStart, true)) return;
    Shared("isDetectedPlayer") = false;
}

void IsRangeAttack::OnStart() {
    attackRange = Action()._AttackRange;
    blackboard().Set("target", TargetObjectOf(*_botController));
}

Status IsRangeAttack::OnTick(float) {
    const auto target = blackboard().Get<Ref<Object>>("target");
    if (!target) return Status::Failure;
    // The flag is trusted before anything is measured. It stays up until another task lowers it,
    // as `BotAttack` does once the target is out of range.
    if (Shared("canAttack")) return Status::Success;
    if (!Shared("isDetectedPlayer")) return Status::Failure;
    if (DistanceTo(target->position()) <= attackRange) {
        Shared("canAttack") = true;
        // Coming into range answers with running on this tick; the raised flag turns the next one
        // into success.
        return Status::Running;
    }
    Shared("canAttack") = false;
    return Status::Failure;
}

}  // namespace Lunvik::BotTasks
