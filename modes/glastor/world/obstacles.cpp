/*
 * Answers touches on the fixed pieces of the course: the finish wins the map, a trap kills, a pad
 * throws and a box carries. PlayerOf is the shared test by which they recognise the player and
 * reach its script. The box alone keeps a state over time: it seats the player, holds the seat
 * while its body moves, and lets go on a timer, not at the end of the move.
 */
#include "modes/glastor/world/obstacles.h"

#include "engine/async/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ally.h"

namespace Glastor {

namespace {
constexpr float BoxRideTime = 7;  // seconds from the seat to the release
}

Ref<Player> PlayerOf(Collider& other, bool inParent) {
    if (!other.HasTag(Tags::Player)) return {};
    // A tagged object without a Player script also gives an empty reference, so callers need just
    // one test.
    return inParent ? other.object().FindInParents<Player>() : other.object().Find<Player>();
}

void EndGame::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other) && Level().IsPlaying()) Level().OnWinMap();
}

void trap::OnStart() {
    if (const auto mesh = object().Find<MeshRenderer>()) mesh->SetEnabled(DisableMesh);
}

// The player must be on the touched collider's own object, while allies and bots are also searched
// for up the parents.
void trap::Hit(Collider& other) {
    if (const auto player = PlayerOf(other)) {
        player->Die();
        hitPlayer();
    }
    if (other.HasTag(Tags::Ally)) {
        if (const auto ally = other.object().FindInParents<AllyPlayer>()) ally->Die();
    }
    if (other.HasTag(Tags::EnemyBot)) {
        if (const auto bot = other.object().FindInParents<AIPlayer>()) bot->DestroyAIPlayer();
    }
}

void JumpAuto::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    if (!player) return;
    player->playerMove->Jump(false, jumpForce, jumpForceForward);
    AudioManager::Instance()->PlayCommon(CommonSoundType::Jump);
}

void boxQay::OnTriggerEnter(Collider& other) {
    const auto entering = PlayerOf(other, true);
    // A second entry while the ride runs would start a second ride, and a second release.
    if (!entering || isMoving || entering->isDie) return;
    player = entering;
    isMoving = true;
    player->seat.Take(player->object(), *point);
    if (player->playerMove->playerConfig) player->playerMove->playerConfig->stateMove = StateMove::Move;
    player->playerAnimator->SetIdle();
    // Read before the move starts, because Release sends the body back to this place.
    home = body->localPosition();
    ride = LocalMoveTo(*body, home + travel, rideTime).SetEase(Ease::InOutSine);
    // At the default rideTime of 6 the body has stood at the far side for a second when the
    // release comes. A rideTime above 7 would let the player off in mid-crossing.
    release = After(BoxRideTime, [this] { Release(); });
}

void boxQay::OnLateUpdate() {
    transform().SetRotation({});
    if (isMoving && player && player->seat.rider()) player->seat.Hold();
}

void boxQay::Release() {
    isMoving = false;
    // The player may have left the seat during the ride, and must then not be pulled to pointEnd.
    // The metre added sets the player down from above the point.
    if (player && player->seat.rider() == player->object())
        player->seat.Release({}, pointEnd->position() + Axis::Up * 1.0f);
    player = {};
    // Back for the next rider: a death further on brings the player back before the ride.
    ride = LocalMoveTo(*body, home, rideTime / 2);
}

}  // namespace Glastor
