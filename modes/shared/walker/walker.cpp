/*
 * Builds a character's body and supplies the single steps from which a subclass makes up its tick.
 * The steps talk through shared fields: `ReadStick` fills `input`, `Accelerate` and `Steer` work
 * out `speed` and a yaw, and `Advance` hands the controller a velocity with `verticalVelocity`
 * added. Jumps, gravity and ladders all write `verticalVelocity`, so their order counts. The flags
 * in `action` are set along the way for the animator.
 */
#include "modes/shared/walker/walker.h"

#include "art/effects/effects.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/joystick.h"

namespace Shared {
namespace {

using Common::CharacterType;

constexpr float BodyRadius = 0.4f;       // metres
constexpr float LadderProbeHeight = 1;   // metres
constexpr float StickThreshold = 0.1f;   // of a full deflection
constexpr float GroundHugSpeed = -2;     // metres a second
constexpr float DustyLandingSpeed = -6;  // the same
constexpr float AudibleSpeed = 0.1f;     // the same

}  // namespace

void Walker::BuildBody(CharacterType skin, WalkerAction& flags) {
    Object& root = object().SetTag("Player").SetLayer(Art::Layers::Player);
    type = skin;
    action = flags;
    controller = root.Add<CharacterController>(BodyRadius, Art::Character::Height);
    character = Art::AddCharacter(root, fmt::format("{}", skin));
    flags.animator = character->animator;
    lookAtPoint = root.AddChild("LookAtPoint", {0, LookHeight, 0});
    root.Add<DropShadow>();

    // Nearly as wide as the capsule: it finds any edge that the capsule can rest on, and no wall beside it.
    groundCheck.GroundedRadius = BodyRadius - 0.03f;
    // Negative, so the sphere's centre is 0.22 m above the feet; with a radius of 0.37 m it
    // reaches 0.15 m below them.
    groundCheck.GroundedOffset = -0.22f;
}

void Walker::Wear(CharacterType skin) {
    // Clears the running-sound flag, so that `UpdateFootsteps` starts the sound that suits the new
    // skin.
    StopFootsteps();
    type = skin;
    character->Dress(fmt::format("{}", skin));
}

void Walker::Teleport(Vec3 position) {
    transform().SetPosition(position);
    moveState = PlayerMoveState::Move;
    speed = verticalVelocity = 0;
}

void Walker::OnTickableDisabled() {
    TickableBehaviour::OnTickableDisabled();
    StopFootsteps();
}

bool Walker::IsFlashCharacter() const {
    return type >= CharacterType::Flash_Valentine && type <= CharacterType::Flash_Evil;
}

void Walker::CheckLadder() {
    const bool pushesUp = input.move.y > StickThreshold;
    if (!isOnLadder() && !pushesUp) return;

    const Vec3 chest = transform().position() + Axis::Up * LadderProbeHeight;
    const bool facesLadder =
        Physics::Raycast(chest, transform().forward(), ladderCheckDistance, ladderLayer).has_value();
    // Matters only to one already on the ladder, who may stop halfway; the test above has turned
    // away anyone else at rest.
    const bool rests = input.move.y >= -StickThreshold && std::abs(input.move.x) <= StickThreshold;
    if (facesLadder && (pushesUp || rests)) {
        moveState = PlayerMoveState::Ladder;
        verticalVelocity = 0;
        input.jump = false;
    } else if (isOnLadder()) {
        ExitLadderWithJump();
    }
}

void Walker::ExitLadderWithJump() {
    moveState = PlayerMoveState::Move;
    verticalVelocity = ladderExitJumpForce;
}

void Walker::CheckGround() {
    const bool wasGrounded = Grounded;
    const Vec3 center = transform().position() + Axis::Down * groundCheck.GroundedOffset;
    Grounded = Physics::CheckSphere(center, groundCheck.GroundedRadius, groundCheck.GroundLayers, Triggers::Ignore);
    action->IsJump = !Grounded;
    // Uses the speed of the fall, before `HugGround` replaces it. At gravity -15, a drop from rest
    // passes 6 m/s after 1.2 m.
    if (Grounded && !wasGrounded && verticalVelocity < DustyLandingSpeed)
        Art::PlayEffect("dust", transform().position());
}

void Walker::ReadStick() {
    input.move = Joystick::Axes("Move");
}

void Walker::HugGround() {
    // Only a downward speed is replaced: the ground sphere can still touch just after a launch,
    // and the jump must not be cut off.
    if (Grounded && verticalVelocity < 0) verticalVelocity = GroundHugSpeed;
}

void Walker::Launch(float height) {
    // The speed that gravity uses up at exactly `height`: 3 m at -15 gives sqrt(90), about 9.5
    // m/s. Gravity must be negative.
    verticalVelocity = std::sqrt(height * -2 * config.Gravity);
    input.jump = false;
}

void Walker::Climb(float climbSpeed, float dt) {
    controller->Move(Axis::Up * input.move.y * climbSpeed * dt);
    action->IsJump = false;
    action->IsMove = std::abs(input.move.y) > StickThreshold;
    StopFootsteps();
}

void Walker::Accelerate(float targetSpeed, float dt) {
    speed = Round(Lerp(speed, targetSpeed, dt * config.SpeedChangeRate) * 1000) / 1000;
}

void Walker::Steer(float dt) {
    if (!input.IsMoving()) return;
    const auto camera = Camera::Main();
    // With the camera at yaw 30, a stick pushed straight up means yaw 30 in the world. Without a
    // main camera the stick counts as world directions.
    targetRotation = YawOf({input.move.x, 0, input.move.y}) + (camera ? camera->transform().yaw() : 0);
    transform().SetRotation(
        Yaw(SmoothDampAngle(transform().yaw(), targetRotation, rotationVelocity, config.RotationSmoothTime, dt)));
}

void Walker::Advance(Vec3 velocity, float dt) {
    const CollisionFlags touched = controller->Move((velocity + Axis::Up * verticalVelocity) * dt);
    if (touched.above) verticalVelocity = std::min(verticalVelocity, 0.0f);  // or a jump would stick to a ceiling
    action->IsMove = input.IsMoving();
}

void Walker::UpdateFootsteps() {
    if (!input.IsMoving() || speed <= AudibleSpeed || !Grounded) return StopFootsteps();
    // The flag covers the looped steps as well as the whoosh, so either one is started once for a
    // run.
    if (std::exchange(hasPlayedFlashMoveSound, true)) return;
    IsFlashCharacter() ? PlayFlashSound() : SetStepSound(true);
}

void Walker::StopFootsteps() {
    if (std::exchange(hasPlayedFlashMoveSound, false)) SetStepSound(false);
}

}  // namespace Shared
