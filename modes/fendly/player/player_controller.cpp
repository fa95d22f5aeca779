/*
 * Moves the player once per tick. OnTickableUpdated skips all movement while the player is caught,
 * hit or stunned; otherwise it settles ladder, jump, gravity and ground before it reads the stick,
 * then climbs or walks. OnJump merely leaves a request in input.jump for a later tick.
 */
#include "modes/fendly/player/player_controller.h"

#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"

namespace Fendly {

void fyPlayerController::OnTickableEnabled() {
    Walker::OnTickableEnabled();
    isTransformed = false;
}

void fyPlayerController::OnTickableUpdated(float dt) {
    if (isCaughtByNpc) {
        playerAction->IsMove = playerAction->IsJump = false;
    } else if (!playerAction->IsHit && !playerAction->IsStunned) {
        CheckLadder();
        JumpAndGravity(dt);
        CheckGround();
        ReadStick();
        isOnLadder() ? Climb(ladderClimbSpeed + FlashBonus(), dt) : Walk(dt);
    }
    UpdateClimbAnimation();
    playerAction->SetAnimation();
}

void fyPlayerController::OnJump() {
    // JumpAndGravity returns early on a ladder, so a request left there would stay pending until
    // the player is off it.
    if (isOnLadder()) return ExitLadderWithJump();
    input.jump = true;
    PlaySound(FendlySoundType::SFX_Jump);
}

float fyPlayerController::FlashBonus() const {
    constexpr float Bonus = 5;  // metres a second
    return IsFlashCharacter() ? Bonus : 0;
}

void fyPlayerController::JumpAndGravity(float dt) {
    if (isOnLadder()) return;
    HugGround();
    // The exchange comes first, so a press in mid-air is used up and does not fire on landing.
    if (std::exchange(input.jump, false) && Grounded) Launch(config.JumpHeight);
    ApplyGravity(dt);
}

void fyPlayerController::Walk(float dt) {
    Accelerate((isTransformed ? Hud().GetMaxBoxSpeed() : GetFinalMoveSpeed()) * input.Strength(), dt);
    Steer(dt);
    Advance(heading() * speed, dt);
    if (!isTransformed) UpdateFootsteps();  // there is one loop, and an escape needs it for the siren
}

void fyPlayerController::PlayFlashSound() {
    PlaySound(FendlySoundType::SFX_Flash);
}

void fyPlayerController::SetStepSound(bool isPlaying) {
    SetLoopSound(isPlaying, FendlySoundType::SFX_Move);
}

}  // namespace Fendly
