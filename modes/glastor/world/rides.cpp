/*
 * Carries the player over stretches of the course by tween or spline. Seat and LetOff are a pair:
 * Seat ties the player to a point and turns gravity off, and LetOff must undo that or the player
 * would stay without it. The car hides the player in place of seating it, the lift shuttles
 * between two places by itself, and the bus ends its drive by winning the map. The boarding
 * triggers turn away a dead player and a ride already taken.
 */
#include "modes/glastor/world/rides.h"

#include "engine/async/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/spline_follower.h"

namespace Glastor {

namespace {

/// Seats the player for a ride: locked, falling no longer, sitting.
void Seat(Player& player, Transform& at) {
    // Any ride still holding the player is dropped first, so that two never pull at the same body.
    player.ReleaseFromRides();
    player.seat.Take(player.object(), at);
    player.rb->useGravity = false;
    player.playerAnimator->SitDown();
}

/// Lets it off where the ride ends, free to move and fall.
void LetOff(Player& player, Vec3 place) {
    // A player who has already left the seat is not moved, but still gets movement and gravity
    // back below.
    if (player.seat.rider() == player.object()) player.seat.Release({}, place);
    player.isCannotMove = false;
    player.rb->useGravity = true;
    player.playerAnimator->SetIdle();
}

}  // namespace

void doXoay::OnTriggerEnter(Collider& other) {
    const auto entering = PlayerOf(other, true);
    if (!entering || isCompleted || entering->isDie) return;
    // Set on boarding and not at the end, so an entry during the delay or the ride starts nothing.
    isCompleted = isMoving = true;
    player = entering;
    Seat(*player, *point);
    player->transform().SetRotation({});
    // A full 360 degrees is the same pose as no turn at all and would leave nothing to tween, so
    // each loop adds 359 and the next goes on from there.
    if (spinner)
        spin = LocalRotateTo(*spinner, Yaw(359), 1.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::Forever, LoopType::Incremental);
    LocalMoveTo(transform(), moveEnd, duration).SetEase(Ease::Linear).SetDelay(delay).OnComplete(this, [this] {
        isMoving = false;
        // The spin loops forever and would outlast the ride unless it is killed here.
        spin.Kill();
        if (player) LetOff(*player, pointEnd->position());
        player = {};
    });
}

void doXoay::OnLateUpdate() {
    if (isMoving && player && player->seat.rider()) player->seat.Hold();
}

void CarBarry::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player || running || player->isDie) return;
    // Stays set through the crossing and the two-second drive back, so nobody boards a car under
    // way.
    running = true;
    player->ReleaseFromRides();
    player->object().SetActive(false);
    After(0.3f, [this] {
        if (cam) cam->SetActive(true);
    });
    // Distance over speed keeps the pace the same on any route: 30 metres at a speed of 10 take 3
    // s.
    const float seconds = Length(posEnd->position() - transform().position()) / speed;
    // Captured by value before the car moves, since the callback needs the starting place once the
    // car has left it.
    const Vec3 home = transform().position();
    drive = MoveTo(transform(), posEnd->position(), seconds).SetEase(Ease::Linear).OnComplete(this, [this, home] {
        if (cam) cam->SetActive(false);
        if (const auto rider = Level().Player) {
            rider->object().SetActive(true);
            rider->transform().SetPosition(posPlayer->position());
            // Speed kept from before the ride would otherwise carry the player off the drop point.
            rider->rb->SetVelocity({});
            if (const auto camera = Level().cameraController)
                camera->SetTarget(rider->pointLookAt, posPlayer->forward());
        }
        // The car drives back for the next rider.
        drive = MoveTo(transform(), home, 2).OnComplete(this, [this] { running = false; });
    });
}

void TauLuon::OnTriggerEnter(Collider& other) {
    const auto entering = PlayerOf(other, true);
    if (!entering || isComplete || riding || entering->isDie) return;
    player = entering;
    riding = true;
    Seat(*player, *point);
    if (spline) spline->Play();
}

void TauLuon::OnFixedUpdate() {
    if (riding && player && player->seat.rider()) {
        // Put back to its parent's origin at every physics step, so that the player cannot drift
        // while the spline moves the ride.
        player->transform().SetLocalPosition({});
        player->transform().SetLocalRotation({});
    }
}

void TauLuon::OnCompleted() {
    // A repeated call does nothing, and the flag also bars the trigger from seating anyone again.
    if (isComplete) return;
    isComplete = true;
    riding = false;
    if (player) LetOff(*player, pointEnd->position());
    player = {};
}

void rongroc::OnPush() {
    if (boxCollider) boxCollider->SetEnabled(true);
    // A slide still running would drag the piece away from the start again.
    slide.Kill();
    transform().SetPosition(pointStart->position());
}

void rongroc::OnTriggerEnter(Collider& other) {
    const auto entering = PlayerOf(other, true);
    // The player reference doubles as the mark that the ride is taken; OnTriggerExit frees it when
    // that same player leaves.
    if (!entering || player || entering->isDie) return;
    player = entering;
    slide = MoveTo(transform(), pointEnd->position(), duration).SetEase(Ease::Linear);
    player->ReleaseFromRides();
    // Seat is not used for this ride: gravity is left as it is here, and the player's movement
    // script is told of the ride instead.
    player->seat.Take(player->object(), *point);
    player->playerMove->OnPushRongRoc();
}

void rongroc::OnTriggerExit(Collider& other) {
    if (player && PlayerOf(other, true) == player) player = {};
}

void rongroc::OnLateUpdate() {
    Object& hook = static_cast<Object&>(*point);
    // Pins whatever hangs first under the point, on every late frame, and does nothing while the
    // point is empty.
    if (hook.childCount() == 0) return;
    hook.child(0).SetLocalPosition({});
    hook.child(0).SetLocalRotation({});
}

// Run and Run1 call each other without end: to first, wait, to end, wait. The one handle, move,
// holds the current slide or wait in turn.
void thangmay::Run() {
    const float seconds = Length(target->localPosition() - first) / speed;
    // The time comes from the distance still to go, so the speed holds from any starting place: 8
    // metres at 4 take 2 s. A target already there would give 0, which is raised to 0.01 s.
    move = LocalMoveTo(*target, first, std::max(seconds, 0.01f)).SetEase(Ease::Linear).OnComplete(this, [this] {
        move = After(waitFirst, [this] { Run1(); });
    });
}

void thangmay::Run1() {
    const float seconds = Length(target->localPosition() - end) / speed;
    move = LocalMoveTo(*target, end, std::max(seconds, 0.01f)).SetEase(Ease::Linear).OnComplete(this, [this] {
        move = After(waitEnd, [this] { Run(); });
    });
}

void Bus::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player || boarded || player->isDie || !Level().IsPlaying()) return;
    boarded = true;
    // Without a seat of its own the bus holds the player at its body, which is the part that
    // drives.
    Seat(*player, seat ? *seat : *body);
    Run();
    // The win waits for the end of the drive. LetOff is not called, so the map is won with the
    // player still seated.
    MoveTo(*body, body->position() + travel, driveTime).SetEase(Ease::InSine).OnComplete(this, &Bus::OnWin);
}

void Bus::Run() {
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->Close();
}

void Bus::OnWin() {
    Level().OnWinMap();
}

}  // namespace Glastor
