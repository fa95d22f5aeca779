#include "modes/vannoch/player/player_move.h"

#include "engine/ui/joystick.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/player/coil_controller.h"

namespace Vannoch {

void Vh_PlayerMove::OnStart() {
    came_trans = Level().followPlayer->cam;
}

void Vh_PlayerMove::OnTickableUpdated(float) {
    if (player->isCannotMove) {
        Coast();
    } else {
        RaycastGround();
        RaycastLadder();
        MoveWithJoystick();
        JumpKey();
    }
    HandleMoveSound(player->isMove && player->isGrounded);
}

void Vh_PlayerMove::OnTickableDisabled() {
    BodyMover::OnTickableDisabled();
    HandleMoveSound(false);
}

void Vh_PlayerMove::MoveWithJoystick() {
    const bool wasMoving = player->isMove;
    if (!ReadJoystick()) return Coast();
    if (player->isMove && !wasMoving) CheckAndPlayFlashSound();
    Steer();
}

void Vh_PlayerMove::CheckAndPlayFlashSound() {
    if (WearsFlashSkin()) PlaySound(SoundType::Flash_StartRun);
}

void Vh_PlayerMove::HandleMoveSound(bool isWalking) {
    if (const auto audio = AudioManager::Instance()) audio->SetGameLoopSound(isWalking, SoundType::move);
}

void Vh_PlayerMove::Jump() {
    if (TakeOff()) PlaySound(SoundType::jump);
}

void Vh_PlayerMove::JumpKey() {
    if (player->joystick && player->joystick->KeyWentDown(Key::Space)) Jump();
}

void Vh_PlayerMove::UpdateCurrentMoveSpeedFromProfile() {
    if (const auto* row = Game().rawSpeedData.Find(Profile().speedLevel)) player->playerConfig.speed = row->TrueSpeed;
    object().Get<Vh_CoilController>().ApplyCoilBuffs();
}

void Vh_PlayerMove::UpdateTemporaryStats(float newSpeed, float newJumpForce) {
    _calculatedSpeed = newSpeed;
    currentJumpForce = newJumpForce;
    ApplySpeedLogic();
}

void Vh_PlayerMove::SetSlowMode(bool isActive) {
    _isSlowMode = isActive;
    ApplySpeedLogic();
}

void Vh_PlayerMove::ApplySpeedLogic() {
    constexpr float SlowSpeedWithoutRow = 5;
    const auto* firstLevel = Game().rawSpeedData.Find(1);
    const float slowSpeed = firstLevel ? firstLevel->TrueSpeed : SlowSpeedWithoutRow;
    currentMoveSpeed = _isSlowMode ? slowSpeed : _calculatedSpeed;
}

}  // namespace Vannoch
