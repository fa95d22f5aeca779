/*
 * Moves the player's body from the stick, frame by frame. Each update reads the input, probes
 * ground, ladder and obstacles, and then turns those results into a heading, a velocity and
 * animator flags. The mode of motion is stateMove in the chapter's PlayerConfig, which the ladder
 * probe and the pulley calls write and the other steps read. SetInfo must have chosen that config
 * before anything moves. While isCannotMove is set the whole chain rests, and whoever set it owns
 * the body.
 */
#include "modes/glastor/player/player_move.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/booster_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/world/props.h"

namespace Glastor {

namespace {
// Metres.
constexpr float GroundProbeRadius = 0.1f;
constexpr float LadderProbeHeight = 0.3f, LadderReach = 0.6f;
constexpr float StairProbeHeight = 0.05f, StairReach = 0.15f;
constexpr float WindWallReach = 0.4f;
// Half sizes: the box is 0.1 m wide and deep and 0.5 m high.
constexpr Vec3 ObstacleProbeHalfSize{0.05f, 0.25f, 0.05f};

constexpr float GroundProbePause = 0.1f;  // seconds after a take-off
}  // namespace

void PlayerMove::OnStart() {
    if (!joystick) joystick = Ui().JoyStick;
    player->isGrounded = false;
}

void PlayerMove::SetInfo() {
    // Points into the shared tables and is no copy: what is written to stateMove or upSpeed stays
    // there for the next reader.
    playerConfig = &Game().PlayerDataConfig.GetPlayerConfig(Level().ChapterPlay);
    transform().SetLocalScale(playerConfig->scale);
    _calculatedSpeed = playerConfig->speed;
    currentJumpForce = playerConfig->jumpForce;
    player->isJumping = false;
    player->jumpCount = 0;
    player->isGrounded = true;
    jumpForceForward = 0;
    player->rb->useGravity = true;
}

void PlayerMove::UpdateTemporaryStats(float newSpeed, float newJumpForce) {
    _calculatedSpeed = newSpeed;
    currentJumpForce = newJumpForce;
}

// The probes run before Move because it uses their results. Jump and wind come after it, since
// Move writes the velocity afresh and on a ladder would wipe out their lift.
void PlayerMove::OnTickableUpdated(float) {
    if (!playerConfig) return;
    if (!player->isCannotMove) {
        GetInput();
        RaycastGround();
        RaycastLadder();
        RayCastForward();
        Rotate();
        Move();
        JumpKey();
        Fly();
        SetAnimator();
    }
    if (shadowFake) shadowFake->SetActive(player->isGrounded);
    SetSounds();
}

void PlayerMove::SetSounds() {
    const bool soundOn = Hub().settingData.IsSoundOn;
    const bool driving = player->PlayerCar && player->PlayerCar->IsDriving;
    if (sfxRun) sfxRun->SetActive(soundOn && player->isGrounded && player->isMoving && !driving);
    if (sfxClimb) sfxClimb->SetActive(soundOn && isHitLadder && player->isMoving);
}

void PlayerMove::GetInput() {
    // A hidden stick counts as released, so the player stops instead of running on with the last
    // input.
    const Vec2 axes = joystick && joystick->object().IsActive() ? joystick->axes() : Vec2{};
    dir = {axes.x, 0, axes.y};
}

void PlayerMove::RaycastGround() {
    // Just after a take-off the probe would still touch the ground and clear isJumping and
    // jumpCount, which would allow endless jumps.
    if (!isGround) return;
    player->isGrounded = Physics::CheckSphere(transform().position(), GroundProbeRadius, groundLayer, Triggers::Ignore);
    if (!player->isGrounded) return;
    player->isJumping = false;
    player->jumpCount = 0;
    jumpForceForward = 0;
}

void PlayerMove::RaycastLadder() {
    // A ladder is a trigger before its wall.
    isHitLadder =
        Physics::Raycast(Raised(LadderProbeHeight), transform().forward(), LadderReach, ladderLayer, Triggers::Include)
            .has_value();
    // Written in every free frame. It cannot overwrite ClimbRongRoc, because hanging sets
    // isCannotMove and this probe is then skipped.
    playerConfig->stateMove = isHitLadder ? StateMove::Move_Up : StateMove::Move;
    // The jetpack holds the body up on its own, ladder or not.
    const auto jetpack = player->object().Find<PlayerJetpack>();
    const bool flying = jetpack && jetpack->state;
    // Without gravity the player stays on the ladder when the stick is released, as Move then sets
    // a velocity of zero.
    if (!flying) player->rb->useGravity = !isHitLadder;
    player->playerAnimator->ClimpingUp(isHitLadder);
}

void PlayerMove::RayCastForward() {
    isObtacleFont = boxForward && Physics::CheckBox(boxForward->position(), ObstacleProbeHalfSize, {}, forwardLayer,
                                                    Triggers::Ignore);
}

void PlayerMove::Rotate() {
    if (!came_trans) {
        if (const auto camera = Camera::Main()) came_trans = camera->transform();
    }
    // Turns the stick by the camera and drops the height: with a level camera that looks along +X,
    // a push ahead (0, 0, 1) becomes (1, 0, 0). A centred stick gives zero and the old heading
    // stays.
    const Vec3 world = came_trans ? Flat(came_trans->TransformDirection(dir)) : dir;
    if (LengthSquared(world) > 0 && playerConfig->stateMove != StateMove::ClimbRongRoc)
        transform().SetRotation(LookRotation(world));
}

void PlayerMove::Move() {
    Body& body = *player->rb;
    player->isMoving = Length(dir) > 0;
    switch (playerConfig->stateMove) {
        case StateMove::Move: {
            // The stick's tilt does not scale this; the lightest push runs at full speed. Walking
            // 5 with a kart's 6 and a pad's 3 ahead gives 14.
            const float speed = jumpForceForward + _calculatedSpeed + playerConfig->upSpeed;
            Vec3 run = Normalized(Flat(transform().forward())) * speed;
            // HandleStairs stands first because it also lifts the body over a step; behind the
            // other tests it could be skipped.
            if (HandleStairs() || !player->isMoving || isObtacleFont) run = {};
            // The vertical speed is kept, so falls and jumps go on while the run is set anew.
            body.SetVelocity(run + Axis::Up * body.velocity().y);
            break;
        }
        case StateMove::Move_Up:
            player->isJumping = false;
            player->jumpCount = 0;
            body.SetVelocity(dir.z != 0 ? Axis::Up * playerConfig->climbSpeed : Vec3{});
            break;
        case StateMove::Jump:
        case StateMove::ClimbRongRoc: break;
    }
}

bool PlayerMove::HandleStairs() {
    // A kart rolls over what the feet would step on.
    if (!player->isMoving || (player->PlayerCar && player->PlayerCar->IsDriving)) return false;
    // Two short rays tell a step from a wall. With a stepHeight of 0.3 they start at 0.05 m and
    // 0.35 m: a 0.2 m step stops just the lower one and the body is raised by stepSmooth, while a
    // wall stops the upper one and the returned true halts the run.
    const Vec3 lower = Raised(StairProbeHeight);
    const Vec3 upper = lower + Axis::Up * playerConfig->stepHeight;
    const auto hits = [this](Vec3 origin) {
        return Physics::Raycast(origin, transform().forward(), StairReach, stairLayer, Triggers::Ignore).has_value();
    };
    const bool blocked = hits(upper);
    if (hits(lower) && !blocked) player->rb->MovePosition(Raised(playerConfig->stepSmooth));
    return blocked;
}

void PlayerMove::JumpKey() {
    if (joystick && joystick->KeyWentDown(Key::Space)) Jump(true, 1, 0);
}

void PlayerMove::Jump(bool isButton, float jumpForceUp, float forward) {
    if (!playerConfig) return;
    // Has to come before the isCannotMove test: hanging sets that flag, so in the other order a
    // jump could never let go of the pulley.
    if (playerConfig->stateMove == StateMove::ClimbRongRoc) return Drop();
    if (player->isCannotMove || player->isDie) return;
    if (player->boosterManager && player->boosterManager->IsBooster(BoosterType::Jetpack)) return;
    if (playerConfig->stateMove == StateMove::Move_Up) return;
    if (player->isJumping) {
        if (playerConfig->jumpState == JumpState::Single) return;
        // Where double jumps are allowed, the first makes the count 1, the second passes and makes
        // it 2, and the third is refused until a landing or a ladder resets it.
        if (player->jumpCount > 1) return;
    }
    player->isGrounded = false;
    player->isJumping = true;
    ++player->jumpCount;
    isGround = false;
    // A second jump within 0.1 s would otherwise have its pause ended early by the first jump's
    // timer.
    groundProbeResume.Kill();
    groundProbeResume = After(GroundProbePause, [this] { isGround = true; });
    jumpForceForward = forward;

    constexpr float SpringBoost = 1.5f;
    const auto boosters = player->boosterManager;
    const float spring = boosters && boosters->IsBooster(BoosterType::Spring) ? SpringBoost : 1;
    // The spring strengthens button jumps alone: a force of 6 becomes 9, while a pad's force is
    // used as given. For a button jumpForceUp is ignored.
    const float impulse = isButton ? currentJumpForce * spring : jumpForceUp;
    // One impulse on top of the motion that the body has: a jump made while falling lifts less.
    player->rb->AddImpulse(Axis::Up * impulse);
    AudioManager::Instance()->PlayCommon(CommonSoundType::Jump);
}

void PlayerMove::Fly() {
    if (!player->isWind) return;
    player->isJumping = false;
    Body& body = *player->rb;
    const bool wall =
        Physics::Raycast(transform().position(), transform().forward(), WindWallReach, forwardLayer, Triggers::Ignore)
            .has_value();
    // Wind replaces the vertical speed in each frame, so the rise is steady and does not build up.
    // Against a wall the sideways part is dropped.
    body.SetVelocity((wall ? Vec3{} : Flat(body.velocity())) + Axis::Up * playerConfig->flySpeed);
}

void PlayerMove::SetAnimator() {
    // On a ladder the climbing flag takes over, so the running one is held off.
    player->playerAnimator->Moving(player->isMoving && playerConfig->stateMove != StateMove::Move_Up);
    player->playerAnimator->Jumping(player->isJumping);
}

void PlayerMove::OnPushRongRoc() {
    player->isCannotMove = true;
    player->rb->useGravity = false;
    // Zero local pose puts the player exactly on its parent, so it must have been attached to the
    // pulley before this call.
    transform().SetLocalPosition({});
    transform().SetLocalRotation({});
    if (playerConfig) playerConfig->stateMove = StateMove::ClimbRongRoc;
    player->playerAnimator->ClimbRongRoc();
}

void PlayerMove::Drop() {
    ReleaseHold();
    player->playerAnimator->SetIdle();
}

// Also used by Player::ReleaseFromRides, which is why it leaves the animation alone; Drop adds the
// idle trigger.
void PlayerMove::ReleaseHold() {
    if (player->seat.rider()) player->seat.Release({}, transform().position());
    player->isCannotMove = false;
    player->rb->useGravity = true;
    if (playerConfig) playerConfig->stateMove = StateMove::Move;
}

void PlayerMove::OnAction() {
    const auto hold = player->playerHold;
    if (!hold || !hold->CheckHoldingObj(HoldObj::Ball)) return;
    const auto from = hold->pointBall();
    const auto thrown = Game().Pooling.InstantiateBall(from ? from->position() : Raised(1.5f));
    // The ball leaves the hand even when the pool returns none, so the hand and its animation stay
    // in step.
    hold->UseHoldingObj(HoldObj::Ball);
    player->playerAnimator->OnBall(false);
    if (!thrown) return;
    const Vec3 ahead = Normalized(Flat(transform().forward()));
    // Twice as much up as ahead makes a steep arc: facing +Z with foeball 1 the throw is (0, 2,
    // 1).
    thrown->Throw({ahead.x * foeball, 2 * foeball, ahead.z * foeball});
}

}  // namespace Glastor
