/*
 * Runs the body of a rival whose decisions come from a behaviour tree. Each tick it feeds the
 * animator, sets the agent's speed by whether a zibbit is carried, and ticks the tree last. Hits
 * arrive from outside, mark the tree's blackboard and start a timed push or freeze. The action
 * component is the meeting point: tasks write its movement flags, the animator reads them, and its
 * stolen slot tells where a carried zibbit belongs.
 */
#include "modes/lunvik/world/tree_bots/bot_controller.h"

#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/player/weapon.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/turning.h"

namespace Lunvik {
namespace {

constexpr float NormalSpeed = 11, StealSpeed = 7;  // metres a second, before the freeze booster

float SpeedRate() {
    return GameManager02::Instance()->PlayerProfile().boosterProfile.speedRateAI;
}

}  // namespace

// Its action

void BotAction::SetInfo() {
    if (_SwordGo) _SwordGo->object().SetActive(true);
    if (_stunFx) _stunFx->SetActive(false);
}

void BotAction::SetAgentSpeedNormal() {
    if (_Agent) _Agent->speed = SpeedRate() * NormalSpeed;
}

void BotAction::SetAgentSpeedSteal() {
    if (_Agent) _Agent->speed = SpeedRate() * StealSpeed;
}

// Only the flag of the rival's own swing is written. The sex must therefore stay the same from the
// start of a swing to its end, or the first flag would stay up.
void BotAction::SetAttack(bool attack) {
    (_SexType == SexType::Woman ? _IsAttack2 : _IsAttack) = attack;
}

// Lifts the zibbit onto the rival, but the slot goes on naming it. That is what lets
// `RestoreStealSlot` put it back, or the delivery hand it over. The `Steal` state keeps other
// thieves off, as `BotStealZibbit` accepts only a full slot.
void BotAction::StealZibbit(Slot& targetSlot) {
    _StealSlot = targetSlot;
    if (const auto zibbit = targetSlot._zibbitMonster) {
        const auto& offsets = GameManager02::Instance()->gameConfig.zibbitPostionDict;
        const auto offset = offsets.find(zibbit->zibbitType);
        // A type without an entry is held exactly at the carrying point.
        const Vec3 above = offset == offsets.end() ? Vec3{} : offset->second;
        // The parent is set first, because the local rotation below is relative to it.
        zibbit->object().SetParent(_BotController->transform());
        zibbit->transform().SetPosition(_BotController->_zibbitPoint->position() + above);
        zibbit->transform().SetLocalRotation({});
    }
    targetSlot.Cancel();
    if (targetSlot.moneyTxt) targetSlot.moneyTxt->object().SetActive(false);
    targetSlot.SetState(SlotState::Steal);
    if (!_BotController->_vehicle) SetPlayerAnimationType(PlayerAnimType::ZibbitHold);
}

void BotAction::RestoreStealSlot() {
    if (!_StealSlot) return Log::Info("<color=cyan>Steal slot is null</color>");
    // Taking the slot and clearing the reference in one step makes a second call harmless: it
    // finds nothing, logs and returns.
    auto& slot = *std::exchange(_StealSlot, nullptr);
    if (const auto zibbit = slot._zibbitMonster) {
        zibbit->object().SetParent(nullptr);
        zibbit->transform().SetPosition(slot._zibbitPos->position());
        zibbit->slot = slot;
        TransformExtensions::LookAtFlat(zibbit->transform(), slot._button.Get());
    }
    slot.SetState(SlotState::Full);
    // The loop and the money label belong to the player's own slots, so a slot of another house
    // gets only its zibbit and its state back.
    if (slot._house && slot._house->IsPlayerHouse()) {
        slot.StartLoop();
        if (slot.moneyTxt) slot.moneyTxt->object().SetActive(true);
    }
    if (!_BotController->_vehicle) SetPlayerAnimationType(PlayerAnimType::Normal);
}

// Starts a stun without timing it: `BotStun` counts the seconds and calls `StunComplete`. With no
// effect assigned the flag is not raised either.
Task BotAction::StunAsync() {
    co_await NextFrame();
    if (!_stunFx) co_return Log::Error("Stun effect is null");
    _stunFx->SetActive(true);
    _BotController->_isStunned = true;
}

void BotAction::StunComplete() {
    _BotController->_isStunned = false;
    if (_stunFx) _stunFx->SetActive(false);
}

void BotAction::TriggerSpikeTrap() {
    if (!_stunFx) return Log::Error("Stun effect is null");
    _stunFx->SetActive(true);
    _IsMove = false;
    RestoreStealSlot();
    if (_Agent) _Agent->Stop();
    // This stun ends by its own timer rather than through the tree: three seconds later the effect
    // goes out and the agent may move again.
    After(3, [this] {
        _BotController->_isStunned = false;
        _stunFx->SetActive(false);
        if (_Agent) _Agent->Resume();
    });
}

void BotAction::SetAnimation() {
    if (!_Animator) return Log::Error("Animator is null");
    // The poses blend into each other rather than snap.
    constexpr float BlendTime = 0.2f;  // seconds
    const float dt = Time::Delta();
    _Animator->SetFloat("Blend_Idle_ID", static_cast<float>(_IdleId), BlendTime, dt);
    _Animator->SetFloat("Blend_Move_ID", static_cast<float>(_MoveId), BlendTime, dt);
    _Animator->SetFloat("Blend_Attack_ID", static_cast<float>(_AttackId), BlendTime, dt);
    _Animator->SetBool("IsMove", _IsMove);
    _Animator->SetBool("IsJump", _IsJump);
    _Animator->SetBool("IsAttack", _IsAttack);
    _Animator->SetBool("IsAttack2", _IsAttack2);
    _Animator->SetBool("IsHit", _IsHit);
    // Comes after the animator has its values, so a flag cleared here reaches the figure on the
    // next tick, unless a task raises it again. The ride's animator is set later in the same tick
    // and sees it at once.
    SetMoveByVehicle();
}

void BotAction::SetMoveByVehicle() {
    const VehicleType ride = _BotController ? _BotController->_vehicleType : VehicleType::None;
    // Both the ride object and its type are needed: a type left over without a ride does not stop
    // the walk.
    if (_BotController && _BotController->_vehicle &&
        (ride == VehicleType::FlyingCarpet || ride == VehicleType::MagicBroom))
        _IsMove = false;
}

// Its model's clips

void BotAnimation::OnEndAttack() {
    if (_playerTakeDamage) _playerTakeDamage->OnEndAttack();
    // Lowers the flag that `BotAttack` raised, so that the swing does not last until the task
    // ends.
    if (_botController && _botController->_botAction) _botController->_botAction->SetAttack(false);
}

void BotAnimation::OnEndHit() {
    Log::Info("End animation hit");
}

void BotAnimation::TakeDamage() {
    if (_playerTakeDamage) _playerTakeDamage->TakeDamage();
}

// The strings must match the event names in the clips; any other name does nothing.
void BotAnimation::OnClipEvent(std::string_view name) {
    if (name == "OnEndAttack") OnEndAttack();
    if (name == "OnEndHit") OnEndHit();
    if (name == "TakeDamage") TakeDamage();
}

void VehicleForBot::SetAnimationMove() {
    if (animator && _botAction) animator->SetBool("IsMove", _botAction->_IsMove);
}

Ref<Transform> BotPointManager::GetRandomPoint() const {
    // With no points the answer is a null reference, which the caller must test for.
    return _points.empty() ? Ref<Transform>{} : Random().Pick(_points);
}

// The rival

void BotController::OnWake() {
    // A rival made without its ice effect named takes the one marked among its children.
    if (_IceFloorFx) return;
    // Inactive children are searched too, or an effect that is switched off would be missed.
    if (const auto marked = object().FindInChildren<IceFloorFx>(Inactive::Include)) _IceFloorFx = marked->object();
}

// Resets what shows and not what goes on: effects go out and a weapon is drawn, while the hit,
// stun and knockback flags keep their values.
void BotController::SetInfo(int houseId, std::string_view name) {
    _houseId = houseId;
    if (_nameTxt) _nameTxt->SetText(std::string(name));
    if (_botAction) _botAction->SetInfo();
    if (_IceFloorFx) {
        _IceFloorFx->SetActive(false);
    } else {
        Log::Info("<color=red>IceFloorFx is null</color>");
    }
    for (const auto& fx : _fxHits) fx->SetActive(false);
    for (const auto& fx : _fxHit2) fx->SetActive(false);
    SetRandomWeapon();
}

void BotController::SetRandomWeapon() {
    if (_weapons.empty()) return;
    // All weapons are hidden before the draw, so that just the drawn one shows.
    for (const auto& weapon : _weapons) weapon->SetActive(false);
    const auto& shown = Random().Pick(_weapons);
    shown->SetActive(true);
    // Clip events must reach the weapon that shows, so the link is renewed with each draw. A
    // weapon without the component leaves it null, and the events then skip it.
    if (_botAnimation) _botAnimation->_playerTakeDamage = shown->Find<PlayerTakeDamage>();
}

// Only the object and its component are set. `_vehicleType` is a separate field that the caller
// must keep in step, since the carpet and broom rule reads both. A null vehicle clears the ride.
void BotController::SetVehicle(Ref<Object> vehicle) {
    _vehicle = vehicle;
    vehicleForBot = vehicle ? vehicle->Find<VehicleForBot>() : Ref<VehicleForBot>{};
    if (vehicleForBot) vehicleForBot->_botAction = _botAction;
}

void BotController::SetAttackTarget(ITarget* target) {
    _attackTarget = target;
    // The bare pointer cannot tell when its target dies, so the component behind it is kept as a
    // reference. `AttackTarget` gives null once that is gone, and also for a target that is no
    // component.
    _attackTargetOwner = target ? dynamic_cast<Component*>(target) : nullptr;
}

Ref<Transform> BotController::GetMeshTransform() const {
    return _botAction && _botAction->_Animator ? Ref<Transform>(_botAction->_Animator->object()) : Ref<Transform>{};
}

void BotController::ActivateFxHit(int index) {
    for (const auto& fx : _fxHits) fx->SetActive(false);
    for (const auto& fx : _fxHit2) fx->SetActive(false);
    // The index is the weapon's number, and the first list sets the limit. With four effects in
    // the first list and two in the second, 3 lights one in the first alone, while 4 lights none
    // and warns.
    if (index < 0 || index >= std::ssize(_fxHits)) return Log::Warning("Index {} out of range in ActivateFxHit", index);
    if (_fxHits[index]) _fxHits[index]->SetActive(true);
    if (index < std::ssize(_fxHit2) && _fxHit2[index]) _fxHit2[index]->SetActive(true);
}

bool BotController::IsHitAttack() const {
    return _botAction && _botAction->_IsHit;
}

void BotController::SetHitAttack(bool isHit) {
    if (_botAction) _botAction->_IsHit = isHit;
}

Vec3 BotController::AwayFrom(const Transform& attacker) const {
    Vec3 away = transform().position() - attacker.position();
    // The height is dropped to keep the push level: an offset of (3, 2, 4) becomes (0.6, 0, 0.8).
    // An attacker straight above or below gives a zero vector, so the push goes nowhere instead of
    // dividing by nothing.
    away.y = 0;
    return Length(away) > 0.00001f ? Normalized(away) : Vec3{};
}

void BotController::MarkHit() {
    // This flag is for the tree, apart from the action's `_IsHit`, which goes to the animator.
    _behaviorTree.blackboard.Set("IsHit", true);
}

void BotController::TakeDamage(Ref<Transform> attacker, bool isFromPlayer) {
    // While a push or a freeze lasts, further hits are dropped, so two pushes do not fight over
    // the position.
    if (isBeingKnockedBack || !attacker) return Log::Warning("No attacker provided for TakeDamage.");
    using enum WeaponType;
    const WeaponType weapon = Hud().ChosenWeapon();
    if (isFromPlayer) ActivateFxHit(static_cast<int>(weapon));
    switch (weapon) {
        case Sword:
        case BaseballBat:
        case GunTurret:
            SetHitAttack(true);
            // Set before the hit is marked, because `BotStandUp` copies the time when it starts.
            timeToStandUp = 3;
            MarkHit();
            Run(KnockbackAsync(AwayFrom(*attacker)));
            break;
        case IceSlap:
        case VineSlap: Run(TakeDamageIceSlapAsync()); break;
        case InfinitySlap:
        case CosmicSlap: Run(TakeDamageInfinitySlapAsync(attacker)); break;
        default: break;
    }
}

// Takes no account of the weapon, and leaves the time to stand up as it was last set.
void BotController::TakeDamage2(Ref<Transform> attacker) {
    SetHitAttack(true);
    if (!attacker) return Log::Warning("No attacker provided for TakeDamage.");
    if (isBeingKnockedBack) return;
    MarkHit();
    Run(KnockbackAsync(AwayFrom(*attacker)));
}

Task BotController::KnockbackAsync(Vec3 direction) {
    isBeingKnockedBack = true;
    const Vec3 start = transform().position();
    // With the defaults the rival slides 13 metres in 0.4 seconds, so after 0.1 seconds it is a
    // quarter of the way, 3.25 metres out.
    const Vec3 target = start + direction * knockbackDistance;
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::getHit);
    for (float elapsed = 0; elapsed < knockbackDuration; elapsed += Time::Delta()) {
        transform().SetPosition(Lerp(start, target, std::clamp(elapsed / knockbackDuration, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    // The loop ends before it draws the full distance, so the end point is set here. A duration of
    // zero skips the loop and lands here directly.
    transform().SetPosition(target);
    isBeingKnockedBack = false;
}

Task BotController::TakeDamageIceSlapAsync() {
    timeToStandUp = 4;
    // Nothing is pushed here: the flag serves as a lock that turns further hits away for 3.8
    // seconds, a little less than the four set for standing up.
    isBeingKnockedBack = true;
    if (_botAction) _botAction->_IsMove = false;
    MarkHit();
    co_await Seconds(3.8f);
    isBeingKnockedBack = false;
}

// Holds the rival for three seconds, then throws it away from the attacker. The knockback lock
// stays open during the hold, so another blow can land, and if its push is under way at the end
// this one gives up.
Task BotController::TakeDamageInfinitySlapAsync(Ref<Transform> attacker) {
    timeToStandUp = 3;
    if (_botAction) _botAction->_IsMove = false;
    MarkHit();
    // Kept before the wait, since the attacker may be gone afterwards; the throw then starts from
    // where it last stood.
    const Vec3 from = attacker->position();
    co_await Seconds(3);
    if (isBeingKnockedBack) co_return;
    SetHitAttack(true);
    const Vec3 at = attacker ? attacker->position() : from;
    Vec3 away = transform().position() - at;
    away.y = 0;
    Run(KnockbackAsync(Length(away) > 0.00001f ? Normalized(away) : Vec3{}));
    // Longer than the default push of 0.4 seconds, so the hit pose lasts until the slide is over.
    co_await Seconds(0.5f);
    SetHitAttack(false);
}

// The tree comes last, so the animator shows what the tasks decided on the tick before. Without an
// action component nothing runs, the tree included.
void BotController::OnTickableUpdated(float dt) {
    if (!_botAction) return;
    _botAction->SetAnimation();
    _botAction->_StealSlot ? _botAction->SetAgentSpeedSteal() : _botAction->SetAgentSpeedNormal();
    if (vehicleForBot) vehicleForBot->SetAnimationMove();
    _behaviorTree.Tick(dt);
}

}  // namespace Lunvik
