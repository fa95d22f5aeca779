/*
 * Trigger volumes that act on the player, or on a stray ball, and a crusher driven by tweens. Most
 * handlers first ask `PlayerOf` whether the collider belongs to a player and ignore it otherwise.
 * The fan and the speed strip write into the player's own movement settings, so they must put a
 * neutral value back on exit. Those settings may be absent, and are checked before each write.
 */
#include "modes/glastor/world/zones.h"

#include "engine/async/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/world/obstacles.h"

namespace Glastor {

namespace {
constexpr float StillAir = 3;     // metres a second: the rise in wind that a fan without a speed of its own leaves
constexpr float KartReturn = 15;  // seconds
}  // namespace

void fan::OnStart() {
    // With its trigger off the fan gets no contacts, so nobody is lifted before `OnPush`.
    if (boxTrigger) boxTrigger->SetEnabled(false);
}

void fan::OnPush() {
    if (boxTrigger) boxTrigger->SetEnabled(true);
    if (fanObject) {
        fanObject->SetActive(true);
        // Incremental loops start each turn from where the last one ended, so the blades keep
        // turning instead of snapping back.
        LocalRotateTo(*fanObject, Yaw(359), 0.4f).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
    }
}

void fan::OnTriggerStay(Collider& other) {
    const auto staying = PlayerOf(other, true);
    if (!staying) return;
    player = staying;
    player->isWind = true;
    // Without `usedSpeed` the player's `flySpeed` is left as it was found.
    if (usedSpeed && player->playerMove->playerConfig) player->playerMove->playerConfig->flySpeed = speed;
}

void fan::OnTriggerExit(Collider&) {
    // Any collider that leaves ends the wind for a step; the next step inside sets it again.
    if (!player) return;
    player->isWind = false;
    if (player->playerMove->playerConfig) player->playerMove->playerConfig->flySpeed = StillAir;
}

void UpSpeed::OnTriggerEnter(Collider& other) {
    if (const auto entering = PlayerOf(other, true)) player = entering;
}

void UpSpeed::OnTriggerStay(Collider& other) {
    // Written on every step inside, so the bonus comes back if something else resets it meanwhile.
    // Only the player remembered on entry gets it.
    if (player && PlayerOf(other, true) == player && player->playerMove->playerConfig)
        player->playerMove->playerConfig->upSpeed = speedNew;
}

void UpSpeed::OnTriggerExit(Collider& other) {
    // Another collider leaving must not end the bonus of the player still on the strip.
    if (!player || PlayerOf(other, true) != player) return;
    if (player->playerMove->playerConfig) player->playerMove->playerConfig->upSpeed = 0;
    player = {};
}

void tranport::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player || !portEnd) return;
    // The ride is let go before the move, so that it does not keep its hold on a player who is now
    // elsewhere.
    player->ReleaseFromRides();
    player->transform().SetPosition(portEnd->position());
    // Without this the speed of a fall or a run would carry on at the far side.
    player->rb->SetVelocity({});
}

void go_kit::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player) return;
    const auto car = player->object().Find<PlayerCar>();
    const bool shown = !meshRenderer || meshRenderer->enabled();
    if (!car || (car->IsDriving && shown)) return;
    car->Driving(true);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    // A return still pending from an earlier touch is dropped, so the kart shows again 15 seconds
    // after the latest one.
    back.Kill();
    back = After(KartReturn, [this] {
        if (meshRenderer) meshRenderer->SetEnabled(true);
    });
}

void endDriving::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player) return;
    if (const auto car = player->object().Find<PlayerCar>(); car && car->IsDriving) car->Driving(false);
}

void Fence::OnTriggerEnter(Collider& other) {
    // Touches outside play are ignored, so the win is not called for then.
    if (PlayerOf(other, true) && Level().IsPlaying()) Level().OnWinMap();
}

void FallCatch::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other, true)) Level().CatchFall();
}

void trapSap::OnStart() {
    // Starts at `posStart` whatever the scene placed, since `Run1` and `Run2` go back and forth
    // between the two ends.
    transform().SetLocalPosition(posStart);
    Run1();
}

void trapSap::Run1() {
    // Each run starts the other when it completes. With the default times a full cycle is 1.5 +
    // 0.4 + 0.8 + 1.2 = 3.9 seconds: a long wait, a fast strike, a short hold and a slow return.
    move = LocalMoveTo(transform(), posEnd, time1).SetDelay(timeDelay1).OnComplete(this, &trapSap::Run2);
}

void trapSap::Run2() {
    move = LocalMoveTo(transform(), posStart, time2).SetDelay(timeDelay2).OnComplete(this, &trapSap::Run1);
}

void TriggerSphere::OnTriggerEnter(Collider& other) {
    if (other.object().layer() != BallLayer) return;
    // A local position, so `point` is read in the space of the ball's parent, not of this trigger.
    other.object().SetLocalPosition(point);
    // The old velocity would roll the ball straight off again.
    if (const auto body = other.object().Find<Body>()) body->SetVelocity({});
}

}  // namespace Glastor
