/*
 * Moves the player each tick and holds the triggers that act on that movement, ladders and launch
 * plates. A tick first offers itself to the ladder; if the player is not held there, it goes
 * through jumps and gravity, the ground check, the animation and last the stick. Jumps are counted
 * in `_remainingJumps`, refilled on landing from `_maxJumps`, which follows the air jump bonus.
 * The triggers work by calling `EnterLadder`, `ExitLadder` and `ApplyBallisticLaunch`, which
 * change the state the next tick reads.
 */
#include "modes/quarrow/player/player_movement.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/player/player_controller.h"

namespace Quarrow {
namespace {

constexpr float LadderEnd = 0.01f;  // metres from either end of the rungs at which a climb lets go
constexpr float DeadZone = 0.01f;   // of the stick

}  // namespace

// ---- Set-up and switches

void PlayerMovementController::SetInfo() {
    // Comes first because `UpdateMaxJumps` reads `Grounded` to decide whether to refill the jumps.
    CheckGround();
    maxAirJump = _baseMaxAirJump;
    UpdateMaxJumps();
    // No resolved state equals `None`, so the next `Animate` is sure to report.
    _movementState = CharacterState::None;
}

void PlayerMovementController::ApplyAirJumpBonus(int bonus) {
    // Counted from the base and not from the current value, so applying the same equipment twice
    // does not add up. A negative bonus stops at no air jumps.
    const int wanted = std::max(0, _baseMaxAirJump + bonus);
    if (wanted == maxAirJump) return;
    maxAirJump = wanted;
    UpdateMaxJumps();
}

void PlayerMovementController::UpdateMaxJumps() {
    const int jumps = std::max(1, maxAirJump + 1);
    if (jumps == _maxJumps) return;
    _maxJumps = jumps;
    // On the ground a new maximum refills the jumps; in the air it can only take some away. With 2
    // jumps left in the air, a new maximum of 1 leaves 1, while a new maximum of 4 leaves 2 until
    // landing.
    if (Grounded || jumps < _remainingJumps) _remainingJumps = jumps;
}

void PlayerMovementController::OnJump() {
    if (!playerController) return;
    input.jump = true;
    PlaySound(SoundType::jump);
}

// Sets the legs and the controller's mode together. `PlayerController::SetModeFromSlap` writes
// `MovementMode` directly instead, since it sets its own mode itself.
void PlayerMovementController::SetMovementMode(PlayerMovementMode mode) {
    MovementMode = mode;
    if (playerController)
        playerController->SetMode(mode == PlayerMovementMode::Strafe ? PlayerMode::Strafe : PlayerMode::Free);
}

void PlayerMovementController::EnableInput() {
    _isMovementDisabled = false;
}

void PlayerMovementController::DisableInput() {
    _isMovementDisabled = true;
    speed = 0;
    input.Clear();
}

void PlayerMovementController::SetStunned(float duration) {
    if (duration <= 0 || _isStunned || !playerController) return;
    _isStunned = true;
    _stunEndTime = static_cast<float>(Time::Now()) + duration;
    input.jump = false;
    // The tick does not read the stick during a stun, so this zero stays and `MoveStep` works
    // towards a speed of 0.
    input.move = {};
}

void PlayerMovementController::TurnBackToNormal() {
    _isStunned = false;
}

void PlayerMovementController::ChangeTransformPlayer(const Transform& newTransform) {
    Teleport(newTransform.position());
    transform().SetRotation(newTransform.rotation());
    ExitLadder();  // the rungs stay where they were
}

void PlayerMovementController::StopInstantly() {
    speed = 0;
    input.move = {};
}

void PlayerMovementController::ResetMovement() {
    verticalVelocity = 0;
    _isJumping = false;
    _remainingJumps = _maxJumps;
    ExitLadder();
    moveState = Shared::PlayerMoveState::Move;
}

void PlayerMovementController::EnterLadder(Ladder& ladder) {
    _currentLadder = ladder;
    // Drops the speed of a fall or jump, so that it does not carry on when the player lets go. The
    // jumps are not refilled here; that waits for a landing.
    verticalVelocity = 0;
    _isOnLadder = true;
    _isJumping = false;
}

void PlayerMovementController::ExitLadder() {
    _currentLadder = {};
    _isOnLadder = false;
}

void PlayerMovementController::ApplyBallisticLaunch(float initialVelocity) {
    input.jump = false;
    // Makes the next tick treat the player as airborne, where a jump press can spend a remaining
    // jump instead of being dropped. The launch itself uses up none.
    Grounded = false;
    verticalVelocity = initialVelocity;
    _isJumping = true;
    _jumpStartTime = static_cast<float>(Time::Now());
}

// ---- The tick

void PlayerMovementController::OnTickableUpdated(float dt) {
    if (!playerController) return;
    // While the rungs hold the player, the rest of the tick is skipped, so neither gravity nor
    // walking pulls against the climb.
    if (LadderStep(dt)) return;
    // Runs before the ground check, so it works with the `Grounded` of the tick before. `Animate`
    // then sees the fresh value, but still the stick and speed of the last tick.
    JumpAndGravity(dt);
    CheckGround();
    Animate();
    if (!_isMovementDisabled) {
        if (!_isStunned) ReadStick();
        MoveStep(dt);
    } else {
        // Repeated every tick, so that input written while movement is disabled cannot build up.
        // Gravity above still applies, and a disabled player in the air keeps falling.
        input.move = {};
        speed = 0;
    }
}

bool PlayerMovementController::LadderStep(float dt) {
    if (!_isOnLadder) return false;
    float bottom = 0, top = 0;
    if (!_currentLadder || !_currentLadder->TryGetBounds(bottom, top) ||
        !_currentLadder->Holds(transform().position())) {
        // Returning false after letting go lets the same tick carry on with gravity and walking.
        ExitLadder();
        return false;
    }
    // The normal ground check is skipped on a ladder, yet letting go at the foot depends on
    // `Grounded`.
    CheckGround();
    verticalVelocity = 0;
    _isJumping = false;
    // The stick is read here too: one that rests as the ladder is reached must not hold the player on it.
    if (!_isMovementDisabled && !_isStunned) ReadStick();
    // Jump does nothing on the rungs, and is not kept for the ledge either.
    input.jump = false;
    const float y = transform().position().y, climb = input.move.y;
    // Only the ends let go: the top pushing up, the foot pushing down with the feet on the ground. Standing at the
    // foot the player holds on, so that pushing up climbs again rather than walking into the wall.
    if ((climb > 0 && y >= top - LadderEnd) || (climb < 0 && y <= bottom + LadderEnd && Grounded)) {
        ExitLadder();
        return false;
    }
    if (std::abs(climb) > DeadZone) {
        // Moves by the difference to the clamped height, so a step cannot overshoot an end. With
        // the top at 5, y at 4.9, a full push up and dt 0.05, the target 5.1 becomes 5 and the
        // move is 0.1. Feet a little below the rungs are lifted to the bottom by the first push.
        controller->Move(Axis::Up * (std::clamp(y + climb * ClimbSpeed * dt, bottom, top) - y));
    }
    playerController->UpdateAnimation(Grounded, input.move, 0);
    // Requested after `UpdateAnimation`, which can only ask for `Jump` or `Idle` here, so that the
    // climb is the last request of the tick.
    if (playerController->Animation) playerController->Animation->TrySetState(CharacterState::LadderClimb);
    return true;
}

float PlayerMovementController::JumpVelocity() const {
    // The take-off speed that just reaches the height, v = sqrt(-2gh). A height of 2 with gravity
    // -9 gives sqrt(36) = 6. Gravity has to be negative, or the root is not a number.
    return std::sqrt(config.JumpHeight * JumpHeightMultiplier * -2 * config.Gravity);
}

void PlayerMovementController::JumpAndGravity(float dt) {
    if (Grounded) {
        // A small constant push down keeps the player in contact with the ground, and stops
        // gravity from piling up while standing.
        if (verticalVelocity < 0) verticalVelocity = -2;
        bool landed = false;
        // The ground check can still report ground just after take-off. Counting only a speed of 0
        // or less as landed keeps the jumps from being refilled on the way up.
        if (verticalVelocity <= 0) {
            landed = true;
            _isJumping = false;
            _remainingJumps = _maxJumps;
            if (playerController->Animation) playerController->Animation->SetJumpSubstate(JumpSubstate::None);
        }
        // A press while grounded but still rising is dropped, not saved for later.
        if (input.jump) landed ? PerformJump() : void(input.jump = false);
    } else {
        // Stepping off an edge spends nothing, so the first press in the air can still be jump
        // number 1. With none left, the press is discarded and does not fire on landing.
        if (input.jump) _remainingJumps >= 1 ? PerformJump() : void(input.jump = false);
        if (_isJumping && static_cast<float>(Time::Now()) - _jumpStartTime >= MinJumpDuration && verticalVelocity < 0)
            _isJumping = false;
    }
    verticalVelocity += config.Gravity * dt;
}

void PlayerMovementController::PerformJump() {
    verticalVelocity = JumpVelocity();
    input.jump = false;
    _isJumping = true;
    _jumpStartTime = static_cast<float>(Time::Now());
    // Has to be worked out before the count goes down. With 3 jumps, 3, 2 and 1 remaining give
    // numbers 1, 2 and 3.
    const int jumpNumber = _maxJumps - _remainingJumps + 1;
    --_remainingJumps;
    const JumpSubstate substate = _maxJumps < 2     ? JumpSubstate::None
                                  : jumpNumber < 2  ? JumpSubstate::FirstJump
                                  : jumpNumber == 2 ? JumpSubstate::SecondJump
                                                    : JumpSubstate::ThirdJump;
    if (playerController->Animation) playerController->Animation->SetJumpSubstate(substate);
}

void PlayerMovementController::Animate() {
    // Measured against the plain `MoveSpeed`, so a speed bonus goes past 1 and is clamped: 9 over
    // 6 gives 1, not 1.5. A `MoveSpeed` of 0 gives 0 instead of a division by zero.
    const float normalized = config.MoveSpeed > 0 ? std::clamp(speed / config.MoveSpeed, 0.0f, 1.0f) : 0;
    const CharacterState state = PlayerController::ResolveMovementAnimState(Grounded, input.move, normalized);
    if (state == _movementState) return;
    _movementState = state;
    playerController->UpdateAnimation(Grounded, input.move, normalized);
}

void PlayerMovementController::MoveStep(float dt) {
    const auto camera = Camera::Main();
    if (!camera) return Log::Info("player movement missing main camera");
    // The target speed scales with the stick: a `MoveSpeed` of 6, a multiplier of 1.5 and a
    // strength of 0.5 aim for 4.5. A stick at rest aims for 0.
    Accelerate(input.IsMoving() ? config.MoveSpeed * SpeedMultiplier * input.Strength() : 0, dt);

    Vec3 direction{};
    if (MovementMode == PlayerMovementMode::Strafe) {
        // The strafe camera turns the player; the stick moves it sideways and back without turning.
        const Vec3 forward = Normalized(Flat(camera->transform().forward()));
        const Vec3 right = Normalized(Flat(camera->transform().right()));
        direction = forward * input.move.y + right * input.move.x;
        // Keeps diagonals from being faster: a stick at (1, 1) would otherwise move about 1.41
        // times as far.
        if (LengthSquared(direction) > 1) direction = Normalized(direction);
    } else {
        Steer(dt);
        // With the stick released, the speed that is left carries the player on the way it faces.
        // In strafe mode the direction is zero then, so the player stops at once.
        direction = input.IsMoving() ? heading() : transform().forward();
    }
    Advance(direction * speed, dt);
}

// ---- Ladder and launch plate

bool Ladder::TryGetBounds(float& bottom, float& top) const {
    // Set before the check, so the caller gets defined values even when the answer is false.
    bottom = top = 0;
    if (!ladderCollider) {
        Log::Info("ladder missing collider");
        return false;
    }
    const Bounds bounds = ladderCollider->bounds();
    bottom = bounds.min.y;
    top = bounds.max.y;
    return true;
}

bool Ladder::Holds(Vec3 feet) const {
    // A trigger can miss its exit (a launch, a teleport, a frame that jumps past it); a climber this far away has let
    // go.
    constexpr float Reach = 0.8f;  // metres beyond the rungs
    if (!ladderCollider) return false;
    const Bounds bounds = ladderCollider->bounds();
    // Tests the trigger's box widened by `Reach` on every side: rungs from x = 2 to 3 hold feet
    // from 1.2 to 3.8. Without a collider nothing is held, and `LadderStep` lets go.
    return feet.x >= bounds.min.x - Reach && feet.x <= bounds.max.x + Reach && feet.z >= bounds.min.z - Reach &&
           feet.z <= bounds.max.z + Reach && feet.y >= bounds.min.y - Reach && feet.y <= bounds.max.y + Reach;
}

void Ladder::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const auto player = other.object().FindInParents<PlayerController>();
    if (!player || !player->Movement) return Log::Info("ladder missing player movement");
    // Takes hold on contact, whatever the stick does; the next tick's `LadderStep` decides whether
    // to climb or let go.
    player->Movement->EnterLadder(*this);
}

void Ladder::OnTriggerStay(Collider& other) {
    // A player who stepped off at the foot and pushes up again, still at the rungs, takes hold again.
    if (!other.HasTag(Tags::Player)) return;
    const auto player = other.object().FindInParents<PlayerController>();
    if (!player || !player->Movement || player->Movement->OnLadder()) return;
    float bottom = 0, top = 0;
    // Needs a push up, so a player who stepped off at the foot can walk away. The height limit
    // matches the one at which `LadderStep` lets go, otherwise the top would catch the player
    // again at once.
    if (player->Movement->input.move.y <= DeadZone || !TryGetBounds(bottom, top) ||
        player->transform().position().y >= top - LadderEnd)
        return;
    player->Movement->EnterLadder(*this);
    if (player->Animation) player->Animation->TrySetState(CharacterState::LadderClimb);
}

void Ladder::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const auto player = other.object().FindInParents<PlayerController>();
    if (!player || !player->Movement) return;
    // Harmless if `LadderStep` has let go already, since it only clears the same two fields again.
    player->Movement->ExitLadder();
    if (player->Animation) player->Animation->TrySetState(CharacterState::Idle);
}

void LaunchPressurePlate::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const auto player = other.object().FindInParents<PlayerController>();
    if (!player || !player->Movement) return Log::Info("launch pressure plate missing player movement");
    const float gravity = player->Movement->config.Gravity;
    if (gravity == 0) return Log::Info("launch pressure plate invalid gravity");
    // The rungs have to go first, because a tick on a ladder sets the vertical speed to 0 and
    // would swallow the launch.
    player->Movement->ExitLadder();
    // Turns the height into a take-off speed: 10 metres under a gravity of -20 give sqrt(20 * 2 *
    // 10) = 20. `std::abs` keeps the root valid for either sign of gravity.
    player->Movement->ApplyBallisticLaunch(std::sqrt(std::abs(gravity) * 2 * launchForce));
    PlaySound(SoundType::springJump);
}

// Uses the same limits as the choice in `PerformJump`, so the two have to change together. With 3
// jumps or more, number 3 and everything after it are `ThirdJump`.
JumpSubstate PlayerMovementController::GetJumpSubstate(int jumpNumber, int maxJumps) {
    if (maxJumps < 2) return JumpSubstate::None;
    if (jumpNumber < 2) return JumpSubstate::FirstJump;
    return jumpNumber == 2 ? JumpSubstate::SecondJump : JumpSubstate::ThirdJump;
}

CharacterState PlayerMovementController::GetMovementState(Vec2 moveInput, float normalizedSpeed, bool isGrounded) {
    return PlayerController::ResolveMovementAnimState(isGrounded, moveInput, normalizedSpeed);
}

}  // namespace Quarrow
