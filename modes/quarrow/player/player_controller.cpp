/*
 * Runs the player's life cycle: set-up after a spawn, equipment, attacks, death and the return to
 * the start. The equipped slap decides much of it, since it picks the camera and movement mode,
 * the active weapon, and whether an attack swings or throws the hook. A swing is driven by the
 * animation: `OnAttack` only starts it, and events from the animator's listener switch the
 * weapon's damage on and later end the attack. Death arrives through the health signal and either
 * returns the player at once or, after `MarkDotTrapDeath`, by way of a delayed coroutine.
 */
#include "modes/quarrow/player/player_controller.h"

#include "engine/physics/character_controller.h"
#include "engine/platform/store.h"
#include "hub/game_manager.h"
#include "hub/sound/vibration.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/player/grappling_hook.h"

namespace Quarrow {
namespace {

constexpr float DotTrapDeathTime = 1.3f;  // seconds from the lethal tick to the start

}  // namespace

CommonEquipProfile* PlayerController::equipProfile() {
    const auto hub = CommonGameManager::Instance();
    // Points into the hub's own profile and not at a copy, so what `OnEquipmentChanged` writes
    // through it changes the shared equipment.
    return hub ? &hub->CommonPlayerProfile.CommonEquipProfile : nullptr;
}

const CoilConfig* PlayerController::coilConfig() {
    const auto game = GameManager::Instance();
    return game ? &game->gameConfig.coilConfig : nullptr;
}

void PlayerController::OnEnable() {
    // Subscribes only if `Health` is set by the time the component is enabled; one assigned later
    // would not report deaths here.
    if (Health) Health->OnDied.Add(this, &PlayerController::OnDeath);
}

void PlayerController::OnDisable() {
    if (Health) Health->OnDied.Remove(this);
}

void PlayerController::SetInfo() {
    // A player that went back to the pool in the middle of something comes out of it as new.
    dotTrapDeathCoroutine.Stop();
    // Stopping the coroutine skips its last line, which normally clears these. Left set, they
    // would send the next ordinary death down the delayed path.
    dotDeathPending = dotDeathLethal = false;
    if (GrapplingHook) GrapplingHook->CancelHook();
    OnEndAttack();
    // `ResolveMovementAnimState` never yields `None`, so the first `UpdateAnimation` after a spawn
    // always counts as a change.
    _lastMovementAnimState = CharacterState::None;
    if (Animation) Animation->Initialize();
    SetModeFromSlap();
    if (GrapplingHook) GrapplingHook->Initialize();
    if (Health) Health->Initialize();
    if (Visual) Visual->Initialize();
    if (EffectsController) EffectsController->Initialize();
    BindAnimatorEvents();
    if (Movement) {
        // `SetInfo` comes first because it puts the jump count back to its base, and
        // `ResetMovement` then refills the remaining jumps from that count.
        Movement->SetInfo();
        Movement->ResetMovement();
    }
    SetActiveMovement(true);
    // Has to follow `Movement->SetInfo`, which drops the air jumps to their base; earlier, the
    // coils' bonus would be lost again.
    OnEquipmentChanged();
}

void PlayerController::SetModeFromSlap() {
    CommonEquipProfile* equip = equipProfile();
    if (!equip) return Log::Info("player controller missing equip profile");
    const bool isStrafe = equip->slapEquip == SlapType::Hook;
    Mode = isStrafe ? PlayerMode::Strafe : PlayerMode::Free;
    // The legs follow the slap as well, so that a hook equipped anywhere gives the strafe camera and its movement.
    if (Movement) Movement->MovementMode = isStrafe ? PlayerMovementMode::Strafe : PlayerMovementMode::Free;
    if (Animation) Animation->SetStrafe(isStrafe);
    if (const auto controller = GameController::Instance(); controller && controller->cameraController) {
        controller->cameraController->UpdateCameraByPlayerMode(Mode);
    }
}

void PlayerController::OnEquipmentChanged() {
    CommonEquipProfile* equip = equipProfile();
    const CoilConfig* coils = coilConfig();
    if (!equip || !coils) return Log::Info("player controller missing equip data");
    SetModeFromSlap();
    if (!StatsBonus || !Movement) {
        Log::Info("player controller missing components");
    } else {
        // Works out the figures that the next three lines hand to the legs, so it has to run
        // before them.
        StatsBonus->ApplyCoilEffects(*equip, *coils);
        Movement->SpeedMultiplier = StatsBonus->SpeedMultiplier;
        Movement->JumpHeightMultiplier = StatsBonus->JumpHeightMultiplier;
        Movement->ApplyAirJumpBonus(StatsBonus->AirJumpBonus);
    }
    // An empty slot is filled with the normal slap and saved, so that there is a weapon to show
    // below. The mode set above stays right, because both values give `Free`.
    if (equip->slapEquip == SlapType::None) {
        equip->slapEquip = SlapType::NormalSlap;
        equip->Save();
        Store::Flush();
    }
    if (!Visual) return Log::Info("player controller missing visual");
    Visual->SetActiveWeapon(equip->slapEquip);
    activeWeapon = Visual->GetWeapon(equip->slapEquip);
    // A weapon starts harmless; damage is on only between the `DealDamage` event and
    // `OnEndAttack`.
    if (activeWeapon) activeWeapon->SetDamageActive(false);
}

void PlayerController::OnAttack() {
    CommonEquipProfile* equip = equipProfile();
    if (!equip) return Log::Info("player controller missing equip profile");
    if (equip->slapEquip == SlapType::Hook) {
        if (!GrapplingHook) return Log::Info("player controller missing grappling hook");
        SetActiveMovement(false);
        // Movement is already off when the throw is tried, and comes back only if there was no
        // target. A press during a running throw also returns true, so it leaves the player held.
        if (!GrapplingHook->PrepareToShoot()) SetActiveMovement(true);
        return;
    }
    if (!Animation || !activeWeapon) return Log::Info("player controller missing attack data");
    // One swing at a time: further presses are dropped until `OnEndAttack` clears the flag.
    if (attacking) return;
    attacking = true;
    Animation->SetAttack(true);
    PlaySound(SoundType::attack);
}

// Also called on spawn and on death, where the clip may be cut short before its own end event.
// Without that, `attacking` could stay true and block every later swing. It does no harm when no
// swing is running.
void PlayerController::OnEndAttack() {
    if (activeWeapon) activeWeapon->SetDamageActive(false);
    if (Animation) Animation->SetAttack(false);
    attacking = false;
}

void PlayerController::OnDealDamage() {
    if (!activeWeapon) return Log::Info("player controller missing weapon item");
    activeWeapon->SetDamageActive(true);
}

void PlayerController::BindAnimatorEvents() {
    if (!AnimatorEventListener) AnimatorEventListener = object().FindInChildren<Quarrow::AnimatorEventListener>();
    if (!AnimatorEventListener) return Log::Info("player controller missing animator event listener");
    // Set-up runs after every spawn, so old handlers are removed first; otherwise each respawn
    // would add another call per event.
    AnimatorEventListener->DealDamage.Remove(this);
    AnimatorEventListener->EndAttack.Remove(this);
    AnimatorEventListener->GetHit.Remove(this);
    AnimatorEventListener->DealDamage.Add(this, &PlayerController::OnDealDamage);
    AnimatorEventListener->EndAttack.Add(this, &PlayerController::OnEndAttack);
    AnimatorEventListener->GetHit.Add(this, &PlayerController::OnGetHit);
}

void PlayerController::SetActiveMovement(bool active) {
    if (!Movement) return;
    Movement->SetEnabled(active);
    if (active) {
        Movement->EnableInput();
    } else {
        Movement->DisableInput();
        Movement->StopInstantly();
    }
}

void PlayerController::PlayVictoryDance() {
    if (!Animation || !Movement) return Log::Info("player controller missing victory components");
    // The default argument leaves the controls alone, so the movement switched off next stays off
    // during the dance.
    if (GrapplingHook) GrapplingHook->CancelHook();
    SetActiveMovement(false);
    Animation->SetVictoryDance();
}

// Only sets flags that `OnDeath` reads, so it must be called before the damage that kills.
void PlayerController::MarkDotTrapDeath(bool isLethal) {
    dotDeathPending = true;
    dotDeathLethal = isLethal;
}

void PlayerController::SetMode(PlayerMode mode) {
    Mode = mode;
    if (Animation) Animation->SetStrafe(mode == PlayerMode::Strafe);
}

void PlayerController::UpdateAnimation(bool isGrounded, Vec2 moveInput, float normalizedSpeed) {
    const CharacterState state = ResolveMovementAnimState(isGrounded, moveInput, normalizedSpeed);
    // Passes on changes only, so an unchanged state is not requested again every tick.
    if (state == _lastMovementAnimState) return;
    _lastMovementAnimState = state;
    if (Animation && !Animation->isVictoryLocked()) Animation->TrySetState(state);
}

CharacterState PlayerController::ResolveMovementAnimState(bool isGrounded, Vec2 moveInput, float normalizedSpeed) {
    if (!isGrounded) return CharacterState::Jump;
    // Both must exceed 0.1: a full stick at a normalized speed of 0.05 is still `Idle`, and so is
    // a released stick while some speed is left.
    return Length(moveInput) > 0.1f && normalizedSpeed > 0.1f ? CharacterState::Run : CharacterState::Idle;
}

void PlayerController::OnDeath() {
    OnEndAttack();
    if (!Movement) return Log::Info("player controller missing movement");
    if (GrapplingHook) GrapplingHook->CancelHook();
    if (const auto vibration = CommonVibrationManager::Instance()) vibration->PlayVibra(VibraType::Lose);
    // Listeners run before the pending flag is cleared, so they can still ask
    // `isDotTrapDeathPending` which kind of death it was.
    OnDie();
    if (dotDeathPending) {
        // Another death during the wait starts the delay over, so two coroutines never bring the
        // player back twice.
        dotTrapDeathCoroutine.Stop();
        dotTrapDeathCoroutine = RunRoutine(DotTrapDeath());
        return;
    }
    if (const auto controller = GameController::Instance()) controller->TeleportPlayerToSpawn();
    Revive();
}

void PlayerController::Revive() {
    if (Health) Health->Initialize();
}

Task PlayerController::DotTrapDeath() {
    SetActiveMovement(false);
    if (Animation) {
        Animation->SetHit(true);
        if (dotDeathLethal) Animation->SetDead();
    }
    // The flags stay set through the wait, so the death reads as pending until the player is back
    // and can move.
    co_await Seconds(DotTrapDeathTime);
    if (const auto controller = GameController::Instance()) controller->TeleportPlayerToSpawn();
    Revive();
    // Takes the body out of the hit or dead pose before the controls return.
    if (Animation) Animation->ForcePlayIdle();
    SetActiveMovement(true);
    dotDeathPending = dotDeathLethal = false;
}

}  // namespace Quarrow
