/*
 * Moves the player's body on each tick and carries out what the player does with zibbits: picking
 * up, carrying, dropping, swinging a weapon and losing a load to a blow. The controller turns
 * input into motion, and the action holds the state that steers it: IsHit and IsStunned stop the
 * walk, and _stealZibbitMonster swaps the base speed. Carrying acts on config.MoveSpeed, which is
 * cut and restored from originalSpeed, so OnStart must run before the first carry. zibbitChar is
 * the pick target until stealing is set, and the load from then on.
 */
#include "modes/lunvik/world/player/player.h"

#include "art/characters/character.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/turning.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/lunvik/world/zone/zone_steal.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {
namespace {

void PlaySound(lv_Soutype sound) {
    // With no audio manager the sound is skipped, so callers need no check of their own.
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(sound);
}

}  // namespace

void pThirdPersonController::OnJump() {
    input.jump = true;
}

void pThirdPersonController::OnTickableUpdated(float dt) {
    if (Controller()._vehicleController) {
        // The ride moves; the rider only shows its pose, and a blow's reeling, on the seat.
        action->SetAnimation();
        return;
    }
    if (!action->IsHit && !action->IsStunned) {
        HugGround();
        if (std::exchange(input.jump, false) && Grounded) {
            Launch(config.JumpHeight);
            PlaySound(lv_Soutype::jump);  // a press in the air is dropped, and makes no sound
        }
        ApplyGravity(dt);
        CheckGround();
        ReadStick();
        // The stick scales the speed that is asked for: a base speed of 8 at a strength of 0.5
        // asks for 4 metres a second.
        Accelerate(BaseSpeed() * input.Strength(), dt);
        Steer(dt);
        Advance(heading() * speed, dt);
        // A crawl of 0.1 or less counts as standing still.
        action->IsMove = speed > 0.1f;
        action->IsJump = !Grounded;
        UpdateFootsteps();
    } else {
        input.move = {};  // a jump asked for meanwhile waits for the first free frame
        StopFootsteps();
    }
    action->SetAnimation();
}

float pThirdPersonController::BaseSpeed() const {
    // The road house's speed replaces config.MoveSpeed outright, so a cut made by PlayerMoveSlow
    // has no effect here while _stealZibbitMonster is set.
    return action->_stealZibbitMonster ? MoveSpeedZibbit : config.MoveSpeed;
}

void pThirdPersonController::SetInfoIOS(bool ios) {
    _isIos = ios;
    Run(CheckIOS());
}

Task pThirdPersonController::CheckIOS() {
    // The flag is read a frame after the call, so the last value set in between counts. Passing
    // false does not show a body that is already hidden.
    co_await NextFrame();
    if (!_isIos || !character) co_return;
    Log::Info("<color=yellow>Active Player Ios</color>");
    character->object().SetActive(false);
}

// The flash skins make one whoosh a run; the others step in a loop.
void pThirdPersonController::PlayFlashSound() {
    PlaySound(lv_Soutype::moveFlash);
}

void pThirdPersonController::SetStepSound(bool isPlaying) {
    if (const auto audio = Common::AudioManager::Instance()) audio->SetGameLoopSound(isPlaying, lv_Soutype::move);
}

void pThirdPersonAction::OnEnable() {
    IsAttack = IsAttack2 = false;
}

void pThirdPersonAction::OnStart() {
    StealedNotDrop = false;
    // Must be read while the speed is uncut, since cuts are worked out from it and RestoreSpeed
    // returns to it. Read during a slow carry, it would make the slow speed permanent.
    originalSpeed = controller->config.MoveSpeed;
}

void pThirdPersonAction::SetPickZibbit(Ref<ZibbitChar> zibbit) {
    // A null leaves the earlier target in place; emptying it is the work of ClearPickZibbit.
    if (!zibbit) return Log::Info("ZibbitChar is null");
    zibbitChar = zibbit;
}

void pThirdPersonAction::OnStealZibbitMonster() {
    // The carried mark, set below, refuses a zibbit that is already being carried and makes a
    // second call for the same load do nothing.
    if (!zibbitChar || zibbitChar->isBeingCarried) return;
    stealing = true;
    PlayerMoveSlow();
    SetPlayerAnimationType(CarryPose);
    zibbitChar->isBeingCarried = true;
    zibbitChar->strengthGo->SetActive(false);
    zibbitChar->MarkWild(false);
    // The parent comes first because the pose that follows is local: it puts the zibbit on the
    // carry point itself.
    zibbitChar->object().SetParent(_zibbitPoint);
    zibbitChar->transform().SetLocalPose({});

    const auto ring = Pool().InstantiateStealDetect(transform().position());
    // The pool gives no ring when it has no template for one. Otherwise the radius grows with the
    // load: a NoisyArea of 2 doubles it.
    if (ring) ring->radius *= static_cast<float>(zibbitChar->data.NoisyArea);
}

float pThirdPersonAction::ReductionRate(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: return 0.70f;
        case RarityType::Rare: return 0.80f;
        case RarityType::Epic: return 0.90f;
        case RarityType::Legend: return 0.96f;
        case RarityType::Mythic: return 0.97f;
        case RarityType::ZibbitGod: return 0.98f;
        case RarityType::Secret: return 0.99f;
        // A rarity not listed costs no speed, as the factor 1 - 0 leaves it whole.
        default: return 0;
    }
}

void pThirdPersonAction::PlayerMoveSlow() {
    data = Profile().StrengthRow();
    Log::Info("Times: {}", Profile().strength);
    Log::Info("strengthPlayer: {}", data.Strength);
    // A tie is enough: a player of strength 50 carries a zibbit of strength 50 with no cut and no
    // event.
    if (data.Strength >= zibbitChar->strength) return;
    const float rate = ReductionRate(zibbitChar->GetRarity());
    // The cut starts from originalSpeed and not from the current speed, so repeated cuts do not
    // multiply. From 10 metres a second, an Epic zibbit leaves (1 - 0.90) * 10 = 1. The event
    // below carries the rate, not the resulting speed.
    controller->config.MoveSpeed = (1 - rate) * originalSpeed;
    Raise(VerhicleMoveSlow{rate});
    Log::Info("Player yếu hơn Zibbit {} => giảm tốc độ {}% còn {}", zibbitChar->GetRarity(), rate * 100,
              controller->config.MoveSpeed);
}

void pThirdPersonAction::RestoreSpeed() {
    controller->config.MoveSpeed = originalSpeed;
    Raise(VerhicleMoveNormal{});
}

void pThirdPersonAction::OnDropZibbit() {
    if (!zibbitChar) return;
    stealing = false;
    SetPlayerAnimationType(RestPose());
    zibbitChar->OnOutlineText();
    const Vec3 at = transform().position();
    const float carpet = Controller()._mapManager->RedCarpet->position().z;
    zibbitChar->object().SetParent(nullptr);
    // The smaller z keeps the load from landing beyond the carpet: with the carpet at 20, a player
    // at 26 drops it at 20, and one at 15 drops it at 15. The height is the floor's, so a drop in
    // mid-jump does not leave it hanging.
    zibbitChar->transform().SetPose({at.x, Layout::FloorY, std::min(at.z, carpet)}, {});
    zibbitChar->OnDroppedFromPlayer();
    RestoreSpeed();
    zibbitChar = nullptr;
}

// The slot is marked as robbed, so that a rival arriving for the same zibbit finds nothing to take.
void pThirdPersonAction::OnStealZibbitBot() {
    if (!zibbitChar || stealing) return;
    // The refusal comes before any flag changes, so a failed attempt leaves the player free. A
    // zibbit without a slot is taken all the same.
    if (const auto slot = zibbitChar->originalSlotBot) {
        if (slot->isBeingStolen) return;
        slot->isBeingStolen = true;
    }
    // PlayerMoveSlow is not called on this path, which is why DropZibbitStealBot has no speed to
    // restore.
    stealing = StealedNotDrop = StealZibbitBot = true;
    SetPlayerAnimationType(CarryPose);
    zibbitChar->object().SetParent(_zibbitPoint);
    zibbitChar->transform().SetLocalPose({});
}

void pThirdPersonAction::DropZibbitStealBot() {
    if (!zibbitChar) return Log::Info("DropZibbitMonster is null");
    stealing = StealedNotDrop = false;
    SetPlayerAnimationType(RestPose());
    if (const auto slot = zibbitChar->originalSlotBot) {
        zibbitChar->object().SetParent(slot->pointZibbit);
        zibbitChar->transform().SetLocalPose({}, Yaw(180));
        // Opens the slot to OnStealZibbitBot again; left set, it would turn the next attempt away.
        slot->isBeingStolen = false;
    } else {
        Log::Info("Zibbit không có slot gốc!");
        zibbitChar->object().SetParent(nullptr);
    }
    StealZibbitBot = false;
    zibbitChar = nullptr;
}

void pThirdPersonAction::HideZibbitWhenStealing() {
    stealing = false;
    SetPlayerAnimationType(RestPose());
    RestoreSpeed();
    // Only the reference is let go: unlike the two drops, this neither detaches nor places the
    // zibbit.
    zibbitChar = nullptr;
    Hud().dropZibbitBtn->SetActive(false);
}

void pThirdPersonAction::LoseLoad(bool evenOutsideTheZone) {
    Hud().HideContextButtons();
    // A rival's zibbit is settled first, because it goes back to its slot whatever the argument
    // says. For the rest, StealedNotDrop decides: once it is set, KnockBack, which passes false,
    // leaves the load in hand, while KnockBack2 and a blow on a ride pass true and drop it.
    if (StealZibbitBot) return DropZibbitStealBot();
    if (stealing && zibbitChar && (evenOutsideTheZone || !StealedNotDrop)) Hud().OnDrop();
}

void pThirdPersonAction::KnockBack(float force, float height, float duration) {
    // One blow at a time: until IsHit is cleared, another costs no load and makes no sound.
    if (IsHit) return;
    if (const auto ride = Controller()._vehicleController)
        return HitOnTheRide(*ride, Controller().gatePlayer->position(), 1);
    constexpr float ShakeTime = 0.35f, ShakeSize = 0.3f;  // seconds; metres
    PlaySound(lv_Soutype::getHit);
    Controller().ShakeCamera(ShakeTime, ShakeSize);  // a giant's blow lands hard
    LoseLoad(false);
    const Vec3 away = Flat(Controller().gatePlayer->position() - transform().position());
    // An earlier task may still be waiting although IsHit is already down, such as
    // RecoverWithoutTheClip in its last second. Left running, it would clear IsHit in the middle
    // of this throw.
    knockBack.Stop();
    // A player standing right at the gate has no direction to normalize, so a zero one is passed
    // instead.
    knockBack = Run(Thrown(LengthSquared(away) > 1e-10f ? Normalized(away) : Vec3{}, force, height, duration));
}

void pThirdPersonAction::KnockBack2(Vec3 attacker, float force, float height, float duration, bool moveTowardTarget) {
    if (IsHit) return;
    // The ride is pushed toward the blow: the reversed push of the rides.
    if (const auto ride = Controller()._vehicleController) {
        const Vec3 at = ride->transform().position();
        // The source is mirrored through the ride: a blow from x = 7 on a ride at x = 10 is
        // reported from 2 * 10 - 7 = 13, the far side.
        return HitOnTheRide(*ride, at * 2.0f - attacker, 2);
    }
    PlaySound(lv_Soutype::getHit);
    LoseLoad(true);
    Vec3 away = Flat(moveTowardTarget ? attacker - transform().position() : transform().position() - attacker);
    // Closer than about 3 centimetres, the two points give no usable direction, so the player's
    // facing stands in.
    if (LengthSquared(away) < 0.001f) away = Flat(transform().forward());
    knockBack.Stop();
    knockBack = Run(Thrown(LengthSquared(away) > 1e-10f ? Normalized(away) : Vec3{}, force, height, duration));
}

void pThirdPersonAction::HitOnTheRide(Ormund::VehicleController& ride, Vec3 attacker, float strength) {
    // The rider reels on the seat: nothing is taken or handed in until the hit clip has ended, and a second after.
    knockBack.Stop();
    // Set at once, so that a blow arriving during the push is turned away by both knock-back
    // methods.
    IsHit = true;
    InterruptSwing();
    // Asked before TakeHit, so the answer is about an earlier push and not this one.
    if (!ride.IsHit) PlaySound(lv_Soutype::getHit);
    ride.TakeHit(attacker, strength);
    LoseLoad(true);
    knockBack = Run(RecoverWithoutTheClip(ride));
}

Task pThirdPersonAction::RecoverWithoutTheClip(Ref<Ormund::VehicleController> ride) {
    // The push's whole length, even when the rider gets off and the ride is put away before it ends: the hit clip
    // goes on playing on foot, and this way back must not come before its own.
    const float push = ride ? ride->knockbackDuration : 0;
    // Waits for the longer of two things: the push time copied above, or the ride's own IsHit
    // while the ride is still active. With a push of 0.5 seconds and a ride that recovers within
    // it, control returns after about 1.5 seconds.
    for (float elapsed = 0; elapsed < push || (ride && ride->object().IsActive() && ride->IsHit);
         elapsed += Time::Delta())
        co_await NextFrame();
    co_await Seconds(1);
    IsHit = false;
}

Task pThirdPersonAction::Thrown(Vec3 away, float force, float height, float duration) {
    InterruptSwing();
    co_await Tumble(*controller, away, force, height, duration);
}

void pThirdPersonAction::SetStun(float duration) {
    Run(Stun(duration));
}

Task pThirdPersonAction::Stun(float duration) {
    InterruptSwing();
    // The callback returns a zibbit that was being taken from a road house; a load held in
    // zibbitChar is not touched by it.
    co_await StunFor(duration, _stunFx, [this] { RestoreZibabitMonster(); });
}

void pThirdPersonAction::SetAttack() {
    // A press that BeginSwing refuses makes no click.
    if (!BeginSwing()) return;
    PlaySound(lv_Soutype::buttonClick);
}

bool pThirdPersonAction::IsMonsterValid(const Ref<ZibbitMonster>& zibbit, std::string_view label) const {
    if (zibbit) return true;
    Log::Error("{} ZibbitMonster is null", label);
    return false;
}

void pThirdPersonAction::SetStealZibbitMonster(Ref<ZibbitMonster> zibbit) {
    // A null keeps the earlier zibbit; ClearStealZibbitMonster is what empties the field.
    if (IsMonsterValid(zibbit, "Steal")) _stealZibbitMonster = zibbit;
}

void pThirdPersonAction::TrySetMonster(Ref<ZibbitMonster>& target, Ref<ZibbitMonster> zibbit,
                                       std::string_view label) const {
    if (IsMonsterValid(zibbit, label)) target = zibbit;
}

void pThirdPersonAction::OnPlaceStealZibbit(Slot& slot) {
    if (!_stealZibbitMonster) return Log::Info("<color=red>StealZibbitMonster is null</color>");
    // Emptying the field first gives BaseSpeed its ordinary value back and makes a repeated call
    // stop at the check above.
    auto& zibbit = *std::exchange(_stealZibbitMonster, nullptr);
    // The old slot is emptied before the new one is filled. In the other order, a zibbit put back
    // where it came from would leave its slot marked empty.
    if (const auto old = zibbit.slot) {
        old->SetState(SlotState::Empty);
        old->_zibbitMonster = nullptr;
    }
    zibbit.object().SetParent(nullptr);
    zibbit.transform().SetPosition(slot._zibbitPos->position());
    slot._zibbitMonster = zibbit;
    zibbit.slot = slot;
    TransformExtensions::LookAtFlat(zibbit.transform(), slot._button.Get());
    if (zibbit.infoTxt) zibbit.infoTxt->SetEnabled(true);
    auto& profile = Profile();
    // Asked before the inventory gains the zibbit, so that adding it cannot change the answer.
    if (!profile.IsUnlockZibbit(zibbit.zibbitType)) profile.SetCup(zibbit.rawZibbit.Cup);
    profile.AddZibbitInventory(zibbit.zibbitType);
    slot.SetState(SlotState::Full);
    if (slot.moneyTxt) slot.moneyTxt->object().SetActive(true);
    slot.StartLoop();
    SetPlayerAnimationType(RestPose());
}

void pThirdPersonAction::RestoreZibabitMonster() {
    if (!_stealZibbitMonster) return;
    Log::Info("<color=yellow>StealZibbitMonster is not null</color>");
    auto& zibbit = *std::exchange(_stealZibbitMonster, nullptr);
    zibbit.object().SetParent(nullptr);
    // The zibbit keeps its link to the home slot while it is being taken, and that link is the way
    // back. Without one it is only detached.
    if (const auto slot = zibbit.slot) {
        zibbit.transform().SetPosition(slot->_zibbitPos->position());
        TransformExtensions::LookAtFlat(zibbit.transform(), slot->_button.Get());
        slot->SetState(SlotState::Full);
    }
    SetPlayerAnimationType(RestPose());
}

void pThirdPersonAction::SetSlotButton(Ref<SlotButton> button) {
    // A null is logged but stored all the same, unlike in the setters for zibbits.
    if (!button) Log::Info("SlotButton is null");
    _slotButton = button;
}

void pThirdPersonAction::InterruptSwing() {
    if (const auto rack = controller->character->object().Find<Shared::WeaponRack>(); rack && rack->playerTakeDamage)
        rack->playerTakeDamage->OnEndAttack();
    // The base class is named because this class's own SetAttack, which takes no argument, hides
    // the one that takes a flag.
    WalkerAction::SetAttack(false);
}

void pThirdPersonAction::EndAttack() {
    WalkerAction::SetAttack(false);
    // The attack sound belongs to a swing that reaches its end; InterruptSwing leaves it out.
    PlaySound(lv_Soutype::attack);
}

}  // namespace Lunvik
