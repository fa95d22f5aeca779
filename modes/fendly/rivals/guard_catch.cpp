// A guard's part in a draw: from the catch to the moment the player is let go with a zibbit.
#include "art/effects/effects.h"
#include "modes/fendly/camera/camera_controller.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/player/player_action.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/rivals/guard_states.h"
#include "modes/fendly/rivals/guard_triggers.h"
#include "modes/fendly/world/zibbit.h"

namespace Fendly {
namespace {

// Applies only to SpecialHouse; elsewhere the draw begins when the guard gets home.
constexpr float SpecialDrawDelay = 2;  // seconds from the catch
constexpr float PutDownTime = 0.1f;    // seconds
constexpr float SuspenseTime = 2;      // seconds in the house before the draw

}  // namespace

// `target` must be the player's transform on entry. The player is looked up from it before it is
// changed to the house further down.
void NpcController::CatchPlayer() {
    StopMove();
    caughtPlayerTarget = target->object().Find<fyPlayerController>();
    isHoldingPlayer = true;
    hasBroughtPlayer = false;
    houseNpc->npcZone->Rearm();  // a held player has no collider to leave the zone with

    fyPlayerController& player = *caughtPlayerTarget;
    Art::PlayEffect("hit_white", player.transform().position(), 1.5f);
    player.playerAction->DestroyHoldingZibbitBeforeMoveBox();
    // Must be done before the next OnUpdate, which sends a guard to sleep if it holds a player who
    // is not marked as caught.
    player.playerAction->SetCaughtByNpc(true);
    player.object().SetParent(playerHoldPoint);
    player.transform().SetLocalPose({});
    SetLoopSound(false, FendlySoundType::SFX_Move);

    target = houseNpc->pointHouse;
    ChangeState(runState);
    // If the guard is home sooner, hasBroughtPlayer turns this later call into nothing.
    if (houseNpc->idHouse == SpecialHouse) holding.After(SpecialDrawDelay, [this] { BringPlayerToHouse(); });
    // A catch made indoors is reported here directly. It comes after the switch to runState,
    // because OnEnterHome makes a switch of its own that has to stand.
    if (houseNpc->npcHome->Contains(transform().position())) OnEnterHome();
}

void NpcController::OnEnterHome() {
    if (!isHoldingPlayer) return;
    BringPlayerToHouse();
    lookingState->SetDuration(PutDownTime);
    ChangeState(NpcBehaviorSelector::BackToLooking(*this));
}

void NpcController::BringPlayerToHouse() {
    // The flag is raised only while a player is held, so a call without a catch does not use up
    // the next one's draw.
    if (isHoldingPlayer && !std::exchange(hasBroughtPlayer, true)) holding.Run(HoldDraw());
}

Task NpcController::HoldDraw() {
    caughtPlayerTarget->object().SetParent(houseNpc->pointPlacePlayer);
    co_await Seconds(PutDownTime);
    caughtPlayerTarget->transform().SetLocalPose({});
    Controller()._CameraController->SetNpcHouseSideViewByHouseId(houseNpc->idHouse);

    co_await Seconds(SuspenseTime);
    caughtPlayerTarget->playerAction->boxObject->SetActive(false);
    caughtPlayerTarget->playerAnimation->object().SetActive(false);  // of one who was caught on foot
    // The controller runs the effect, so `holding` is passed along with the callback to tie the
    // finish to this catch.
    Controller().Run(Controller().PlayRandomZibbitEffect(houseNpc->idHouse, {&holding, [this] { FinishDraw(); }}));
}

void NpcController::FinishDraw() {
    // Kept as a reference because LetGo clears caughtPlayerTarget before the player is used again.
    fyPlayerController& player = *caughtPlayerTarget;
    const auto zibbit = Controller().SpawnZibbitByHouseId(houseNpc->idHouse, player.transform().position());
    LetGo();
    player.playerAction->BeginEscape(zibbit);
    // Without a zibbit the player is still released, but the home is not told to wait for an exit
    // and there is no fanfare.
    if (!zibbit) return;
    houseNpc->npcHome->BeginWaitFirstExitAfterTransformed();
    Art::PlayEffect("win", player.transform().position(), 0.6f);
    PlaySound(FendlySoundType::SFX_GachaComplete);
}

// Also called when nothing is held. It changes only the guard's side; the player's parent and
// caught mark are left alone.
void NpcController::LetGo() {
    holding.Cancel();
    isHoldingPlayer = false;
    caughtPlayerTarget = nullptr;
}

}  // namespace Fendly
