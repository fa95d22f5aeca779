/*
 * Moves the hunter frame by frame and brings it back after a fall. An update settles flight first,
 * then the ladder, jump and gravity, the ground check, the stick and the move, and last the
 * animation. Powers and coils are read afresh from the game controller and the admin command
 * whenever a speed or a jump is worked out. Reviving starts a video whose reward revives the
 * player, with a watcher beside it for a video that brings none.
 */
#include "modes/dravik/player/player_controller.h"

#include "engine/ui/world_text.h"
#include "hub/sound/audio_manager.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/die_panel.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_hook.h"
#include "modes/dravik/world/admin_command.h"
#include "services/services.h"

namespace Dravik {
namespace {

const dkAdminCommand& Admin() {
    return *Controller().dkAdminCommand;
}

// A coil or the admin power gives the right to jump in the air, and the count limits it. With a
// maxJumpCount of 2, a count of 1 allows one more jump and a count of 2 refuses.
bool MayJumpInTheAir() {
    const Dk_GameController& game = Controller();
    return (game.canDoubleJump || game.isFusionCoil || Admin().adCDbJump) && game._jumpCount < game.maxJumpCount;
}

}  // namespace

void dkPlayerController::OnStart() {
    Run([](dkPlayerController& self) -> Task {
        co_await NextFrame();
        self.SetTextIndex();
    }(*this));
}

void dkPlayerController::OnTickableUpdated(float dt) {
    // While the hook pulls, the whole update is skipped, animation included, so walking and
    // gravity do not work against the pull.
    if (IsExternallyControlled) return;
    // Must run before Move, which adds the _flyVelocity set here. It starts by zeroing that
    // velocity, so ending the flight leaves no drift.
    HandleFly();
    const dkPlayerAction& state = *_pThirdPersonAction;
    // A hit or stunned player loses control and gravity from this update, but the animation below
    // still runs and can show the state.
    if (!state.IsHit && !state.IsStunned) {
        CheckLadder();
        JumpAndGravity(dt);
        CheckGround();
        ReadStick();
        Move(dt);
    }
    UpdateClimbAnimation();
    _pThirdPersonAction->SetAnimation();
}

void dkPlayerController::HandleFly() {
    _flyVelocity = {};
    if (!isFlying) return;
    verticalVelocity = 0;
    input.jump = false;
    const DkIngamePanel& hud = Hud();
    // Down wins if both are held, and with neither the player hovers. At a flySpeed of 6, holding
    // up gives 6 metres a second upwards.
    const float direction = hud.isHoldingFlyDown ? -1.0f : hud.isHoldingFlyUp ? 1.0f : 0.0f;
    _flyVelocity = Axis::Up * direction * flySpeed;
}

void dkPlayerController::JumpAndGravity(float dt) {
    if (isFlying) {
        verticalVelocity = 0;
        return;
    }
    if (isOnLadder()) {
        verticalVelocity = 0;
        input.jump = false;
        return;
    }
    if (Grounded) {
        HugGround();
        // Reset before the press is handled, so a jump from the ground counts as the first one.
        Controller()._jumpCount = 0;
        if (input.jump) DoJump();
    } else if (input.jump && MayJumpInTheAir()) {
        DoJump();
    }
    input.jump = false;  // a press in the air that cannot jump is lost
    ApplyGravity(dt);
}

void dkPlayerController::DoJump() {
    constexpr float AdminJump = 3.5f;  // metres, on top of the base
    constexpr float CoilShare = 0.5f;  // of the base, for each coil
    // Coil shares are taken from the base height, not from the raised one. With a JumpHeight of 2,
    // the admin power gives 5.5, and both coils add 1 each for 7.5 metres.
    finaljump = config.JumpHeight;
    if (Admin().adCJump) finaljump = config.JumpHeight + AdminJump;
    if (Controller().canDoubleJump) finaljump += config.JumpHeight * CoilShare;
    if (Controller().isFusionCoil) finaljump += config.JumpHeight * CoilShare;
    Launch(finaljump);
    ++Controller()._jumpCount;
    PlaySound(Dk_SoundType::jump);
}

void dkPlayerController::BounceSpring(int bounceForce) {
    // With Grounded cleared, the next jump step takes the air branch and leaves the throw its
    // speed. The pending press is dropped too, or it could turn into an air jump that replaces the
    // throw.
    Grounded = false;
    verticalVelocity = static_cast<float>(bounceForce);
    input.jump = false;
    _pThirdPersonAction->IsJump = true;
}

float dkPlayerController::FinalSpeed() {
    constexpr float AdminBonus = 2;  // times the base speed
    const Dk_GameController& game = Controller();
    // Bonuses add up on the base speed and do not multiply one another. With a MoveSpeed of 5 and
    // a speedMultiplier of 1.5, the admin power adds 10 and each of the two coils 2.5, for 20 in
    // all.
    baseSpeed = config.MoveSpeed;
    float speed = baseSpeed;
    if (Admin().adCSpeed) speed += AdminBonus * baseSpeed;
    if (game.canMoveFaster) speed += baseSpeed * (game.speedMultiplier - 1);
    if (game.isFusionCoil) speed += baseSpeed * (game.speedMultiplier - 1);
    return speed;
}

void dkPlayerController::Move(float dt) {
    // Climbing replaces the whole walk: on a ladder no speed bonus, steering or flight velocity
    // applies.
    if (isOnLadder()) return Climb(ladderClimbSpeed, dt);
    finalSpeed = FinalSpeed();
    Accelerate(finalSpeed * input.Strength(), dt);
    Steer(dt);
    Advance(heading() * speed + _flyVelocity, dt);
    UpdateFootsteps();
}

void dkPlayerController::SetTextIndex() {
    if (txtIndex) txtIndex->SetText(fmt::format("{}/{}", Profile().GetUnlockedZibbitCount(), BookSize()));
}

void dkPlayerController::PlayFlashSound() {
    PlaySound(Dk_SoundType::moveFlash);
}

void dkPlayerController::SetStepSound(bool isPlaying) {
    Common::AudioManager::Instance()->SetGameLoopSound(isPlaying, Dk_SoundType::move);
}

void dkPlayerController::Teleport(Vec3 position) {
    playerHook->Cancel();
    Walker::Teleport(position);
}

void dkPlayerController::OnRevive() {
    AdManager::Instance()->ShowRewardedVideo({this, &dkPlayerController::DoRevive}, {}, "revive");
    // An earlier watcher is stopped first, so that two of them cannot both open the fall panel.
    reviveWatch.Stop();
    reviveWatch = Run(WatchRevive());
}

// A video that is refused, fails or is closed early brings no reward. Left dead, the player could do nothing but go
// home: the fall panel offers the video again.
Task dkPlayerController::WatchRevive() {
    // The first frame lets the video come up, as otherwise the wait could end before it had begun.
    // The frame after the wait leaves room for the reward to revive the player before isDie is
    // read.
    co_await NextFrame();
    co_await Until([] { return !AdManager::Instance()->IsShowingAds(); });
    co_await NextFrame();
    if (!_pThirdPersonAction->isDie) co_return;
    Log::Warning("❌ Revive failed or ad not completed!");
    Ui().diePanel->Open(false);
}

void dkPlayerController::DoRevive() {
    // A reward that arrives when the player is already alive must not throw them back to the spawn
    // point.
    if (!_pThirdPersonAction->isDie) return;
    Ui().diePanel->Close();
    _pThirdPersonAction->isDie = _pThirdPersonAction->IsHit = false;
    // The position is written straight to the transform, with the character controller off for the
    // write and on again afterwards. The move state returns to Move whatever the fall interrupted.
    controller->SetEnabled(false);
    transform().SetPosition(Controller().pointSpawn->position());
    moveState = Shared::PlayerMoveState::Move;
    controller->SetEnabled(true);
    if (EffectSpawn) EffectSpawn->Play();
}

}  // namespace Dravik
