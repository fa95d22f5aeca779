/*
 * Moves the climber once a tick and brings it back after falls and deaths. A tick settles ladder,
 * jump and gravity, then the ground, then the fall timer, and last the stick and the horizontal
 * move. Belts and flying both feed conveyorVelocity, which Move blends in and the end of the tick
 * clears. Jump counts and coil effects live in the game controller, admin powers in its
 * adminCommand, so both must exist before the first tick. A long fall or a death leads to the die
 * panel, and both ways back from there end in ComeBackAt.
 */
#include "modes/kelvora/player/player_controller.h"

#include "engine/physics/physics.h"
#include "hub/sound/audio_manager.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/die_panel.h"
#include "modes/kelvora/player/player_heal.h"
#include "modes/kelvora/player/player_hook.h"
#include "modes/kelvora/world/admin_command.h"
#include "services/services.h"

namespace Kelvora {
namespace {

const kvAdminCommand& Admin() {
    return *Level().adminCommand;
}

bool MayJumpInTheAir() {
    const kvGameController& level = Level();
    // The jump from the ground counts too: with maxJumpCount at 2, it makes the count 1, one more
    // jump is allowed in the air, and the next is refused.
    return (level.canDoubleJump || level.isFusionCoil || Admin().adCDbJump) && level._jumpCount < level.maxJumpCount;
}

}  // namespace

void kvPlayerController::OnTickableEnabled() {
    Walker::OnTickableEnabled();
    isOnIce = isTriggerBlowerBox = false;
    lastGroundHeight = transform().position().y;
    EffectSpawn->Play();
}

void kvPlayerController::OnTickableUpdated(float dt) {
    if (!IsExternallyControlled && !pThirdPersonAction->IsHit && !pThirdPersonAction->IsStunned) {
        // Must come before Move, which uses up the velocity that flying adds.
        if (isFlying) Fly();
        CheckLadder();
        JumpAndGravity(dt);
        CheckGround();
        CountAirTime(dt);
        ReadStick();
        Move(dt);
    }
    input.jump = false;  // a press while helpless must not go off later
    UpdateClimbAnimation();
    pThirdPersonAction->SetAnimation();
    // Cleared even in ticks that skip the movement, so whatever pushes the player has to add its
    // velocity again each tick, and nothing piles up while the player is helpless.
    conveyorVelocity = {};
}

void kvPlayerController::Fly() {
    const float direction = Hud().isHoldingFlyDown ? -1 : Hud().isHoldingFlyUp ? 1 : 0;
    conveyorVelocity += Axis::Up * direction * flySpeed;
}

void kvPlayerController::JumpAndGravity(float dt) {
    if (isFlying || isOnLadder()) {
        // Without this, speed gathered in a fall would still be there when the player leaves the
        // ladder or stops flying.
        verticalVelocity = 0;
        return;
    }
    HugGround();
    // Reset before the jump is tested, so that a jump from the ground starts the count at 1.
    if (Grounded) Level()._jumpCount = 0;
    if (input.jump && !pThirdPersonAction->isWin && (Grounded || MayJumpInTheAir())) DoJump();
    ApplyGravity(dt);
}

void kvPlayerController::DoJump() {
    // Each boost that is on adds half the base height, and the blower multiplies the result: one
    // boost and a blower at 3 give 1.5 × 3 = 4.5 times JumpHeight.
    const int boosts = Admin().adCJump + Level().canDoubleJump + Level().isFusionCoil;
    finaljump = config.JumpHeight * (1 + 0.5f * static_cast<float>(boosts));
    if (isTriggerBlowerBox) finaljump *= jumpMultiperBlower;
    Launch(finaljump);
    ++Level()._jumpCount;
    PlaySound(kv_Soutype::jump);
}

void kvPlayerController::CountAirTime(float dt) {
    const kvPlayerAction& state = *pThirdPersonAction;
    // These states pause the timer without clearing it; landing or a teleport sets it back to 0.
    if (state.isDie || state.isWin || state.IsFly || state.IsClimb || Admin().adCFly) return;
    const float height = transform().position().y;
    if (Grounded) {
        airTimer = 0;
        hasTriggeredAirDebug = false;
        lastGroundHeight = height;
    } else if (!isTriggerBlowerBox && height < lastGroundHeight) {
        // Only a fall counts: a jump, however high and long, that comes down where it left is no fall.
        airTimer += dt;
        // The flag is touched only once the threshold is reached, so the panel opens once per fall
        // and not again until the player lands or is teleported.
        if (airTimer >= airTimeThreshold && !std::exchange(hasTriggeredAirDebug, true)) OnAirTooLong();
    }
}

float kvPlayerController::FinalSpeed() const {
    constexpr float AdminBonus = 2;  // times the base speed
    const int coils = Level().canMoveFaster + Level().isFusionCoil;
    // Bonuses add up and do not multiply. With speedMultiplier at 1.5, two coil effects add 2 ×
    // 0.5 = 1 and double the base speed; the admin bonus on top makes it 4 times.
    const float bonus = (Admin().adCSpeed ? AdminBonus : 0) + static_cast<float>(coils) * (Level().speedMultiplier - 1);
    return config.MoveSpeed * (1 + bonus);
}

void kvPlayerController::Move(float dt) {
    if (pThirdPersonAction->isDie || pThirdPersonAction->isWin) {
        pThirdPersonAction->IsMove = false;
        return StopFootsteps();
    }
    if (isOnLadder()) return Climb(ladderClimbSpeed, dt);

    Steer(dt);
    const float targetSpeed = FinalSpeed() * input.Strength();
    const Vec3 direction = input.IsMoving() ? heading() : Vec3{};
    if (isOnIce && Grounded) {
        // On ice both speed and direction close only part of the gap each tick. At dt = 0.02 and
        // the default inertias that is 4% for speed and 8% for direction, so the player slides on
        // after the stick is let go. Elsewhere the direction follows at once.
        speed = Lerp(speed, targetSpeed, dt * iceSpeedInertia);
        moveDirectionWorld = Lerp(moveDirectionWorld, direction, dt * iceDirectionInertia);
    } else {
        Accelerate(targetSpeed, dt);
        moveDirectionWorld = direction;
    }
    // Smoothed, so a belt takes hold and lets go gradually: at dt = 0.02 a fifth of the gap closes
    // per tick.
    currentConveyorVelocity = Lerp(currentConveyorVelocity, conveyorVelocity, dt * conveyorSmooth);
    ClimbStep(dt);
    Advance(moveDirectionWorld * speed + currentConveyorVelocity, dt);
    UpdateFootsteps();
}

void kvPlayerController::ClimbStep(float dt) {
    constexpr float AnkleHeight = 0.1f, StepsPerSecond = 5, LeastSpeed = 0.1f;
    const Vec3 direction = Normalized(moveDirectionWorld);
    if (!Grounded || speed < LeastSpeed || direction == Vec3{}) return;
    const auto isBlockedAt = [&](float height) {
        const Vec3 origin = transform().position() + Axis::Up * height;
        return Physics::Raycast(origin, direction, stepCheckDistance, stepLayer, Triggers::Ignore).has_value();
    };
    // An obstacle at the ankle with free space at stepHeight is a step; one that blocks both rays
    // is a wall. The lift is spread over ticks: 0.4 × 5 = 2 metres a second.
    if (isBlockedAt(AnkleHeight) && !isBlockedAt(stepHeight))
        controller->Move(Axis::Up * stepHeight * StepsPerSecond * dt);
}

void kvPlayerController::PlayFlashSound() {
    PlaySound(kv_Soutype::moveFlash);
}

void kvPlayerController::SetStepSound(bool isPlaying) {
    Common::AudioManager::Instance()->SetGameLoopSound(isPlaying, kv_Soutype::move);
}

void kvPlayerController::Teleport(Vec3 position) {
    playerHook->Cancel();
    Walker::Teleport(position);
    moveDirectionWorld = currentConveyorVelocity = {};
    airTimer = 0;
    hasTriggeredAirDebug = false;
    // Taken from the destination, or a teleport to a lower place would count as a fall below the
    // old ground.
    lastGroundHeight = position.y;
}

void kvPlayerController::OnAirTooLong() {
    Ui().diePanel->Open(true);
}

void kvPlayerController::OnRevive() {
    ShowRewarded("revive", {this, &kvPlayerController::DoRevive});
}

void kvPlayerController::DoRevive() {
    ComeBackAt(Profile().CurCheckPoint);
}

void kvPlayerController::TestSpawnId0() {
    Profile().ReSetCheckPoint();
    ComeBackAt(0);
}

void kvPlayerController::ComeBackAt(int checkpoint) {
    Ui().diePanel->Close();
    // Clears IsHit, without which the tick would go on skipping all movement.
    pThirdPersonAction->Recover();
    // Death by damage leaves the hit points at 0, so they are refilled here.
    pHeal->SetInfor();
    Level().MovePlayerToCheckPoint(checkpoint);
    EffectSpawn->Play();
}

}  // namespace Kelvora
