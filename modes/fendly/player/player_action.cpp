/*
 * Moves the player through the course of a round: ride as a box, catch, escape as a zibbit, carry
 * it home. Trigger colliders start the ride, the safe line and the delivery, while the catch, the
 * draw's result and a guard's hit come in through public methods. The state is spread over
 * _isBoxMoving here and isCaughtByNpc, isTransformed and curZibbit on the controller, so each
 * change of stage must clear what the last one set.
 */
#include "modes/fendly/player/player_action.h"

#include "modes/fendly/camera/camera_controller.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/progress/rating_on_map.h"
#include "modes/fendly/tracking_names.h"
#include "modes/fendly/world/map_manager.h"
#include "services/services.h"

namespace Fendly {
namespace {

constexpr int NormalPose = 0, CarryPose = 1;
constexpr float CaughtLookHeight = 0.9f;  // metres: the close-up takes in the guard under the box
constexpr float CarriedScale = 0.7f;
constexpr float HopHeight = 0.45f;  // metres, of the zibbit that the player escapes as
constexpr float HopsPerSecond = 4;

// Undoes the part of BeginRide that takes the screen and the look area away. The gauge itself is
// stopped by CancelMoveAsBox.
void GiveControlsBack() {
    Ui().TouchField->SetEnabled(true);
    Hud().ShowObjWhenBox();
}

}  // namespace

// Only the safe line is checked against the state here. The other handlers refuse by themselves
// when they do not apply.
void fyPlayerAction::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Box)) TestMoveBox();
    if (other.HasTag(Tags::SafeLine) && playerController->isTransformed) ReachSafeZone();
    if (other.HasTag(Tags::PlayerHouse)) PutZibbitToPlayerHouse();
    if (other.HasTag(Tags::FreeZibbit)) TakeFreeZibbit();
}

// Look::Zibbit hides both the model and the box, because the zibbit's own object is then what is
// seen.
void fyPlayerAction::Show(Look look) {
    playerController->character->object().SetActive(look == Look::Self);
    boxObject->SetActive(look == Look::Box);
}

// Also lifts the stun, so a caller that wants the player stunned must set it afterwards.
void fyPlayerAction::ClearActions() {
    IsMove = IsJump = IsAttack = IsAttack2 = IsStunned = false;
    playerController->input.Clear();
    playerController->StopFootsteps();
}

void fyPlayerAction::ResetToWalking() {
    StopKnockBack();
    // Clears _isBoxMoving, which makes a ride that is waiting for its next frame end itself.
    CancelMoveAsBox();
    DestroyHoldingZibbitBeforeMoveBox();
    SetCaughtByNpc(false);
    EndEscape();
    GiveControlsBack();
    Show(Look::Self);
    playerController->isDie = false;
}

// The ride

void fyPlayerAction::TestMoveBox() {
    Run(MoveAsBox(Controller().pointA->position(), Controller().pointB->position()));
}

Task fyPlayerAction::MoveAsBox(Vec3 from, Vec3 to) {
    if (_isBoxMoving || !playerController->CanTransformToBox()) co_return;
    BeginRide(from, to);
    while (FlatDistance(transform().position(), to) > boxStopDistance) {
        const Vec3 way = Flat(to - transform().position());
        transform().SetRotation(LookRotation(way));
        // The speed is read every frame, so a tap takes effect during the ride. MoveTowards limits
        // the step to the way that is left: at 30 metres a second and a frame of 0.02 seconds the
        // step is 0.6, but with 0.2 to go it is 0.2, so the box does not overshoot.
        playerController->controller->Move(MoveTowards(Vec3{}, way, Hud().CurrentBoxSpeed * Time::Delta()));
        co_await NextFrame();
        // A catch or a reset may have ended the ride during the wait. Whoever did so has cleaned
        // up, so the task leaves without giving the controls back.
        if (!_isBoxMoving) co_return;
    }
    CancelMoveAsBox();
    GiveControlsBack();
}

void fyPlayerAction::BeginRide(Vec3 from, Vec3 to) {
    Ui().txtZibbitLost->Hide();  // a new ride: the lost one is behind the player
    StopKnockBack();
    ClearActions();
    DestroyHoldingZibbitBeforeMoveBox();
    // Must follow StopKnockBack and ClearActions, which both reset IsStunned.
    _isBoxMoving = IsStunned = true;
    playerController->Teleport(from);
    Show(Look::Box);
    PunchScale(*boxObject, Vec3(0.4f), 0.4f);
    PlaySound(FendlySoundType::SFX_Booster);

    Ui().joystickMove->Reset();
    Ui().TouchField->SetEnabled(false);
    Controller()._CameraController->SnapCameraBehindDirection(to - from);
    Hud().InitBoxSpeedUI();
}

// Ends the ride but leaves the controls and the look to the caller. After a catch they stay as
// they are until BeginEscape.
void fyPlayerAction::CancelMoveAsBox() {
    ClearActions();
    _isBoxMoving = false;
    Hud().StopBoxSpeedUI();
}

// The catch and the escape

void fyPlayerAction::SetCaughtByNpc(bool caught) {
    playerController->isCaughtByNpc = caught;
    playerController->controller->SetEnabled(!caught);
    playerController->lookAtPoint->SetLocalPosition(Axis::Up *
                                                    (caught ? CaughtLookHeight : Shared::Walker::LookHeight));
    ClearActions();
    if (caught) {
        StopKnockBack();
        CancelMoveAsBox();
        Controller()._CameraController->ZoomCameraWhenCaught();
    } else {
        // This branch also runs without a catch before it, from ResetToWalking. The parent changes
        // first because the local scale counts relative to it.
        object().SetParent(Controller().object());
        transform().SetLocalScale(1);  // a guard may be a giant
        playerController->Teleport(transform().position());
        Controller()._CameraController->ResetCameraAfterCaught();
    }
}

void fyPlayerAction::BeginEscape(Ref<FyZibbit> zibbit) {
    // Comes before curZibbit is set, or the newly drawn zibbit would go back to the pool.
    DestroyHoldingZibbitBeforeMoveBox();
    SetCaughtByNpc(false);
    GiveControlsBack();
    Show(zibbit ? Look::Zibbit : Look::Self);
    if (!zibbit) return;

    playerController->curZibbit = zibbit;
    playerController->isTransformed = true;
    zibbit->object().SetParent(object());
    zibbit->transform().SetLocalPose({});
    Hud().SetTransformedUi(true);
    Hud().btnSkin->SetActive(false);
}

// A zibbit has no run of its own, so the one that the player escapes as hops.
void fyPlayerAction::OnUpdate() {
    if (!playerController->isTransformed || !playerController->curZibbit) return;
    const float next = hopPhase + HopsPerSecond * Time::Delta();
    const bool hopsOn = IsMove && !IsJump;
    // The phase wraps while the player moves and otherwise runs on to the landing. From 0.95 a
    // step of 0.08 gives 1.03: moving, that becomes 0.03 and the next hop begins; standing, it
    // becomes 0 and the zibbit rests. The sine peaks at phase 0.5, which is the full 0.45 metres.
    hopPhase = hopsOn || (hopPhase > 0 && next < 1) ? Repeat(next, 1) : 0;
    playerController->curZibbit->transform().SetLocalPosition(Axis::Up * HopHeight * std::sin(hopPhase * Pi));
}

void fyPlayerAction::ReachSafeZone() {
    constexpr float EffectScale = 5;
    // Clears isTransformed, so the hops stop before Carry puts the zibbit in place, and crossing
    // the line again does nothing.
    EndEscape();
    playerController->ResetMoveSpeed();
    BringZibbitToZone();
    Controller().ShowEffect(EffectType::won, transform().position(), EffectScale)->transform().Rotate({-90, 0, 0});
    PlaySound(FendlySoundType::Complete);
}

void fyPlayerAction::AttackedByBoss() {
    if (!playerController->isTransformed) return;
    playerController->isDie = true;
    Controller().RespawnPlayer();
    Ui().txtZibbitLost->Show();
    TrackingManager::TrackEvent(TrackingEventLucky::DIE_COUNT, TrackingParameterLucky::COUNT, "");
}

// Leaves curZibbit alone: ReachSafeZone goes on to carry it, and ResetToWalking has already
// returned it. It may run with no escape going on.
void fyPlayerAction::EndEscape() {
    playerController->isTransformed = false;
    playerController->scrollArrow->SetTarget({});
    SetLoopSound(false, FendlySoundType::SFX_Warning);
    Ui().warningPanel->HideWarningUntilHide();
    Hud().btnSkin->SetActive(true);
    Hud().SetTransformedUi(false);
}

// Carrying

void fyPlayerAction::BringZibbitToZone() {
    if (!playerController->curZibbit) return;
    Carry();
    TrackingManager::TrackEvent(TrackingEventLucky::ZIBBIT_CATCH, TrackingParameterLucky::COUNT,
                                playerController->curZibbit->data->TypeName());
}

// Needs a zibbit in curZibbit. The reset pose also removes any height left from a hop.
void fyPlayerAction::Carry() {
    Object& zibbit = playerController->curZibbit->object();
    zibbit.SetParent(playerController->pointZibbit);
    zibbit.SetLocalPose({});
    zibbit.SetLocalScale(CarriedScale);
    Show(Look::Self);
    SetPlayerAnimationType(CarryPose);
}

void fyPlayerAction::DestroyHoldingZibbitBeforeMoveBox() {
    // Empties the field before anything else happens, so a second call finds nothing and returns.
    const auto zibbit = std::exchange(playerController->curZibbit, {});
    if (!zibbit) return;
    // Carry shrank it to 0.7, and the pool should get it back at full size.
    zibbit->transform().SetLocalScale(1);
    ReturnToPool(Ref(zibbit->object()));
    SetPlayerAnimationType(NormalPose);
}

void fyPlayerAction::PutZibbitToPlayerHouse() {
    if (!playerController->curZibbit) return;
    // Copied now because the zibbit is given up before the type is used to unlock it.
    const ZibbitType type = playerController->curZibbit->type;
    // If the house does not take it, the player keeps carrying it.
    if (!Controller().mapManager->TryPutZibbitToPlayerHouse(static_cast<int>(type))) return;
    DestroyHoldingZibbitBeforeMoveBox();
    Profile().UnlockZibbit(type);
    PlaySound(FendlySoundType::PutItem);
    Controller().FyRatingOnMap->OnZibBitPlacedSuccess();
}

bool fyPlayerAction::CanPlayerHouseReceiveZibbit() {
    return static_cast<bool>(Controller().mapManager->GetPlayerHouse()->GetEmptySlot());
}

void fyPlayerAction::TakeFreeZibbit() {
    if (playerController->curZibbit) return;
    if (!CanPlayerHouseReceiveZibbit()) return Ui().ShowNotEnoughSLotSpace();
    // The type is read here, before the clean-up of the reward that holds it.
    SpawnRatingZibbitForPlayer(Controller().FyRatingOnMap->epicRewardType);
    Controller().FyRatingOnMap->CleanUpEpicReward();
}

void fyPlayerAction::SpawnRatingZibbitForPlayer(ZibbitType type) {
    if (playerController->curZibbit) return Log::Warning("The player holds a zibbit already");
    playerController->curZibbit = Pools().SpawnZibbit(static_cast<int>(type), transform().position());
    // A failed spawn leaves curZibbit null, so the player simply stays empty-handed.
    if (!playerController->curZibbit) {
        return Log::Error("SpawnRatingZibbitForPlayer null | type = {}", static_cast<int>(type));
    }
    playerController->isTransformed = false;
    playerController->ResetMoveSpeed();
    Carry();
}

// Slaps

void fyPlayerAction::SetAttack() {
    // A hidden model plays no swing, so nothing would end it.
    if (animator->object().IsActive() && BeginSwing()) PlaySound(FendlySoundType::SFX_Attack);
}

void fyPlayerAction::KnockBack2(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration) {
    if (IsHit) return;
    const Vec3 away = transform().position() - attackerPosition;
    knockBack = Run(Tumble(*playerController, away, horizontalForce, upwardForce, duration));
    _stunFx->SetActive(true);
    After(duration, [this] { _stunFx->SetActive(false); });
}

// A stopped task does not reach its own end, so the flags and the stun effect are reset here.
void fyPlayerAction::StopKnockBack() {
    knockBack.Stop();
    IsHit = IsStunned = IsJump = false;
    _stunFx->SetActive(false);
    playerController->input.Clear();
}

}  // namespace Fendly
