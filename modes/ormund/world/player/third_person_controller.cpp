/*
 * Carries out the player's trades, thefts, swings and injuries, and moves him on each tick. The
 * action keeps three targets, a zibbit to buy, one to steal and a slot button to sell from, and
 * the button handlers check them again before acting, since the world may have changed meanwhile.
 * A theft has no flag of its own: IsCarrying reads it from the slot's state and from where the
 * zibbit hangs. Harm first asks for a shield, then gives the load back through
 * RestoreZibabitMonster, and the tick leaves out steering while the player is hit or stunned.
 */
#include "modes/ormund/world/player/third_person_controller.h"

#include "engine/ui/joystick.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/ormund/world/zibbit/spawn_zibbit_ratting.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Ormund {

namespace {

void PlayGameSound(kv_SoundType sound) {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(sound);
}

Ref<InGamePanel> Hud() {
    return Root()._inGamePanel;
}

}  // namespace

// What the player does.

int pThirdPersonAction::RestPose() const {
    const auto ride = Root()._vehicleController;
    return static_cast<int>(ride ? RidePose(static_cast<VehicleType>(ride->vehicleType)) : PlayerAnimType::Normal);
}

void pThirdPersonAction::OnUpdate() {
    // With the controller on, its own tick ends in SetAnimation, so this call stands in only while
    // it is off.
    if (controller && !controller->enabled()) SetAnimation();
}

void pThirdPersonAction::SetStealZibbitMonster(Ref<ZibbitMonster> zibbit) {
    // One at a time: what is carried stays the target until it is placed or given back.
    if (IsCarrying()) return;
    // An empty reference or a slot that is not full leaves the earlier target in place; dropping
    // one takes ClearStealZibbitMonster.
    if (zibbit && zibbit->slot && zibbit->slot->IsFull()) _stealZibbitMonster = zibbit;
}

// A slot is also in the Steal state while a rival carries its zibbit off, so the state alone
// proves nothing. Hanging below this player's transform is what makes the load his.
bool pThirdPersonAction::IsCarrying() const {
    return _stealZibbitMonster && _stealZibbitMonster->slot && _stealZibbitMonster->slot->_state == SlotState::Steal &&
           _stealZibbitMonster->object().IsWithin(controller->transform());
}

void pThirdPersonAction::ForgetBuyTarget(const ZibbitMonster& zibbit) {
    // Compared by identity, so news of some other zibbit leaves the present target and its button
    // alone.
    if (_buyZibbitMonster.Get() != &zibbit) return;
    _buyZibbitMonster = nullptr;
    if (Hud()) Hud()->SetActiveBuyZibbitButton(false);
}

// A true answer has already taken the gold. With 300 gold, a cost of 250 leaves 50 and returns
// true; a cost of 400 takes nothing, shows the notice and returns false. A free zibbit costs 0.
bool pThirdPersonAction::CheckCanBuyZibbit(const ZibbitMonster& zibbit) {
    const int cost = zibbit.isFree ? 0 : zibbit.rawZibbit.BuyCost;
    if (Profile().Gold >= static_cast<float>(cost)) {
        Profile().ChangeGold(-cost);
        return true;
    }
    if (Hud()) Hud()->notEnoughMoney->Show();
    return false;
}

void pThirdPersonAction::OnBuyZibbitMonster() {
    if (!_buyZibbitMonster) return Log::Error("ZibbitMonster is null");
    ZibbitMonster& zibbit = *_buyZibbitMonster;
    // Sold to a rival a moment ago, or gone at the road's end: there is nothing left to buy.
    if (!zibbit.IsForSale()) return ForgetBuyTarget(zibbit);
    // `at` throws for a number outside the list, so _houseId must name an existing house.
    House& house = *Root()._houseManager->houseList.at(controller->_houseId);
    const Ref<Slot> slot = house.GetFirstFreeSlot();
    if (!slot) {
        if (Hud()) Hud()->noEmptySlot->Show();
        return Log::Info("No empty slot available in the house.");
    }
    // The last check that can refuse, because it also pays: a full house or a zibbit already sold
    // has to be found out before the gold is gone.
    if (!CheckCanBuyZibbit(zibbit)) return;
    if (const auto rating = Root()._spawnZibbitRatting) rating->CheckBuyZibbitRatting(zibbit);
    zibbit.OnBuy(slot->_zibbitPos->position(), TargetMoveType::Slot, *slot, true);
    if (Root()._zibbitSpawnManager) Root()._zibbitSpawnManager->RemoveZibbit(zibbit);
    ForgetBuyTarget(zibbit);
    PlayGameSound(kv_SoundType::buttonClick);
}

void pThirdPersonAction::OnSellZibbitMonster() {
    if (!_slotButton || !_slotButton->slot) return Log::Error("SlotButton is null");
    Slot& slot = *_slotButton->slot;
    // Only a full slot's own zibbit is for sale: not one that a rival carries off, nor one still on its way.
    if (!slot.IsFull() || !_slotButton->IsSameHouse()) {
        if (Hud()) Hud()->HideSellButton();
        return;
    }
    ZibbitMonster& zibbit = *slot._zibbitMonster;
    const ZibbitType type = zibbit.zibbitType;
    Profile().ChangeGold(Manager().GetRawZibbit(type).SellPrice);
    // The slot lets go of the zibbit before ReturnToPool, so that it does not go on pointing at an
    // object that the pool may hand out again.
    slot.Cancel();
    slot.ShowMoneyText(false);
    slot._state = SlotState::Empty;
    slot._zibbitMonster = nullptr;
    if (Root().sceneMode == GameMode::Cubeland) {
        Profile().RemoveZibbitCubelandInventoryAtIndex(static_cast<int>(type));
    } else {
        Profile().RemoveZibbitInventoryAtIndex(static_cast<int>(type));
    }
    zibbit.ReturnToPool();
    if (Hud()) Hud()->HideSellButton();
    PlayGameSound(kv_SoundType::buttonClick);
}

void pThirdPersonAction::OnStealZibbitMonster() {
    if (!_stealZibbitMonster) return Log::Error("StealZibbitMonster is null");
    if (IsCarrying()) return;
    ZibbitMonster& zibbit = *_stealZibbitMonster;
    if (!zibbit.slot) return Log::Error("StealZibbitMonster slot is null");
    Slot& slot = *zibbit.slot;
    // The rival's slot may have been emptied or filled anew since the zibbit came into reach; the
    // stale target is dropped with its button.
    if (!slot.IsFull() || slot._zibbitMonster.Get() != &zibbit) {
        ClearStealZibbitMonster();
        if (Hud()) Hud()->SetActiveStealButton(false);
        return;
    }
    House& home = *Root()._houseManager->houseList.at(controller->_houseId);
    if (const auto& guide = controller->_scrollingArrow) {
        guide->target = home.GetCollectionTransform();
        guide->object().SetActive(true);
    }
    if (zibbit.agent) zibbit.agent->SetEnabled(false);
    if (zibbit.outline) zibbit.outline->SetEnabled(false);
    if (zibbit.infoTxt) zibbit.infoTxt->object().SetActive(false);
    // Only the state changes: the slot still names its zibbit and the zibbit its slot.
    // RestoreZibabitMonster finds the way back through that link, and OnPlaceStealZibbit cuts it.
    // The profile is not touched until the zibbit is placed, so a broken-off theft has nothing to
    // undo there.
    slot._state = SlotState::Steal;
    CarryAt(zibbit, *_zibbitPoint);
    SetPlayerAnimationType(static_cast<int>(PlayerAnimType::ZibbitHold));
    if (Hud()) Hud()->SetActiveStealButton(false);
    PlayGameSound(kv_SoundType::buttonClick);
}

void pThirdPersonAction::OnPlaceStealZibbit(Slot& slot) {
    if (!IsCarrying()) return Log::Info("StealZibbitMonster is null");
    if (!slot.IsEmpty()) return;
    // The target is cleared at once, so IsCarrying is false from here on and a harm that comes
    // later cannot give back a zibbit that has been placed.
    ZibbitMonster& zibbit = *std::exchange(_stealZibbitMonster, nullptr);
    Slot& from = *zibbit.slot;
    from._zibbitMonster = nullptr;
    from._state = SlotState::Empty;
    // The new parent comes first, as a local scale counts against the parent; left below the
    // player, the zibbit would also go on moving with him.
    zibbit.object().SetParent(Root()._zibbitSpawnManager->zibbitParent);
    zibbit.transform().SetLocalScale(1);
    zibbit.transform().SetPosition(slot._zibbitPos->position());
    slot.FaceButton(zibbit);
    slot.SetInfo(zibbit);
    if (zibbit.infoTxt) zibbit.infoTxt->object().SetActive(true);

    PlayerProfiles& profile = Profile();
    // The type's Cup is passed on only for a type not yet unlocked, and the test stands before the
    // inventory call below.
    if (!profile.zibbitUnlock.Contains(static_cast<int>(zibbit.zibbitType)))
        profile.SetCup(Manager().GetRawZibbit(zibbit.zibbitType).Cup);
    // Into the list of the world that this scene was set up in, should the profile's have flipped since.
    Root().sceneMode == GameMode::Cubeland ? profile.AddZibbitCubelandInventory(zibbit.zibbitType)
                                           : profile.AddZibbitInventory(zibbit.zibbitType);
    slot._state = SlotState::Full;
    slot.ShowMoneyText(true);
    slot.StartLoop();
    SetPlayerAnimationType(RestPose());
    if (controller->_scrollingArrow) controller->_scrollingArrow->object().SetActive(false);
}

void pThirdPersonAction::RestoreZibabitMonster() {
    if (!_stealZibbitMonster) return;
    ZibbitMonster& zibbit = *std::exchange(_stealZibbitMonster, nullptr);
    // The target is already cleared, so the pose is that of empty hands: the seat on a ride, or
    // standing.
    SetPlayerAnimationType(RestPose());
    if (controller->_scrollingArrow) controller->_scrollingArrow->object().SetActive(false);
    if (Hud()) Hud()->SetActiveStealButton(false);
    // Only what rides on the player goes back; a zibbit that was only in reach stays as it is.
    if (!zibbit.object().IsWithin(controller->transform()) || !zibbit.slot) return;
    Slot& slot = *zibbit.slot;
    slot.StandIn(zibbit);
}

void pThirdPersonAction::SetAttack() {
    if (IsAttack || IsAttack2) return;  // only a swing that runs holds back the next
    (controller->_playerSexType == SexType::Woman ? IsAttack2 : IsAttack) = true;
    PlayGameSound(kv_SoundType::attack);
    // The swing's clip switches the weapon's hit volume on and off and ends the swing; this ends it should the
    // clip not play to its end.
    Run([](pThirdPersonAction* self) -> Task {
        // `self` is a parameter and not a capture: a coroutine keeps its parameters in its own
        // frame, while captures would die with the temporary lambda at the end of the statement.
        constexpr float SwingTime = 0.6f;  // seconds, a little longer than the clip
        co_await Seconds(SwingTime);
        if (self->controller->_weapons && self->controller->_weapons->playerTakeDamage)
            self->controller->_weapons->playerTakeDamage->OnEndAttack();
        self->IsAttack = self->IsAttack2 = false;
    }(this));
}

void PlayerTakeDamage::OnStrike(Collider& other) {
    // A player touched by his own weapon fails this test, so his swing does not knock him back.
    if (other.HasTag(Tags::Player) && !IsWieldedByPlayer()) {
        Root().TakeDamageFromEnemy(transform().position(), -15);
    } else if (other.HasTag(Tags::Rival)) {
        StrikeTarget(other);
    }
}

void FocusCamera::ShowJoystick(bool isShown) {
    if (const auto ui = UIMainManager::Instance()) ui->JoyStick(isShown);
}

bool pThirdPersonAction::CheckHasShield() {
    // Through the booster keeper, which also puts out the shield's glow with the last one.
    return Root()._boosterManager && Root()._boosterManager->UseShield();
}

void pThirdPersonAction::KnockBack(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration) {
    PlayGameSound(kv_SoundType::getHit);
    // The order saves shields: while the player is already down, IsHit ends the test before
    // CheckHasShield can spend one.
    if (IsHit || CheckHasShield()) return;
    RestoreZibabitMonster();
    // A negative force pulls towards the attacker, as a melee hit does.
    Run(Knocked(controller->transform().position() - attackerPosition, horizontalForce, upwardForce, duration));
}

Task pThirdPersonAction::Knocked(Vec3 away, float horizontalForce, float upwardForce, float duration) {
    // The number tells this knock-back from later ones. Say hit 1 is in its last wait when the
    // clip's end frees the player, and hit 2 begins: hit 1 wakes, finds 1 against 2, and leaves
    // the new one running.
    const int hit = ++hitCount;
    pushed = true;
    clipOver = false;
    hitSince = Time::Now();
    co_await Tumble(*controller, away, horizontalForce, upwardForce, duration, false);
    pushed = false;
    if (hit != hitCount || !IsHit) co_return;
    if (clipOver) co_return SetHit(false);  // its second ran out while he was still being thrown
    // The fallback for a clip whose end is not reported: OnHitClipOver normally frees the player
    // during this second.
    co_await Seconds(1);
    if (hit == hitCount && !clipOver) SetHit(false);
}

// With hitSince at 10.0, an end at 10.4 is ignored and one at 11.2 counts. If the push still runs
// then, only clipOver is noted, and Knocked frees the player after the tumble.
void pThirdPersonAction::OnHitClipOver() {
    // The end of a clip that began before this knock-back is not this one's.
    if (!IsHit || Time::Now() - hitSince < 1) return;
    clipOver = true;
    if (CanRecover()) SetHit(false);
}

Task pThirdPersonAction::SetStun(float duration) {
    if (CheckHasShield()) co_return;
    co_await StunFor(duration, _stunFx, [this] { RestoreZibabitMonster(); });
}

Task pThirdPersonAction::SetSpikeTrap() {
    // One shield stops both the stun and the trip home, as neither has started yet.
    if (CheckHasShield()) co_return;
    // A second into the stun, the spikes send the player home.
    Run([](pThirdPersonAction* self) -> Task {
        co_await Seconds(1);
        self->controller->Teleport(Root().PlayerHouse().GetPlayerPoint());
    }(this));
    co_await StunFor(3, _stunFx, [this] { RestoreZibabitMonster(); });
}

// How the player moves.

void pThirdPersonController::SetInfo(SexType sexType) {
    // A change of skin can come here in the middle of play, so the shield's glow follows the
    // profile's count and the effect of a running stun is left on.
    _playerSexType = sexType;
    if (_scrollingArrow && !_pThirdPersonAction->IsCarrying()) _scrollingArrow->object().SetActive(false);
    if (_shieldFx) _shieldFx->SetActive(Profile().boosterProfile.shield > 0);
    if (_energyNovaFx) _energyNovaFx->SetActive(false);
    if (_pThirdPersonAction->_stunFx && !_pThirdPersonAction->IsStunned) _pThirdPersonAction->_stunFx->SetActive(false);
}

void pThirdPersonController::SetInfo3(SexType sexType) {
    SetInfo(sexType);
    if (_cameraFocus && Root()._CameraController) _cameraFocus->main = Root()._MainCamera;
}

void pThirdPersonController::OnTickableUpdated(float dt) {
    pThirdPersonAction& action = *_pThirdPersonAction;
    if (!action.IsHit && !action.IsStunned) {
        HugGround();
        // The exchange runs before Grounded is read, so a press in mid-air is used up and does not
        // fire on landing.
        if (std::exchange(input.jump, false) && Grounded) {
            Launch(config.JumpHeight);
            PlayGameSound(kv_SoundType::jump);
        }
        ApplyGravity(dt);
        CheckGround();
        ReadStick();
        // Read after CheckGround, so it holds for this tick; stepping off a ledge counts as a jump
        // too.
        action.IsJump = !Grounded;
        // The stick scales the speed: at strength 0.5 with a load, the default aims for 6 x 0.5 =
        // 3 metres a second.
        Accelerate((action.IsCarrying() ? MoveSpeedZibbit : config.MoveSpeed) * input.Strength(), dt);
        Steer(dt);
        Advance(heading() * speed, dt);
        action.IsMove = input.IsMoving();
        UpdateFootsteps();
    }
    // Outside the block above, so that the poses of a hit or a stun are shown as well.
    action.SetAnimation();
    // Set from the carrying state on each tick, so stealing, placing and giving back need not
    // switch this button themselves.
    if (const auto hud = Hud()) hud->SetActiveHouseBackButton(!action.IsCarrying());
}

void pThirdPersonController::PlayFlashSound() {}

void pThirdPersonController::SetStepSound(bool isPlaying) {
    if (const auto audio = Common::AudioManager::Instance()) audio->SetGameLoopSound(isPlaying, kv_SoundType::move);
}

// A tagged collider with neither a player nor a vehicle above it also gives null, so callers test
// the result, as Portal does.
Ref<pThirdPersonController> PlayerOf(Collider& collider) {
    if (!collider.HasTag(Tags::Player)) return nullptr;
    if (const auto player = collider.object().FindInParents<pThirdPersonController>()) return player;
    // A ride carries its rider on its seat, below it.
    return collider.object().FindInParents<VehicleController>()
               ? collider.object().FindInChildren<pThirdPersonController>()
               : nullptr;
}

}  // namespace Ormund
