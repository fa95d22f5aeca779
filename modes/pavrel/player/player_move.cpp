/*
 * Drives the player's body from the stick on each tick and keeps the footstep loop matched to it.
 * A tick first checks whether control is allowed, then finds the ground, reads the stick, steers
 * and at last considers a jump. Speed and jump force come from outside through
 * UpdateTemporaryStats.
 */
#include "modes/pavrel/player/player_move.h"

#include "engine/ui/joystick.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/player/player.h"

namespace Pavrel {

void PlayerMove::OnStart() {
    if (const auto level = Pz_GameController::Instance(); level && level->followPlayer) {
        came_trans = level->followPlayer->cam;
    }
}

void PlayerMove::OnTickableEnabled() {
    BodyMover::OnTickableEnabled();  // the Flash skins' start-run sound stays heard: once a player object
}

void PlayerMove::OnTickableUpdated(float dt) {
    if (player->isCannotMove) {
        Coast();
        // Dead, finished or stunned: the footsteps end with the run.
        SetStepSound(false);
        return;
    }
    RaycastGround();
    if (!ReadJoystick()) return Coast();
    // The order matters: the flag is set only once the player really moves, and by the first move
    // in any skin. Changing to a Flash skin on this same object later therefore plays no start-run
    // sound.
    if (player->isMove && !std::exchange(_hasPlayedMoveSound, true) && WearsFlashSkin()) {
        PlaySound(pz67_SoundType::Flash_StartRun);
    }
    Steer(dt);
    SetStepSound(player->isMove && player->isGrounded);
    if (player->joystick->KeyWentDown(Key::Space)) Jump();
}

void PlayerMove::OnTickableDisabled() {
    BodyMover::OnTickableDisabled();
    // No further tick will come to end the loop, so it is stopped here.
    SetStepSound(false);
}

void PlayerMove::SetStepSound(bool isWalking) {
    // Called on each tick, so audio is told only when walking starts or stops.
    if (stepping == isWalking) return;
    stepping = isWalking;
    if (const auto audio = AudioManager::Instance()) audio->SetGameLoopSound(isWalking, pz67_SoundType::Move);
}

void PlayerMove::Jump() {
    if (TakeOff()) PlaySound(pz67_SoundType::Jump);
}

void PlayerMove::UpdateTemporaryStats(float speed, float jumpForce) {
    // Replaces the old values rather than adding to them; callers pass finished totals.
    currentMoveSpeed = speed;
    currentJumpForce = jumpForce;
}

bool WearsFlashSkin() {
    const CharacterType skin = SharedProfile().GetCharacterType();
    return skin == CharacterType::Flash_Valentine || skin == CharacterType::Flash_Cosmic ||
           skin == CharacterType::Flash_Evil;
}

}  // namespace Pavrel
