/*
 * Carries out what a rival's mind decides and what others do to it. The tree, ticked here, steers
 * the agent and raises flags on BotAction; SetAnimation hands those flags to the animator, and
 * clip events come back through BotAnimation to arm the weapon and end the swing. Hits and traps
 * give back the stolen zibbit, then raise the tree's "IsHit" or the stun flag, so that the mind
 * sits them out. While a knock-back task runs, the tree is not ticked, so the two never steer the
 * agent together.
 */
#include "modes/ormund/world/bot/bot_controller.h"

#include "engine/platform/clock.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/walker/animator_parameters.h"

namespace Ormund {

// The hands.

bool BotAction::IsCarrying() const {
    // The link alone is not enough: the slot must still be in Steal and still hold its zibbit.
    return _StealSlot && _StealSlot->_state == SlotState::Steal && _StealSlot->_zibbitMonster;
}

// The zibbit stays linked in its old slot while it is carried, so _StealSlot is the only record of
// the theft. A rival takes one at a time: a second call returns false and changes nothing.
bool BotAction::PickUp(Slot& slot) {
    if (_StealSlot || !slot.IsFull()) return false;
    ZibbitMonster& zibbit = *slot._zibbitMonster;
    _StealSlot = slot;
    slot._state = SlotState::Steal;
    // RestoreStealSlot reverses this for the player's slot by starting its loop and showing the
    // money text again, so a change here needs its counterpart there.
    if (slot._house && slot._house->IsPlayerHouse()) {
        slot.Cancel();
        slot.ShowMoneyText(false);
        if (const auto hud = Root()._inGamePanel; hud && hud->warningPanel)
            hud->warningPanel->ShowWarning("Someone is stealing your " +
                                           Manager().GetRawZibbit(zibbit.zibbitType).Name);
    }
    if (zibbit.agent) zibbit.agent->SetEnabled(false);
    if (zibbit.outline) zibbit.outline->SetEnabled(false);
    if (zibbit.infoTxt) zibbit.infoTxt->object().SetActive(false);
    CarryAt(zibbit, *_BotController->_zibbitPoint);
    // Both blends get the holding pose, so it looks the same standing and walking, and it hides
    // the ride pose until the theft ends.
    _IdleId = _MoveId = static_cast<int>(PlayerAnimType::ZibbitHold);

    // The player may have stood at it, to sell it or to take it.
    if (const auto player = Root()._pThirdPersonController) {
        pThirdPersonAction& action = *player->_pThirdPersonAction;
        if (action._slotButton && action._slotButton->slot.Get() == &slot) {
            action.ClearSlotButton();
            if (Root()._inGamePanel) Root()._inGamePanel->HideSellButton();
        }
        // A player who is already carrying keeps his target; only one who was still about to take
        // this zibbit loses it.
        if (action._stealZibbitMonster.Get() == &zibbit && !action.IsCarrying()) {
            action.ClearStealZibbitMonster();
            if (Root()._inGamePanel) Root()._inGamePanel->SetActiveStealButton(false);
        }
    }
    return true;
}

// IsCarrying vouches for both links that are dereferenced below. They are cleared as they are
// read, so the zibbit is never left belonging to two slots.
void BotAction::PlaceStealZibbit(Slot& slot) {
    if (!IsCarrying() || !slot.IsEmpty()) return;
    Slot& from = *std::exchange(_StealSlot, nullptr);
    ZibbitMonster& zibbit = *std::exchange(from._zibbitMonster, nullptr);
    from._state = SlotState::Empty;
    // Taken home from the player's house, it is his no more.
    if (from._house && from._house->IsPlayerHouse()) {
        const int type = static_cast<int>(zibbit.zibbitType);
        // The inventory is addressed by the zibbit's type, not by its slot. It is touched only on
        // delivery, so a theft that is foiled on the way takes nothing from it.
        Root().sceneMode == GameMode::Cubeland ? Profile().RemoveZibbitCubelandInventoryAtIndex(type)
                                               : Profile().RemoveZibbitInventoryAtIndex(type);
    }
    slot.StandIn(zibbit);
    slot.SetInfo(zibbit);
    _IdleId = _MoveId = static_cast<int>(_ridePose);
}

// Several callers may ask for the same theft, such as TakeDamage and then StandUp. The link is
// cleared first, so a later call returns at once.
void BotAction::RestoreStealSlot() {
    if (!_StealSlot) return;
    Slot& slot = *std::exchange(_StealSlot, nullptr);
    _IdleId = _MoveId = static_cast<int>(_ridePose);
    // If the slot has left Steal or lost its zibbit meanwhile, only the link and the pose are
    // reset.
    if (slot._state != SlotState::Steal || !slot._zibbitMonster) return;
    ZibbitMonster& zibbit = *slot._zibbitMonster;
    slot.StandIn(zibbit);
    if (slot._house && slot._house->IsPlayerHouse()) slot.StartLoop(), slot.ShowMoneyText(true);
}

void BotAction::SetRide(VehicleType type) {
    _ridePose = type == VehicleType::CandyCar ? PlayerAnimType::DriveCar
                : type == VehicleType::BlackDragon || type == VehicleType::Tiger || type == VehicleType::ThunderDragon
                    ? PlayerAnimType::DriveDragon
                    : PlayerAnimType::Normal;
    // For example, a FlyingCarpet gives the Normal pose with this flag up, so _IsMove stays false
    // even while the agent travels.
    _rideHidesWalk = type == VehicleType::FlyingCarpet || type == VehicleType::MagicBroom;
    // A laden rival keeps its holding pose; the stored ride pose is applied once the zibbit is
    // placed or given back.
    if (!_StealSlot) _IdleId = _MoveId = static_cast<int>(_ridePose);
}

void BotAction::SetAnimation() {
    using namespace Common::AnimatorParameters;
    if (!_Animator || !_Animator->object().IsActive()) return;
    // Worked out anew at each update, so a false written elsewhere, as in Freeze, lasts only until
    // the next one.
    _IsMove = _Agent && Shared::IsWalking(*_Agent) && !_rideHidesWalk;
    _Animator->SetFloat(BLEND___IDLE__ID, static_cast<float>(_IdleId), 0.2f, Time::Delta());
    _Animator->SetFloat(BLEND___MOVE__ID, static_cast<float>(_MoveId), 0.2f, Time::Delta());
    _Animator->SetBool(IS_MOVE, _IsMove);
    _Animator->SetBool(IS_ATTACK, _IsAttack);
    _Animator->SetBool(IS_ATTACK_2, _IsAttack2);
    _Animator->SetBool(IS_HIT, _IsHit);
}

// The body.

namespace {

struct LookStream {
    RandomStream stream{static_cast<std::uint64_t>(Clock::UtcNow().time_since_epoch().count()) ^ 0x5eed};
};

RandomStream& LookDraws() {
    return PerRun<LookStream>().stream;
}

}  // namespace

// _characterType and _botAction must be set beforehand, since the swing flag is chosen from them
// here. The house id must be a valid index into houseList.
void BotController::SetInfo(int houseId, std::string name) {
    _houseId = houseId;
    if (_nameTxt) _nameTxt->SetText(std::move(name));
    if (_IceFloorFx) _IceFloorFx->SetActive(false);
    _isReturningToLock = false;
    _isStunned = false;
    _botAction->_IsHit = false;
    const auto& girls = Manager().gameConfig.girlCharacters;
    _botAction->_SexType = std::ranges::find(girls, _characterType) != girls.end() ? SexType::Woman : SexType::Man;
    for (const auto* layer : {&_fxHits, &_fxHit2})
        for (const auto& fx : *layer)
            if (fx) fx->SetActive(false);
    SetRandomWeapon();
    if (const auto victim = object().Find<TrapVictim>()) {
        victim->houseId = houseId;
        victim->onBearTrap = {this, [this] { Stun(3); }};
        victim->onSpikeTrap = {
            this, [this] {
                // Both waits are three seconds, so the stun ends at about the moment when the
                // rival is put back at its own house.
                Stun(3);
                After(3, [this] { ThrowOutTo(Root()._houseManager->houseList.at(_houseId)->zibbitPoint->position()); });
            }};
        victim->onBullet = {this, [this](Vec3 from) { TakeDamage2(from); }};
    }
}

void BotController::SetRandomWeapon() {
    if (_weapons.empty()) return;
    for (const auto& weapon : _weapons)
        if (weapon) weapon->SetActive(false);
    // Only a look: drawn afresh for every rival of every game, from a stream of its own that the clock begins, so that
    // it never changes what the rules draw.
    const auto& weapon = LookDraws().Pick(_weapons);
    if (!weapon) return;
    weapon->SetActive(true);
    _botAction->_SwordGo = weapon->Find<Shared::Weapon>();
    // The clip events must act on the weapon that is shown, so both components get the same one.
    if (_botAnimation) _botAnimation->_playerTakeDamage = _botAction->_SwordGo;
}

// The swing.

void BotAnimation::TakeDamage() {
    if (_playerTakeDamage) _playerTakeDamage->TakeDamage();
}

// ChaseAndAttack starts no new swing while the flag is up, so without this event the rival would
// not swing again during that chase.
void BotAnimation::OnEndAttack() {
    if (_playerTakeDamage) _playerTakeDamage->OnEndAttack();
    if (_botController) _botController->_botAction->SetAttack(false);
}

void BotAnimation::OnClipEvent(std::string_view name) {
    if (name == "TakeDamage") TakeDamage();
    if (name == "OnEndAttack") OnEndAttack();
    if (name == "OnEndHit") Log::Info("End animation hit");
}

// A model disabled in mid-swing may miss the clip's end event, so the weapon is put out here too.
void BotAnimation::OnDisable() {
    if (_playerTakeDamage) _playerTakeDamage->OnEndAttack();
}

void BotController::StartTree() {
    tree.SetRoot(MakeBotMind(*this));
}

void BotController::OnTickableUpdated(float dt) {
    // Laden with a stolen zibbit it walks at seven elevenths of its pace; the freeze slows both alike.
    constexpr float LadenShare = 7.0f / 11.0f;
    // On foot and empty-handed it moves at 11 metres a second, laden at 11 * 7/11 = 7. A
    // speedRateAI of 0.5 makes these 5.5 and 3.5.
    if (const auto& agent = _botAction->_Agent)
        agent->speed = BaseSpeed * (_botAction->_StealSlot ? LadenShare : 1) * Profile().boosterProfile.speedRateAI;
    // A throw moves it along the ground; its mind waits till it lands.
    if (!knockBack.IsRunning()) tree.Tick(dt);
}

bool BotController::CanSee(Vec3 point) const {
    const Vec3 toPoint = point - Position();
    // The cone reaches 60 degrees to either side. With a range of 14, a point 10 metres off at 45
    // degrees is seen, but not one at 70 degrees or 15 metres away.
    return Length(toPoint) <= _botAction->_ViewRange && Angle(transform().forward(), toPoint) < ViewAngle * 0.5f;
}

void BotController::ThrowOutTo(Vec3 position) {
    _botAction->RestoreStealSlot();
    if (const auto& agent = _botAction->_Agent) {
        Shared::Halt(*agent);
        agent->Warp(position);
    }
}

void BotController::Stun(float seconds) {
    _botAction->RestoreStealSlot();
    _isStunned = true;
    if (_botAction->_stunFx) _botAction->_stunFx->SetActive(true);
    // The older timer must go, or it would end the new stun early. A three-second stun renewed
    // after two seconds ends at five.
    stun.Stop();
    // The values go in as parameters because a coroutine keeps those in its frame, while captures
    // would die with the temporary lambda.
    stun = Run([](BotController* bot, float seconds) -> Task {
        co_await Seconds(seconds);
        bot->_isStunned = false;
        if (bot->_botAction->_stunFx) bot->_botAction->_stunFx->SetActive(false);
    }(this, seconds));
}

void BotController::TakeDamage(Ref<Transform> attacker, bool isFromPlayer) {
    // The flag is up for the 0.4 seconds of a knock-back and the 3.8 of an ice slap; hits in that
    // time are dropped.
    if (isBeingKnockedBack || !attacker) return Log::Warning("No attacker provided for TakeDamage.");
    const WeaponType weapon = Root().ChosenWeapon();
    if (isFromPlayer) ActivateFxHit(static_cast<int>(weapon));
    switch (weapon) {
        case WeaponType::Sword:
        case WeaponType::BaseballBat:
        case WeaponType::GunTurret:
            _botAction->_IsHit = true;
            timeToStandUp = 3;
            // _IsHit drives the animation, this one the mind. StandUp starts counting only after
            // landing, so a fresh hit costs about 0.4 + 3 = 3.4 seconds.
            SetHitInTree(true);
            _botAction->RestoreStealSlot();
            knockBack.Stop();
            knockBack = Run(KnockBack(Position() - attacker->position()));
            break;
        case WeaponType::IceSlap:
        case WeaponType::VineSlap:
            // Both kinds of slap share this handle, so a new slap also cancels a launch that is
            // still pending.
            reel.Stop();
            reel = Run(TakeDamageIceSlapAsync());
            break;
        case WeaponType::InfinitySlap:
        case WeaponType::CosmicSlap:
            reel.Stop();
            reel = Run(TakeDamageInfinitySlapAsync(attacker));
            break;
        default: break;  // a trap in the hands, or nothing: the swing does no more than show
    }
}

void BotController::ActivateFxHit(int index) {
    for (const auto* layer : {&_fxHits, &_fxHit2})
        for (const auto& fx : *layer)
            if (fx) fx->SetActive(false);
    // Stopped before the new effect shows, or the last burst's timer could hide it too soon.
    fxHide.Stop();
    if (index < 0 || index >= std::ssize(_fxHits)) return Log::Warning("Index {} out of range in ActivateFxHit", index);
    const Ref<Object> first = _fxHits[index];
    // The second list may be shorter than the first; then only the first effect shows.
    const Ref<Object> second = index < std::ssize(_fxHit2) ? _fxHit2[index] : nullptr;
    for (const auto& fx : {first, second})
        if (fx) fx->SetActive(true);
    fxHide = Run([](Ref<Object> first, Ref<Object> second) -> Task {
        co_await Seconds(1.5f);  // a burst, then gone
        for (const auto& fx : {first, second})
            if (fx) fx->SetActive(false);
    }(first, second));
}

void BotController::Freeze() {
    _botAction->RestoreStealSlot();
    _botAction->_IsMove = false;
    if (const auto& agent = _botAction->_Agent) Shared::Halt(*agent);
}

Task BotController::TakeDamageIceSlapAsync() {
    constexpr float FrozenTime = 3.8f;  // seconds in which no other hit lands
    // The tree keeps ticking during the freeze, so StandUp ends about 0.2 seconds after hits can
    // land again.
    timeToStandUp = 4;
    isBeingKnockedBack = true;
    SetHitInTree(true);
    Freeze();
    co_await Seconds(FrozenTime);
    isBeingKnockedBack = false;
}

Task BotController::TakeDamageInfinitySlapAsync(Ref<Transform> attacker) {
    constexpr float HoldTime = 3, LaunchedTime = 0.5f;  // seconds
    timeToStandUp = 3;
    SetHitInTree(true);
    Freeze();
    co_await Seconds(HoldTime);
    // Another hit may have sent it flying during the hold; a second task would drive the same
    // agent.
    if (knockBack.IsRunning()) co_return;
    _botAction->_IsHit = true;
    // Away from wherever the attacker stands by now.
    if (attacker) knockBack = Run(KnockBack(Position() - attacker->position()));
    // Slightly longer than the default flight of 0.4 seconds, so the hit pose outlasts the push.
    co_await Seconds(LaunchedTime);
    _botAction->_IsHit = false;
}

void BotController::TakeDamage2(Transform& attacker) {
    TakeDamage2(attacker.position());
}

// timeToStandUp is not set here, so the wait is whatever the last hit left: 3 at first, 4 after an
// ice slap.
void BotController::TakeDamage2(Vec3 from) {
    _botAction->_IsHit = true;
    if (knockBack.IsRunning()) return;  // a second push while it flies does nothing
    SetHitInTree(true);
    _botAction->RestoreStealSlot();
    knockBack = Run(KnockBack(Position() - from));
}

Task BotController::KnockBack(Vec3 away) {
    isBeingKnockedBack = true;
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::getHit);
    NavAgent& agent = *_botAction->_Agent;
    Shared::Halt(agent);
    // StandUp leaves the agent stopped when it ends, so it is resumed before it is given a
    // velocity.
    agent.Resume();
    // Height is dropped, so an attacker above or below pushes only sideways. By default the speed
    // is 13 / 0.4 = 32.5 metres a second.
    const Vec3 velocity = Normalized(Flat(away)) * (knockbackDistance / knockbackDuration);
    // The agent slides along the mesh, so walls and edges stop it; it never leaves the ground.
    for (float left = knockbackDuration; left > 0; left -= Time::Delta()) {
        agent.SetVelocity(velocity);
        co_await NextFrame();
    }
    agent.SetVelocity({});
    isBeingKnockedBack = false;
}

// The collider may sit on a child of the rival, so the search goes up through the parents.
// Anything without the tag gives null, which callers must expect.
Ref<BotController> BotOf(Collider& collider) {
    return collider.HasTag(Tags::Rival) ? collider.object().FindInParents<BotController>() : nullptr;
}

}  // namespace Ormund
